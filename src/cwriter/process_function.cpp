#include "cwriter/process_function.h"

namespace tagsmith {

void WriteProcessFunctionExtern(Run& run, const std::string& theFunctionNamePtr,
                                bool theWriteStubsFlag, bool theStructuredFlag) {
  if (theFunctionNamePtr.empty()) return;
  const char* name = theFunctionNamePtr.c_str();
  Fprintf(run.PageFile(), "extern void %s(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);\n",
          name);
  if (!theWriteStubsFlag) return;
  OutputFile* var = run.VarFile();
  Fprintf(var,
          "extern void %s(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);\n"
          "void %s(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr",
          name, name);
  if (theStructuredFlag) {
    Fprintf(var, ") {\n\t%sDataPtr\ttheDataPtr;\n", run.source.pageNameBuffer.c_str());
  } else {
    Fputs(") {\n\n\treturn;\n}\n\n", var);
  }
}

void WriteProcessFunctionExtern(Run& run, const Page& page, const std::string& theFunctionNamePtr) {
  WriteProcessFunctionExtern(run, theFunctionNamePtr, page.writeStubsFlag,
                             page.access.writeStructuredAccessFlag);
}

}  // namespace tagsmith
