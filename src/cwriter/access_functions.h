// Declarations and sample definitions (stubs) of the access functions and
// variables that the items of a page name through GETPTR and SETPTR.
//
// Where the text goes depends on the access type and the output situation:
// - no variables file: only the page file gets declarations;
// - stubs (page.writeStubsFlag): the page file gets the declaration, the
//   variables file the declaration again and a sample definition;
// - structured access (page.access.writeStructuredAccessFlag, set while the page's
//   accessors are written at its end): a complex access function goes to the
//   variables file only, as a prototype and the head of its definition up to
//   the line that declares theDataPtr; the structured access writer adds the
//   body.
// One identifier used for both get and set must be one variable of one kind;
// the Externs entry points check that.
//
// note [declared once]: a name that several tags of a page name (one value
// shown twice) is defined once in the variables file, by the first of them;
// each tag still writes its declaration, which C allows to repeat. A name
// that a later tag would declare in another way (another type, a function
// instead of a variable, a set function instead of a get function) cannot
// compile and is refused.
#pragma once

#include <string>
#include <string_view>

#include "common/io.h"
#include "common/result.h"
#include "common/run.h"
#include "common/text.h"
#include "model/page.h"
#include "model/tag_values.h"

namespace tagsmith {

// The C type of a value that is not text, chosen by the calling handler.
enum eExternType : unsigned char {
  eExternType_Boolean = 0,
  eExternType_WvOneOfSeveral = 1,
  eExternType_DynamicDisplay = 2,
  eExternType_TextArea = 3,
  eExternType_TextAreaBuf = 4,
  eExternType_VariableSelect = 5,
  eExternType_VarValueSelect = 6,
  eExternType_ImageMapLocation = 7,
  eExternType_BufferDisplay = 8,
};

// Enters theName, declared by theDeclaration, among the access names of the
// page; theNewFlag tells whether it is the first declaration of the name, the
// only one that is followed by a definition. A name declared before in
// another way is refused, naming the line of its first declaration.
Result DeclareAccessName(Run& run, Page& page, const std::string& theName,
                         std::string_view theDeclaration, bool& theNewFlag);

// Room made in the page file's buffer before a declaration is written, so
// that it can be compared, and taken back, where it stands.
inline constexpr std::size_t kDeclarationRoom = 16 * 1024;

// Declares theName in the page file and, when stubs are written, defines it
// in the variables file, the first time the page names it (see note
// [declared once]). theDeclare(file) writes the declaration;
// theDefine(file, declaration) writes all that the variables file gets for
// it, given the declaration as the page file got it.
template <typename DeclareFunction, typename DefineFunction>
Result DeclareAndDefine(Run& run, Page& page, const std::string& theName,
                        DeclareFunction theDeclare, DefineFunction theDefine) {
  bool newFlag = true;
  OutputFile* out = run.PageFile();
  // The declaration is written to the page file and compared where it
  // stands in the file's buffer; one that is refused is taken back.
  if (out != nullptr) out->Reserve(kDeclarationRoom);
  const std::size_t mark = out != nullptr ? out->Mark() : 0;
  if (out != nullptr) theDeclare(out);
  std::string_view declaration = out != nullptr ? out->WrittenSince(mark) : std::string_view();
  if (out != nullptr && declaration.size() == out->Mark() - mark) {
    if (Failed(DeclareAccessName(run, page, theName, declaration, newFlag))) {
      out->TakeBack(mark);
      return Result::Failed;
    }
  } else {
    // No page file, or a declaration longer than the room: rendered on its
    // own to be compared.
    DeclaredNamesState& declared = page.declared;
    if (!declared.renderer) declared.renderer = StringOutputFile(&declared.rendered);
    declared.rendered.clear();
    theDeclare(declared.renderer.get());
    declared.renderer->Flush();
    declaration = declared.rendered;
    RETURN_IF_FAILED(DeclareAccessName(run, page, theName, declaration, newFlag));
  }
  if (page.writeStubsFlag && newFlag) theDefine(run.VarFile(), declaration);
  return Result::Ok;
}

// The same with one writer: theWrite(file, true) writes the declaration,
// theWrite(file, false) all that the variables file gets for it.
template <typename WriteFunction>
Result WriteDeclarationAndDefinition(Run& run, Page& page, const std::string& theName,
                                     WriteFunction theWrite) {
  return DeclareAndDefine(
      run, page, theName, [&](OutputFile* file) { theWrite(file, true); },
      [&](OutputFile* file, std::string_view) { theWrite(file, false); });
}

// The C type text of each extern type, ending so that a name can follow.
inline constexpr OneOfEntry kMiscTypeWriteOneList[] = {
    {"Boolean ", eExternType_Boolean},
    {"Boolean ", eExternType_BufferDisplay},
    {"wvOneOfSeveral ", eExternType_WvOneOfSeveral},
    {"Unsigned8 ", eExternType_DynamicDisplay},
    {"char *", eExternType_TextArea},
    {"char *", eExternType_TextAreaBuf},
    {"void *", eExternType_VariableSelect},
    {"void *", eExternType_VarValueSelect},
    {"wvMapLocation ", eExternType_ImageMapLocation},
    {nullptr, 0},
};

// The C type of a text value: "char *" (pointer) or "char " (array) for the
// string types, "Signed16 " and the like for the numeric ones.
void WriteWvTextTypeExternType(OutputFile* file, eWvTextType theTextType, bool theArrayFlag);
// The value parameter of a set function: "char *theValuePtr", "Signed16 theValue".
void WriteWvTextTypeExternTypeArgument(OutputFile* file, eWvTextType theTextType);

// A text variable: its extern declaration, or its definition with the given
// initial text ("" for a string, "0" for a number when the text is empty).
void WriteWvTextTypeExternDirect(OutputFile* file, bool theExternFlag,
                                 const std::string& theIdentifier, eWvTextType theTextType,
                                 const std::string& theDefinitionText);

// The get access and, unless it is the same identifier, the set access of a
// value of an extern type; an identifier that would be two things is
// reported.
Result WriteMiscTypeExterns(Run& run, Page& page, TagValues& tag, eExternType theExternType);
Result WriteMiscTypeGetExtern(Run& run, Page& page, TagValues& tag, eExternType theExternType);
// A selection is stored as text (or an unsigned 32-bit value) although it is
// fetched as a pointer.
Result WriteMiscTypeSetExtern(Run& run, Page& page, TagValues& tag, eExternType theExternType);

// The same for a text value; an empty SETPTR declares no set access.
Result WriteWvTextTypeExterns(Run& run, Page& page, TagValues& tag);
Result WriteWvTextTypeGetExtern(Run& run, Page& page, TagValues& tag);
Result WriteWvTextTypeSetExtern(Run& run, Page& page, TagValues& tag);

// The dispatchers by access type. theIdentifier is the GETPTR or SETPTR text
// (or a name of the caller's); an SNMP access replaces it by the name of the
// access record written for it. They fail when the name was declared in
// another way before (see note [declared once]).
Result WriteMiscTypeExtern(Run& run, Page& page, TagValues& tag, std::string& theIdentifier,
                           eExternType theExternType, eVarWvType theAccessType, bool theGetFlag);
Result WriteWvTextTypeExtern(Run& run, Page& page, TagValues& tag, std::string& theIdentifier,
                             eWvTextType theTextType, eVarWvType theAccessType, bool theGetFlag);

// The SNMP access record of an item: named by the item's identifier (or its
// default name) with "_GetOID", "_SetOID" or "_OID" for levels 1 to 3 and
// nothing for level 0, holding the dotted object identifier in theToken as a
// list of numbers. theToken then names the record.
void WriteSnmpAccessItem(Run& run, const Page& page, const TagValues& tag, std::string& theToken,
                         int theLevel);

// The reset routines of variable selects and dynamic checkbox arrays: a
// prototype, or a sample definition.
void WriteResetVarSelectExtern(Run& run, const Page& page, const TagValues& tag, OutputFile* file,
                               bool thePrototypeFlag, const std::string& theName);
void WriteResetCheckboxArrayExtern(Run& run, OutputFile* file, bool thePrototypeFlag,
                                   const std::string& theName);

}  // namespace tagsmith
