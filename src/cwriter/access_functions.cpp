/*
 * Writes the C declarations, prototypes and sample stubs through which a generated page reads and
 * sets a tag's value. The Get, Set and Externs entry points pass an identifier, a type and a
 * direction to WriteMiscTypeExtern or WriteWvTextTypeExtern, which branch on the access type. The
 * function writers leave their parameter list open, and a shared ending closes it as a prototype,
 * a stub or a body still to be completed. SNMP access writes a record to the page file instead and
 * replaces the tag's identifier with the record's name, so identifiers must be compared before the
 * get access is written.
 */
#include "cwriter/access_functions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "common/c_escape.h"
#include "common/diagnostics.h"
#include "common/internal_error.h"
#include "common/text.h"
#include "cwriter/item_writers.h"
#include "cwriter/structured_access.h"
#include "model/items.h"

namespace tagsmith {

namespace {

// Decides the shape of what is written for a text value: a string type becomes a char array or
// pointer and its setter argument is theValuePtr, while the other types are plain numbers. A type
// found neither here nor in kNumericTextTypeWriteOneList ends in the internal error of
// WvTextTypeExternTypeText.
bool IsStringTextType(eWvTextType theTextType) {
  switch (theTextType) {
    case eWvTextType_ASCII:
    case eWvTextType_Hex:
    case eWvTextType_HexColonForm:
    case eWvTextType_DotForm:
    case eWvTextType_ASCII_Extended:
    case eWvTextType_ASCII_Fixed: return true;
    default: return false;
  }
}

// The numeric types by code; the string types have no entry.
inline constexpr OneOfEntry kNumericTextTypeWriteOneList[] = {
    {"Signed8 ", eWvTextType_Signed8},
    {"Signed16 ", eWvTextType_Signed16},
    {"Signed32 ", eWvTextType_Signed32},
    {"Signed64 ", eWvTextType_Signed64},
    {"Unsigned8 ", eWvTextType_Unsigned8},
    {"Unsigned16 ", eWvTextType_Unsigned16},
    {"Unsigned32 ", eWvTextType_Unsigned32},
    {"Unsigned64 ", eWvTextType_Unsigned64},
    {nullptr, 0},
};

// WriteMiscTypeExtern and WriteWvTextTypeExtern end with this and have no return after it, so they
// rely on TAGSMITH_INTERNAL_ERROR not coming back.
#define NO_ACCESS_TEXT(what, value) \
  TAGSMITH_INTERNAL_ERROR("%s %d has no access-function text", what, static_cast<int>(value))

// The text of a type has to carry its own separator, since callers write the variable, function or
// parameter name straight after it.
void WriteMiscType(OutputFile* file, eExternType theExternType) {
  WriteKnownOneOf<kMiscTypeWriteOneList>(file, theExternType, "kMiscTypeWriteOneList");
}

const char* Extern(bool thePrototypeFlag) { return thePrototypeFlag ? "extern " : ""; }

// Extern as a piece of WriteTexts, with its length known.
std::string_view ExternPiece(bool thePrototypeFlag) {
  return thePrototypeFlag ? std::string_view("extern ") : std::string_view();
}

// Writes the texts one after the other in one stretch of the file's buffer:
// the declarations of the access names are written for nearly every tag.
void WriteTexts(OutputFile* file, std::initializer_list<std::string_view> theTexts) {
  if (file == nullptr) return;
  // The sizes are added up first because Reserve is asked once for the whole stretch. The second
  // pass must copy exactly the bytes counted here, as Commit gets the same size: "extern ", "char
  // " and "Foo" make 7 + 5 + 3 = 15.
  std::size_t size = 0;
  for (const std::string_view text : theTexts) size += text.size();
  char* const start = file->Reserve(size);
  char* to = start;
  for (const std::string_view text : theTexts) {
    // An empty view may hold no pointer at all, which memcpy must not get.
    if (text.empty()) continue;
    std::memcpy(to, text.data(), text.size());
    to += text.size();
  }
  file->Commit(size);
}

// The C type of a text value; see WriteWvTextTypeExternType.
std::string_view WvTextTypeExternTypeText(eWvTextType theTextType, bool theArrayFlag) {
  // With theArrayFlag the caller adds the brackets after the name, as in "char Foo[]"; without it
  // the text is "char *", fit for a parameter or a return type. The flag makes no difference to a
  // number.
  if (IsStringTextType(theTextType)) return theArrayFlag ? std::string_view("char ") : "char *";
  const std::string_view text =
      kOneOfTexts<kNumericTextTypeWriteOneList>[static_cast<std::size_t>(theTextType)];
  if (text.empty()) NO_ACCESS_TEXT("text type", theTextType);
  return text;
}

// The head of a structured access function's body: the data pointer, which
// the structured access writer then sets and reads.
void WriteDataPtrDeclaration(Run& run, OutputFile* file) {
  Fprintf(file, "%sDataPtr\ttheDataPtr;\n", run.source.pageNameBuffer.c_str());
}

// Finishes the function whose parameter list a get writer has left open. A prototype ends at once.
// With structured access the body stays open after the declaration of the data pointer, so the
// rest, closing brace included, must be written after this returns. Otherwise a whole stub
// follows, and it may use only parameters that the get writer has declared.
void WriteEndOfStubOrPrototypeReturningMiscType(Run& run, const Page& page, const TagValues& tag,
                                                OutputFile* file, bool thePrototypeFlag,
                                                eExternType theExternType) {
  if (thePrototypeFlag) {
    Fputs(");\n", file);
    return;
  }
  Fputs(") {\n\t", file);
  if (page.access.writeStructuredAccessFlag) {
    WriteDataPtrDeclaration(run, file);
    return;
  }
  if (theExternType == eExternType_VariableSelect || theExternType == eExternType_VarValueSelect) {
    // The select tags read no TYPE, so their elements are text inputs and
    // the value's C type follows from the text type.
    const eVarCType cType = DetermineVarCType(eWvItemType_FormAsciiText, tag.wvTextType, nullptr);
    // The option's value is returned by address, so it must outlive the call.
    Fputs("static ", file);
    WriteOneOfCTypeTypeList(file, cType, false, false);
    // The sample reads theItemNumber, which both get writers declare for the two select types. It
    // returns null for item 10 to say that there are no more options. A char pointer is already an
    // address, so only the other types take the "&".
    Fprintf(file,
            " theResult;\n\n\tif (theItemNumber == 10) { /* more OPTIONs? */\n\t\treturn (void *) "
            "0;     "
            "/* no */\n\t}\n\telse {\n\t\treturn (void *) %stheResult;\n\t}\n",
            cType == eVarCType_CharPtr ? "" : "&");
  } else {
    // Every type here is a number or a pointer: 0 is its zero value, which a
    // stub returns until it is filled in, rather than whatever the stack held.
    WriteMiscType(file, theExternType);
    Fputs(" theResult = 0;\n\n\treturn theResult;\n", file);
  }
  Fputs("}\n\n", file);
}

// The ending for getters of text types. One stub serves strings and numbers alike, because "
// theResult = 0;" makes a char pointer null and a number zero. The type written here must be the
// one in the function's head, so both take it from WvTextTypeExternTypeText with the array flag
// off.
void WriteEndOfStubOrPrototypeReturningWvTextType(Run& run, const Page& page, OutputFile* file,
                                                  bool thePrototypeFlag, eWvTextType theTextType) {
  if (thePrototypeFlag) {
    Fputs(");\n", file);
    return;
  }
  if (page.access.writeStructuredAccessFlag) {
    Fputs(") {\n\t", file);
    WriteDataPtrDeclaration(run, file);
    return;
  }
  WriteTexts(file, {") {\n\t", WvTextTypeExternTypeText(theTextType, false),
                    " theResult = 0;\n\n\treturn theResult;\n}\n\n"});
}

// The structured flag is an argument of its own rather than read from the page, so that
// WriteResetCheckboxArrayExtern can ask for a complete stub whatever the page's setting. With the
// flag set the function is left open after the data pointer, without its closing brace.
void WriteEndOfStubOrPrototypeReturningVoid(Run& run, OutputFile* file, bool thePrototypeFlag,
                                            bool theStructuredFlag) {
  if (thePrototypeFlag) {
    Fputs(");\n", file);
  } else if (theStructuredFlag) {
    Fputs(") {\n\t", file);
    WriteDataPtrDeclaration(run, file);
  } else {
    Fputs(") {\n\n\treturn;\n}\n\n", file);
  }
}

// The misc type writers, one per access type and direction.

void WriteMiscTypeExternDirect(OutputFile* file, bool theExternFlag,
                               const std::string& theIdentifier, eExternType theExternType) {
  // Without the extern this is the variable's definition. It names no initial value, and C starts
  // such a file-level variable at zero.
  Fputs(Extern(theExternFlag), file);
  WriteMiscType(file, theExternType);
  Fprintf(file, "%s;\n", theIdentifier.c_str());
}

// Writes the head of a getter that receives the task data and the index values. The type decides
// the rest: a dynamic display gets no theNamePtr, a text area gets an item number, the selects
// also report through theOptionSelectedFlag, and a buffer display hands back its buffer and length
// through pointers. Each extra parameter brings its own leading comma, since the list already has
// entries.
void WriteMiscTypeExternGetComplex(Run& run, const Page& page, const TagValues& tag,
                                   OutputFile* file, bool thePrototypeFlag,
                                   const std::string& theIdentifier, eExternType theExternType) {
  Fputs(Extern(thePrototypeFlag), file);
  WriteMiscType(file, theExternType);
  Fprintf(file, "%s(void *theTaskDataPtr, %sSigned16Ptr theIndexValuesPtr", theIdentifier.c_str(),
          theExternType == eExternType_DynamicDisplay ? "" : "char *theNamePtr,\n\t\t");
  switch (theExternType) {
    case eExternType_TextArea: Fputs(", Unsigned16 theItemNumber", file); break;
    case eExternType_VariableSelect:
      Fputs(", Unsigned8 theItemNumber, \n\t\tBoolean *theOptionSelectedFlag", file);
      break;
    case eExternType_VarValueSelect:
      Fputs(
          ", Unsigned8 theItemNumber, \n\t\tBoolean *theOptionSelectedFlag, Unsigned32Ptr "
          "theValuePtr",
          file);
      break;
    case eExternType_BufferDisplay:
      Fputs(", char **theBufferPtr, \n\t\tUnsigned32Ptr theLengthPtr", file);
      break;
    case eExternType_Boolean:
    case eExternType_WvOneOfSeveral:
    case eExternType_DynamicDisplay:
    case eExternType_TextAreaBuf: break;
    case eExternType_ImageMapLocation: NO_ACCESS_TEXT("get access of extern type", theExternType);
  }
  WriteEndOfStubOrPrototypeReturningMiscType(run, page, tag, file, thePrototypeFlag, theExternType);
}

void WriteMiscTypeExternGetFunction(Run& run, const Page& page, const TagValues& tag,
                                    OutputFile* file, bool thePrototypeFlag,
                                    const std::string& theIdentifier, eExternType theExternType) {
  // Declared extern in the definition too.
  Fputs("extern ", file);
  WriteMiscType(file, theExternType);
  Fprintf(file, "%s(", theIdentifier.c_str());
  switch (theExternType) {
    case eExternType_TextArea: Fputs("Unsigned16 theItemNumber", file); break;
    case eExternType_VariableSelect:
      Fputs("Unsigned8 theItemNumber, \n\t\tBoolean *theOptionSelectedFlag", file);
      break;
    case eExternType_VarValueSelect:
      Fputs(
          "Unsigned8 theItemNumber, \n\t\tBoolean *theOptionSelectedFlag, Unsigned32Ptr "
          "theValuePtr",
          file);
      break;
    case eExternType_Boolean:
    case eExternType_WvOneOfSeveral:
    case eExternType_DynamicDisplay:
    // With no other parameter the list must say "void", or C would not take the declaration for a
    // full prototype. The cases above start without a comma because theirs is the first parameter.
    case eExternType_TextAreaBuf: Fputs("void", file); break;
    case eExternType_ImageMapLocation:
    case eExternType_BufferDisplay: NO_ACCESS_TEXT("function get of extern type", theExternType);
  }
  WriteEndOfStubOrPrototypeReturningMiscType(run, page, tag, file, thePrototypeFlag, theExternType);
}

// The value stands between the task data and the name. The select types do not come here from
// WriteMiscTypeSetExtern, which sends them to the text type writers.
void WriteMiscTypeExternSetComplex(Run& run, const Page& page, OutputFile* file,
                                   bool thePrototypeFlag, const std::string& theIdentifier,
                                   eExternType theExternType) {
  Fputs(Extern(thePrototypeFlag), file);
  Fprintf(file, "void %s(void *theTaskDataPtr, ", theIdentifier.c_str());
  WriteMiscType(file, theExternType);
  Fputs("theValue,\n\t\tchar *theNamePtr, Signed16Ptr theIndexValuesPtr", file);
  WriteEndOfStubOrPrototypeReturningVoid(run, file, thePrototypeFlag,
                                         page.access.writeStructuredAccessFlag);
}

// The extern is written whatever thePrototypeFlag says, so the head of the stub carries it as
// well; C allows that on a function definition.
void WriteMiscTypeExternSetFunction(Run& run, const Page& page, OutputFile* file,
                                    bool thePrototypeFlag, const std::string& theIdentifier,
                                    eExternType theExternType) {
  Fprintf(file, "extern void %s(", theIdentifier.c_str());
  WriteMiscType(file, theExternType);
  Fputs("theValue", file);
  WriteEndOfStubOrPrototypeReturningVoid(run, file, thePrototypeFlag,
                                         page.access.writeStructuredAccessFlag);
}

// The text type writers.

void WriteWvTextTypeExternGetComplex(Run& run, const Page& page, OutputFile* file,
                                     bool thePrototypeFlag, const std::string& theIdentifier,
                                     eWvTextType theTextType) {
  // The name is cut at its first zero character, as the %s of the misc type writers cuts it.
  WriteTexts(file, {ExternPiece(thePrototypeFlag), WvTextTypeExternTypeText(theTextType, false),
                    UpToZero(theIdentifier),
                    "(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr theIndexValuesPtr"});
  WriteEndOfStubOrPrototypeReturningWvTextType(run, page, file, thePrototypeFlag, theTextType);
}

void WriteWvTextTypeExternGetFunction(Run& run, const Page& page, OutputFile* file,
                                      bool thePrototypeFlag, const std::string& theIdentifier,
                                      eWvTextType theTextType) {
  WriteTexts(file, {ExternPiece(thePrototypeFlag), WvTextTypeExternTypeText(theTextType, false),
                    UpToZero(theIdentifier), "(void"});
  WriteEndOfStubOrPrototypeReturningWvTextType(run, page, file, thePrototypeFlag, theTextType);
}

// WriteWvTextTypeExternTypeArgument writes the type and the name of the value parameter together:
// a Signed16 value gives "Signed16 theValue", an ASCII one "char *theValuePtr".
void WriteWvTextTypeExternSetComplex(Run& run, const Page& page, OutputFile* file,
                                     bool thePrototypeFlag, const std::string& theIdentifier,
                                     eWvTextType theTextType) {
  Fputs(Extern(thePrototypeFlag), file);
  Fcat(file, "void ", theIdentifier, "(void *theTaskDataPtr, ");
  WriteWvTextTypeExternTypeArgument(file, theTextType);
  Fputs(",\n\t\tchar *theNamePtr, Signed16Ptr theIndexValuesPtr", file);
  WriteEndOfStubOrPrototypeReturningVoid(run, file, thePrototypeFlag,
                                         page.access.writeStructuredAccessFlag);
}

// The value is the only parameter, so a setter of this kind learns neither the tag's name nor its
// index values. Unlike WriteMiscTypeExternSetFunction, it puts the extern on the prototype only.
void WriteWvTextTypeExternSetFunction(Run& run, const Page& page, OutputFile* file,
                                      bool thePrototypeFlag, const std::string& theIdentifier,
                                      eWvTextType theTextType) {
  Fputs(Extern(thePrototypeFlag), file);
  Fcat(file, "void ", theIdentifier, "(");
  WriteWvTextTypeExternTypeArgument(file, theTextType);
  WriteEndOfStubOrPrototypeReturningVoid(run, file, thePrototypeFlag,
                                         page.access.writeStructuredAccessFlag);
}

// A function with structured access goes to the variables file only, as its
// prototype and the head of its definition; each accessor is written once,
// for its variable. Otherwise it is declared like any access name (see
// DeclareAndDefine), with its prototype in both files and its
// stub in the variables file. theWrite(file, prototypeFlag) writes the
// prototype or the stub.
template <typename WriteFunction>
Result WritePrototypeAndStub(Run& run, Page& page, const std::string& theName,
                             bool theStructuredFlag, WriteFunction theWrite) {
  // Both pieces bypass DeclareAndDefine, and with it the handling of a name that was declared
  // before. The prototype goes first so that it stands ahead of the definition.
  if (theStructuredFlag) {
    theWrite(run.VarFile(), true);
    theWrite(run.VarFile(), false);
    return Result::Ok;
  }
  // The variables file repeats the prototype as the page file got it.
  return DeclareAndDefine(
      run, page, theName, [&](OutputFile* file) { theWrite(file, true); },
      [&](OutputFile* file, std::string_view theDeclaration) {
        Fputs(theDeclaration, file);
        theWrite(file, false);
      });
}

// The SNMP record of a get or set access; see WriteSnmpAccessItem. One
// identifier for both directions makes one record, written with the get
// access, whose name both then refer to.
void WriteSnmpAccess(Run& run, const Page& page, TagValues& tag, std::string& theIdentifier,
                     bool theGetFlag) {
  // Compared before anything is written, because WriteSnmpAccessItem overwrites theIdentifier,
  // which is one of these two tokens. For a tag named Foo with "1.3.6" in both, the get access
  // writes Foo_OID and both tokens become "Foo_OID". With different identifiers the two calls
  // write Foo_GetOID and Foo_SetOID, and each token gets its own name.
  const bool shared = tag.wvGetPtrToken == tag.wvSetPtrToken;
  if (theGetFlag) {
    WriteSnmpAccessItem(run, page, tag, theIdentifier, shared ? 3 : 1);
    if (shared) tag.wvSetPtrToken = theIdentifier;
  } else if (!shared) {
    WriteSnmpAccessItem(run, page, tag, theIdentifier, 2);
  }
}

// The common end of the Externs entry points, for one identifier that names
// both accesses; see the header.
Result CheckSharedIdentifier(Run& run, const TagValues& tag) {
  if (tag.getType != tag.setType) {
    PrintLineErr(run, 1, "different types for identifer \"%s\"", tag.wvGetPtrToken.c_str());
    return Result::Failed;
  }
  // One variable or one SNMP record can serve both directions. A getter and a setter cannot share
  // a C name, since one returns the value and the other takes it as a parameter, so the complex
  // and function types go on to the message.
  switch (tag.getType) {
    case eVarWvType_Direct:
    case eVarWvType_Custom:
    case eVarWvType_Snmp: return Result::Ok;
    default: break;
  }
  PrintLineErr(run, 1,
               "identifer \"%s\" is used as get and set pointers for a type other than Direct (",
               tag.wvGetPtrToken.c_str());
  // The message so far ends with an open parenthesis. The loop adds the type's text and the call
  // after it the closing one; a type without an entry leaves the parentheses empty.
  for (const OneOfEntry* entry = kVarTypeWriteOneList; entry->fStringPtr != nullptr; ++entry) {
    if (entry->fCode == tag.getType) {
      PrintErr(run, "%s", entry->fStringPtr);
      break;
    }
  }
  PrintErr(run, ")");
  return Result::Failed;
}

}  // namespace

// Enters the name with its declaration text and source line, and judges a repeated name by
// comparing texts. If Foo was declared as "extern char Foo[];" the same text again is accepted
// with theNewFlag false, while "extern Signed8 Foo;" fails and the message gives the earlier line.
// An empty name is accepted and counts as new.
Result DeclareAccessName(Run& run, Page& page, const std::string& theName,
                         std::string_view theDeclaration, bool& theNewFlag) {
  // A name left empty declares nothing that could clash.
  theNewFlag = true;
  if (theName.empty()) return Result::Ok;
  const DeclaredName& declared =
      page.declared.Enter(theName, theDeclaration, run.source.sourceLineNumber, theNewFlag);
  // Tested before the texts are compared: a name that belongs to an item is refused whatever its
  // declaration says.
  if (declared.fItemFlag) {
    PrintLineErr(run, 1, "the access name \"%s\" is the identifier given on line %d\n",
                 theName.c_str(), declared.fLineNumber);
    return Result::Failed;
  }
  if (theNewFlag || page.declared.Declaration(declared) == theDeclaration) return Result::Ok;
  PrintLineErr(run, 1, "the access name \"%s\" was declared differently on line %d\n",
               theName.c_str(), declared.fLineNumber);
  return Result::Failed;
}

void WriteWvTextTypeExternType(OutputFile* file, eWvTextType theTextType, bool theArrayFlag) {
  Fputs(WvTextTypeExternTypeText(theTextType, theArrayFlag), file);
}

void WriteWvTextTypeExternTypeArgument(OutputFile* file, eWvTextType theTextType) {
  WriteWvTextTypeExternType(file, theTextType, false);
  Fputs(IsStringTextType(theTextType) ? "theValuePtr" : "theValue", file);
}

// Writes one of three forms. For a string Foo they are "extern char Foo[];", the sample "char
// Foo[] = "";" and a definition with the given text; for a number the brackets go and the sample
// value is 0. The definition text is ignored when theExternFlag is set. A string's text passes
// through CStringValue, but a number's is copied as it stands, so it must already be a valid C
// initializer.
void WriteWvTextTypeExternDirect(OutputFile* file, bool theExternFlag,
                                 const std::string& theIdentifier, eWvTextType theTextType,
                                 const std::string& theDefinitionText) {
  if (theExternFlag) {
    // The declaration of nearly every value shown, in one piece.
    WriteTexts(file, {ExternPiece(true), WvTextTypeExternTypeText(theTextType, true), theIdentifier,
                      IsStringTextType(theTextType) ? std::string_view("[];\n") : ";\n"});
    return;
  }
  if (theDefinitionText.empty()) {
    // The sample definition of a value shown, in one piece.
    WriteTexts(file,
               {WvTextTypeExternTypeText(theTextType, true), theIdentifier,
                IsStringTextType(theTextType) ? std::string_view("[] = \"\";\n") : " = 0;\n"});
    return;
  }
  WriteWvTextTypeExternType(file, theTextType, true);
  Fputs(theIdentifier, file);
  if (IsStringTextType(theTextType)) {
    Fcat(file, "[] = \"", CStringValue(theDefinitionText), "\"");
  } else {
    Fcat(file, " = ", theDefinitionText);
  }
  Fputs(";\n", file);
}

// Chooses the form of the access from its type. The identifier is a changeable reference because
// SNMP access replaces it with the name of its record; the other types leave it alone. Null and
// Custom access write nothing and succeed, and Static access must not reach this function, as it
// ends in the internal error.
Result WriteMiscTypeExtern(Run& run, Page& page, TagValues& tag, std::string& theIdentifier,
                           eExternType theExternType, eVarWvType theAccessType, bool theGetFlag) {
  const std::string& name = theIdentifier;
  switch (theAccessType) {
    case eVarWvType_Complex:
      // Only complex access passes on the page's structured flag, which sends both pieces to the
      // variables file. Function access passes false, so its names go through DeclareAndDefine on
      // such a page too.
      return WritePrototypeAndStub(
          run, page, name, page.access.writeStructuredAccessFlag,
          [&](OutputFile* file, bool prototype) {
            if (theGetFlag) {
              WriteMiscTypeExternGetComplex(run, page, tag, file, prototype, name, theExternType);
            } else {
              WriteMiscTypeExternSetComplex(run, page, file, prototype, name, theExternType);
            }
          });
    case eVarWvType_Function:
      return WritePrototypeAndStub(run, page, name, false, [&](OutputFile* file, bool prototype) {
        if (theGetFlag) {
          WriteMiscTypeExternGetFunction(run, page, tag, file, prototype, name, theExternType);
        } else {
          WriteMiscTypeExternSetFunction(run, page, file, prototype, name, theExternType);
        }
      });
    case eVarWvType_Direct:
      // A variable's definition follows no declaration in the variables file.
      return WriteDeclarationAndDefinition(
          run, page, name, [&](OutputFile* file, bool theDeclarationFlag) {
            WriteMiscTypeExternDirect(file, theDeclarationFlag, name, theExternType);
            if (!theDeclarationFlag) Fputs("\n", file);
          });
    case eVarWvType_Null:
    case eVarWvType_Custom: return Result::Ok;
    case eVarWvType_Snmp:
      WriteSnmpAccess(run, page, tag, theIdentifier, theGetFlag);
      return Result::Ok;
    case eVarWvType_Static: break;
  }
  NO_ACCESS_TEXT("access type", theAccessType);
}

// The same branching as in WriteMiscTypeExtern, for a value whose C type follows from its text
// type. It also serves the setters of the two select types, which is why the text type is an
// argument and not read from the tag.
Result WriteWvTextTypeExtern(Run& run, Page& page, TagValues& tag, std::string& theIdentifier,
                             eWvTextType theTextType, eVarWvType theAccessType, bool theGetFlag) {
  const std::string& name = theIdentifier;
  switch (theAccessType) {
    case eVarWvType_Complex:
      return WritePrototypeAndStub(
          run, page, name, page.access.writeStructuredAccessFlag,
          [&](OutputFile* file, bool prototype) {
            if (theGetFlag) {
              WriteWvTextTypeExternGetComplex(run, page, file, prototype, name, theTextType);
            } else {
              WriteWvTextTypeExternSetComplex(run, page, file, prototype, name, theTextType);
            }
          });
    case eVarWvType_Function:
      return WritePrototypeAndStub(run, page, name, false, [&](OutputFile* file, bool prototype) {
        if (theGetFlag) {
          WriteWvTextTypeExternGetFunction(run, page, file, prototype, name, theTextType);
        } else {
          WriteWvTextTypeExternSetFunction(run, page, file, prototype, name, theTextType);
        }
      });
    case eVarWvType_Direct:
      return WriteDeclarationAndDefinition(
          run, page, name, [&](OutputFile* file, bool theDeclarationFlag) {
            // The empty definition text asks for the sample definition, an empty string or 0. The
            // line feed after it sets the definition apart from what follows.
            WriteWvTextTypeExternDirect(file, theDeclarationFlag, name, theTextType, "");
            if (!theDeclarationFlag) Fputs("\n", file);
          });
    case eVarWvType_Null:
    case eVarWvType_Custom: return Result::Ok;
    case eVarWvType_Snmp:
      WriteSnmpAccess(run, page, tag, theIdentifier, theGetFlag);
      return Result::Ok;
    case eVarWvType_Static: break;
  }
  NO_ACCESS_TEXT("access type", theAccessType);
}

Result WriteMiscTypeGetExtern(Run& run, Page& page, TagValues& tag, eExternType theExternType) {
  return WriteMiscTypeExtern(run, page, tag, tag.wvGetPtrToken, theExternType, tag.getType, true);
}

// The value set for a select is not of the type its getter returns, which is an option's value by
// address. A variable select is set in the tag's text type. A variable value select is set as an
// Unsigned32, matching the Unsigned32Ptr through which its getter reports the value.
Result WriteMiscTypeSetExtern(Run& run, Page& page, TagValues& tag, eExternType theExternType) {
  switch (theExternType) {
    case eExternType_VariableSelect:
      return WriteWvTextTypeExtern(run, page, tag, tag.wvSetPtrToken, tag.wvTextType, tag.setType,
                                   false);
    case eExternType_VarValueSelect:
      return WriteWvTextTypeExtern(run, page, tag, tag.wvSetPtrToken, eWvTextType_Unsigned32,
                                   tag.setType, false);
    default:
      return WriteMiscTypeExtern(run, page, tag, tag.wvSetPtrToken, theExternType, tag.setType,
                                 false);
  }
}

Result WriteWvTextTypeGetExtern(Run& run, Page& page, TagValues& tag) {
  return WriteWvTextTypeExtern(run, page, tag, tag.wvGetPtrToken, tag.wvTextType, tag.getType,
                               true);
}

Result WriteWvTextTypeSetExtern(Run& run, Page& page, TagValues& tag) {
  return WriteWvTextTypeExtern(run, page, tag, tag.wvSetPtrToken, tag.wvTextType, tag.setType,
                               false);
}

Result WriteMiscTypeExterns(Run& run, Page& page, TagValues& tag, eExternType theExternType) {
  // An SNMP get that shares its identifier copies the record's name into
  // SETPTR, so the identifiers are compared as given.
  const bool shared = tag.wvSetPtrToken == tag.wvGetPtrToken;
  RETURN_IF_FAILED(WriteMiscTypeGetExtern(run, page, tag, theExternType));
  if (!shared) return WriteMiscTypeSetExtern(run, page, tag, theExternType);
  // With one identifier no set access is written, and the check decides whether the get access may
  // stand for both. It runs after the get access is in the files; a failure is passed up and ends
  // the page.
  return CheckSharedIdentifier(run, tag);
}

Result WriteWvTextTypeExterns(Run& run, Page& page, TagValues& tag) {
  // Unlike in WriteMiscTypeExterns, an empty set identifier counts as shared here, so no set
  // access is written for it. As there, the answer is taken before the get access can change the
  // tokens.
  const bool shared = tag.wvSetPtrToken.empty() || tag.wvSetPtrToken == tag.wvGetPtrToken;
  RETURN_IF_FAILED(WriteWvTextTypeGetExtern(run, page, tag));
  if (!shared) return WriteWvTextTypeSetExtern(run, page, tag);
  return CheckSharedIdentifier(run, tag);
}

// Writes one SNMP record and leaves its name in theToken in place of the object identifier. The
// level picks the suffix and must be 0 to 3: 1 for get, 2 for set, 3 for both. For a tag without
// an identifier the name is built from the number after the page's current item.
void WriteSnmpAccessItem(Run& run, const Page& page, const TagValues& tag, std::string& theToken,
                         int theLevel) {
  static constexpr const char* kSuffixes[] = {"", "_GetOID", "_SetOID", "_OID"};
  std::string name = tag.wvIdentifierToken.empty()
                         ? BuildDefaultItemIdentifier(run, page.currentItemNumber + 1)
                         : tag.wvIdentifierToken;
  name += kSuffixes[theLevel];
  OutputFile* out = run.PageFile();
  Fprintf(out, "static ktSnmpAccessItem %s = {\n\t{ ", name.c_str());
  // The dotted object identifier becomes a list of its numbers, up to the
  // end or the first empty piece.
  int count = 0;
  // This view points into theToken, so the token must stay unchanged until the loop is done.
  // "1.3.6" is written as "1, 3, 6" with a count of 3.
  std::string_view rest = theToken;
  for (;;) {
    const std::size_t dot = rest.find('.');
    const std::string_view piece = rest.substr(0, dot);
    if (piece.empty()) break;
    if (count > 0) Fputs(", ", out);
    Fputs(piece, out);
    ++count;
    // Tested after the piece is written, so that the last number, which no dot follows, is still
    // counted.
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
  Fprintf(out, " },\n\t%d,\n\t%d\n};\n\n", count, page.atTopItemListFlag ? -1 : 0);
  // Assigned last, since the token was the source of the numbers. The caller's tag now holds the
  // record's name, so a second call with the same token would read that name as an object
  // identifier.
  theToken = name;
}

// Writes the routine that clears the selections of a variable select. Without structured access
// the shared ending gives a complete stub. With it the ending stops after declaring theDataPtr,
// and the text below must follow directly, as it declares the counter, sets the pointer and closes
// the function.
void WriteResetVarSelectExtern(Run& run, const Page& page, const TagValues& tag, OutputFile* file,
                               bool thePrototypeFlag, const std::string& theName) {
  Fprintf(file, "%svoid %s(void *theTaskDataPtr", Extern(thePrototypeFlag), theName.c_str());
  WriteEndOfStubOrPrototypeReturningVoid(run, file, thePrototypeFlag,
                                         page.access.writeStructuredAccessFlag);
  if (thePrototypeFlag || !page.access.writeStructuredAccessFlag) return;
  // The field name is fixed: the routine is a sample to be completed.
  Fprintf(file,
          "\tUnsigned8\ttheItemCount;\n\n\ttheDataPtr = (%sDataPtr) "
          "WvGetRequestCookie(theTaskDataPtr);\n\tfor "
          "(theItemCount = 0; theItemCount < %s; theItemCount += 1) "
          "{\n\t\ttheDataPtr->fName_selected[theItemCount] "
          "= False;\n\t}\n\treturn;\n}\n",
          run.source.pageNameBuffer.c_str(), tag.wvMaxItemsToken.c_str());
}

// The false makes the ending write a complete stub even on a page with structured access, so
// nothing has to be added after this call.
void WriteResetCheckboxArrayExtern(Run& run, OutputFile* file, bool thePrototypeFlag,
                                   const std::string& theName) {
  Fprintf(file,
          "%svoid %s(void *theTaskDataPtr, char *theNamePtr, \n\t\tSigned16Ptr theIndexValuesPtr",
          Extern(thePrototypeFlag), theName.c_str());
  WriteEndOfStubOrPrototypeReturningVoid(run, file, thePrototypeFlag, false);
}

}  // namespace tagsmith
