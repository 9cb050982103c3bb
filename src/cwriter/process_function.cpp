/*
 * Writes the C prototype of a page's processing function and, when asked for, a stub definition in
 * the variables file. One entry point writes to both files directly; the other hands a callback to
 * WriteDeclarationAndDefinition, which says through a flag whether a declaration or a definition
 * is wanted.
 */
#include "cwriter/process_function.h"

#include "cwriter/access_functions.h"

namespace tagsmith {

namespace {

void WriteProcessFunctionPrototype(OutputFile* file, const char* theNamePtr) {
  Fprintf(file, "extern void %s(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);\n",
          theNamePtr);
}

void WriteProcessFunctionStub(Run& run, OutputFile* file, const char* theNamePtr,
                              bool theStructuredFlag) {
  WriteProcessFunctionPrototype(file, theNamePtr);
  Fprintf(file, "void %s(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr", theNamePtr);
  // The structured form leaves the function's brace open after the data pointer, so whatever is
  // written to this file next lands inside its body; the plain form is closed at once.
  if (theStructuredFlag) {
    Fprintf(file, ") {\n\t%sDataPtr\ttheDataPtr;\n", run.source.pageNameBuffer.c_str());
  } else {
    Fputs(") {\n\n\treturn;\n}\n\n", file);
  }
}

}  // namespace

void WriteProcessFunctionExtern(Run& run, const std::string& theFunctionNamePtr,
                                bool theWriteStubsFlag, bool theStructuredFlag) {
  if (theFunctionNamePtr.empty()) return;
  const char* name = theFunctionNamePtr.c_str();
  WriteProcessFunctionPrototype(run.PageFile(), name);
  if (theWriteStubsFlag) WriteProcessFunctionStub(run, run.VarFile(), name, theStructuredFlag);
}

Result WriteProcessFunctionExtern(Run& run, Page& page, const std::string& theFunctionNamePtr) {
  if (theFunctionNamePtr.empty()) return Result::Ok;
  const char* name = theFunctionNamePtr.c_str();
  return WriteDeclarationAndDefinition(
      run, page, theFunctionNamePtr, [&](OutputFile* file, bool theDeclarationFlag) {
        if (theDeclarationFlag) {
          WriteProcessFunctionPrototype(file, name);
        } else {
          WriteProcessFunctionStub(run, file, name, page.access.writeStructuredAccessFlag);
        }
      });
}

}  // namespace tagsmith
