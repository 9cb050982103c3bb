/*
 * Checks the C text generated for the variables and functions through which a page's tags read and
 * store values. A test opens a StubFixture, fills its tag with pointer names, access types and a
 * text type, calls a writer, and compares PageText, VarText or Console with the exact characters
 * expected, so blanks, tabs and line breaks count. Prototypes normally go to the page file, and
 * with stubs on a prototype and a definition also go to the variables file. The DeclaredOnce tests
 * wrap one call as a Declaration, so that two calls can run in a chosen order on one fixture.
 */
#include "cwriter/access_functions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cwriter/process_function.h"
#include "model/page_test_support.h"

namespace tagsmith {
namespace {

// A page with a variables file whose stubs are written, as on an ordinary
// page with a variables file.
struct StubFixture : PageFixture {
  // One flag decides both whether a variables file is opened and whether stubs are written to it.
  // StubFixture f(false) therefore leaves the page file as the place for output, while a test that
  // needs the file without stubs clears writeStubsFlag afterwards.
  explicit StubFixture(bool varFileFlag = true) {
    Open(varFileFlag);
    page.writeStubsFlag = varFileFlag;
  }
};

// The prototype appears in both files, but the body is written to the variables file alone. The
// text type gives the return type and the type of theResult, so Signed16 shows up in each of them,
// and the stub returns zero until someone fills it in.
TEST(TextAccess, FunctionGetDeclaredAndStubbed) {
  StubFixture f;
  f.tag.wvGetPtrToken = "MyGetter";
  f.tag.getType = eVarWvType_Function;
  f.tag.wvTextType = eWvTextType_Signed16;
  ASSERT_FALSE(Failed(WriteWvTextTypeGetExtern(*f.run, f.page, f.tag)));
  EXPECT_EQ(f.PageText(), "extern Signed16 MyGetter(void);\n");
  EXPECT_EQ(f.VarText(),
            "extern Signed16 MyGetter(void);\n"
            "Signed16 MyGetter(void) {\n\tSigned16  theResult = 0;\n\n\treturn theResult;\n}\n\n");
}

// The tags here leave getType at its default, which yields a variable rather than a function. The
// two character text types become an array, declared with empty brackets and defined as an empty
// string; a number becomes a scalar defined as 0. The variables file gets no extern line in this
// case, only the definition.
TEST(TextAccess, DirectVariablesDeclaredAndDefined) {
  struct Case {
    eWvTextType textType;
    const char* page;
    const char* var;
  };
  const Case cases[] = {
      {eWvTextType_ASCII, "extern char myText[];\n", "char myText[] = \"\";\n\n"},
      {eWvTextType_DotForm, "extern char myText[];\n", "char myText[] = \"\";\n\n"},
      {eWvTextType_Unsigned32, "extern Unsigned32 myText;\n", "Unsigned32 myText = 0;\n\n"},
  };
  // A new fixture for each row keeps the text of one row out of the next. A failed ASSERT leaves
  // the whole test, so the rows after it do not run.
  for (const Case& c : cases) {
    StubFixture f;
    f.tag.wvGetPtrToken = "myText";
    f.tag.wvTextType = c.textType;
    ASSERT_FALSE(Failed(WriteWvTextTypeGetExtern(*f.run, f.page, f.tag)));
    EXPECT_EQ(f.PageText(), c.page) << c.textType;
    EXPECT_EQ(f.VarText(), c.var) << c.textType;
  }
}

// With false as the second argument the line is a definition without extern, and the last argument
// supplies the initial value. The text type decides the quoting: v1.0 as ASCII is put in quotes in
// a char array, while -3 as Signed8 is written bare as a number.
TEST(TextAccess, StaticValueDefinitionKeepsItsText) {
  StubFixture f(false);
  WriteWvTextTypeExternDirect(f.run->PageFile(), false, "PgIndex_StaticItem_1", eWvTextType_ASCII,
                              "v1.0");
  WriteWvTextTypeExternDirect(f.run->PageFile(), false, "PgIndex_StaticItem_2", eWvTextType_Signed8,
                              "-3");
  EXPECT_EQ(f.PageText(),
            "char PgIndex_StaticItem_1[] = \"v1.0\";\n"
            "Signed8 PgIndex_StaticItem_2 = -3;\n");
}

// WriteWvTextTypeExterns handles the get before the set. The page file receives the two prototypes
// in that order, and the variables file receives each prototype directly followed by its own stub.
// The text type is left at its default, so the get returns char * and the set takes char
// *theValuePtr ahead of the name and index parameters.
TEST(TextAccess, ComplexGetAndSetWithStubs) {
  StubFixture f;
  f.tag.wvGetPtrToken = "GetName";
  f.tag.wvSetPtrToken = "SetName";
  f.tag.getType = f.tag.setType = eVarWvType_Complex;
  ASSERT_FALSE(Failed(WriteWvTextTypeExterns(*f.run, f.page, f.tag)));
  const std::string prototypes =
      "extern char *GetName(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
      "theIndexValuesPtr);\n"
      "extern void SetName(void *theTaskDataPtr, char *theValuePtr,\n\t\tchar *theNamePtr, "
      "Signed16Ptr "
      "theIndexValuesPtr);\n";
  EXPECT_EQ(f.PageText(), prototypes);
  EXPECT_EQ(
      f.VarText(),
      "extern char *GetName(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
      "theIndexValuesPtr);\n"
      "char *GetName(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr theIndexValuesPtr) "
      "{\n"
      "\tchar * theResult = 0;\n\n\treturn theResult;\n}\n\n"
      "extern void SetName(void *theTaskDataPtr, char *theValuePtr,\n\t\tchar *theNamePtr, "
      "Signed16Ptr "
      "theIndexValuesPtr);\n"
      "void SetName(void *theTaskDataPtr, char *theValuePtr,\n\t\tchar *theNamePtr, Signed16Ptr "
      "theIndexValuesPtr) {\n\n\treturn;\n}\n\n");
}

// A set of the Function kind has the value as its one parameter, typed by the text type. The task
// data, name and index parameters belong to the Complex kind.
TEST(TextAccess, FunctionSetTakesTheValue) {
  StubFixture f(false);
  f.tag.wvSetPtrToken = "SetLevel";
  f.tag.setType = eVarWvType_Function;
  f.tag.wvTextType = eWvTextType_Unsigned8;
  ASSERT_FALSE(Failed(WriteWvTextTypeSetExtern(*f.run, f.page, f.tag)));
  EXPECT_EQ(f.PageText(), "extern void SetLevel(Unsigned8 theValue);\n");
}

// For the miscellaneous writers the extern type passed as the last argument, not the tag's text
// type, gives the return type of the get and the type of theValue in the set. Boolean therefore
// appears in both prototypes.
TEST(MiscAccess, ComplexCheckboxWithoutVariablesFile) {
  StubFixture f(false);
  f.tag.wvGetPtrToken = "MyGet";
  f.tag.wvSetPtrToken = "MySet";
  f.tag.getType = f.tag.setType = eVarWvType_Complex;
  ASSERT_FALSE(Failed(WriteMiscTypeExterns(*f.run, f.page, f.tag, eExternType_Boolean)));
  EXPECT_EQ(f.PageText(),
            "extern Boolean MyGet(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
            "theIndexValuesPtr);\n"
            "extern void MySet(void *theTaskDataPtr, Boolean theValue,\n\t\tchar *theNamePtr, "
            "Signed16Ptr "
            "theIndexValuesPtr);\n");
}

// Two choices combine in each row. The access type decides whether the common task data, name and
// index parameters are present, and the extern type adds its own after them. A selection keeps
// theItemNumber and theOptionSelectedFlag even as a plain function, whereas DynamicDisplay drops
// the name parameter even as a complex one. Direct access turns the same type into a variable, and
// Null or Custom access writes nothing although the tag names a pointer.
TEST(MiscAccess, ParametersByExternType) {
  struct Case {
    eExternType type;
    eVarWvType access;
    const char* page;
  };
  const Case cases[] = {
      {eExternType_DynamicDisplay, eVarWvType_Complex,
       "extern Unsigned8 Get(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);\n"},
      {eExternType_TextArea, eVarWvType_Complex,
       "extern char *Get(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
       "theIndexValuesPtr, Unsigned16 "
       "theItemNumber);\n"},
      {eExternType_VarValueSelect, eVarWvType_Complex,
       "extern void *Get(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
       "theIndexValuesPtr, Unsigned8 "
       "theItemNumber, \n\t\tBoolean *theOptionSelectedFlag, Unsigned32Ptr theValuePtr);\n"},
      {eExternType_BufferDisplay, eVarWvType_Complex,
       "extern Boolean Get(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
       "theIndexValuesPtr, char "
       "**theBufferPtr, \n\t\tUnsigned32Ptr theLengthPtr);\n"},
      {eExternType_VariableSelect, eVarWvType_Function,
       "extern void *Get(Unsigned8 theItemNumber, \n\t\tBoolean *theOptionSelectedFlag);\n"},
      {eExternType_WvOneOfSeveral, eVarWvType_Function, "extern wvOneOfSeveral Get(void);\n"},
      {eExternType_WvOneOfSeveral, eVarWvType_Direct, "extern wvOneOfSeveral Get;\n"},
      {eExternType_Boolean, eVarWvType_Null, ""},
      {eExternType_Boolean, eVarWvType_Custom, ""},
  };
  for (const Case& c : cases) {
    StubFixture f(false);
    f.tag.wvGetPtrToken = "Get";
    f.tag.getType = c.access;
    ASSERT_FALSE(Failed(WriteMiscTypeGetExtern(*f.run, f.page, f.tag, c.type)));
    EXPECT_EQ(f.PageText(), c.page) << int(c.type) << " " << int(c.access);
  }
}

// Three accessors are written through one fixture, so VarText holds their stubs in the order of
// the calls. The tag fields are overwritten between the calls, which makes each call depend on the
// assignments just above it.
TEST(MiscAccess, StubsOfFunctionsAndSelections) {
  StubFixture f;
  f.tag.wvGetPtrToken = "GetOn";
  f.tag.getType = eVarWvType_Function;
  ASSERT_FALSE(Failed(WriteMiscTypeGetExtern(*f.run, f.page, f.tag, eExternType_Boolean)));
  f.tag.wvGetPtrToken = "GetChoice";
  f.tag.getType = eVarWvType_Complex;
  // The text type sets the type of the static variable whose address the GetChoice stub returns;
  // the function itself returns void *. It stays Signed16 for SetChoice below, yet that function
  // takes an Unsigned32, since the VarValueSelect type decides there.
  f.tag.wvTextType = eWvTextType_Signed16;
  ASSERT_FALSE(Failed(WriteMiscTypeGetExtern(*f.run, f.page, f.tag, eExternType_VariableSelect)));
  f.tag.wvSetPtrToken = "SetChoice";
  f.tag.setType = eVarWvType_Function;
  ASSERT_FALSE(Failed(WriteMiscTypeSetExtern(*f.run, f.page, f.tag, eExternType_VarValueSelect)));
  EXPECT_EQ(
      f.VarText(),
      // A function get keeps "extern" in its definition.
      "extern Boolean GetOn(void);\n"
      "extern Boolean GetOn(void) {\n\tBoolean  theResult = 0;\n\n\treturn theResult;\n}\n\n"
      "extern void *GetChoice(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
      "theIndexValuesPtr, "
      "Unsigned8 theItemNumber, \n\t\tBoolean *theOptionSelectedFlag);\n"
      "void *GetChoice(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr theIndexValuesPtr, "
      "Unsigned8 "
      // The value returned by address outlives the call.
      "theItemNumber, \n\t\tBoolean *theOptionSelectedFlag) {\n\tstatic Signed16 theResult;\n\n"
      "\tif (theItemNumber == 10) { /* more OPTIONs? */\n\t\treturn (void *) 0;     /* no */\n\t}\n"
      "\telse {\n\t\treturn (void *) &theResult;\n\t}\n}\n\n"
      // A var-value selection is stored as an unsigned 32-bit value.
      "extern void SetChoice(Unsigned32 theValue);\n"
      "void SetChoice(Unsigned32 theValue) {\n\n\treturn;\n}\n\n");
}

// The get and the set carry the same name in each row. Two Direct accesses share one extern line,
// and two Custom ones need none. Two Complex accesses are refused because one name cannot be both
// functions, and unequal access types are refused as different types. In both refused rows the get
// has already been declared, so its text remains in the page file.
TEST(SharedIdentifier, AcceptedOnlyForOneDirectVariable) {
  struct Case {
    eVarWvType get;
    eVarWvType set;
    const char* page;
    const char* console;
  };
  const Case cases[] = {
      {eVarWvType_Direct, eVarWvType_Direct, "extern Boolean flag;\n", ""},
      {eVarWvType_Custom, eVarWvType_Custom, "", ""},
      {eVarWvType_Complex, eVarWvType_Complex,
       "extern Boolean flag(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
       "theIndexValuesPtr);\n",
       "Error on line 1:  identifer \"flag\" is used as get and set pointers for a type other than "
       "Direct "
       "(\teWvVarType_Complex)"},
      {eVarWvType_Direct, eVarWvType_Function, "extern Boolean flag;\n",
       "Error on line 1:  different types for identifer \"flag\""},
  };
  for (const Case& c : cases) {
    StubFixture f(false);
    f.tag.wvGetPtrToken = f.tag.wvSetPtrToken = "flag";
    f.tag.getType = c.get;
    f.tag.setType = c.set;
    const bool failed = Failed(WriteMiscTypeExterns(*f.run, f.page, f.tag, eExternType_Boolean));
    // The expected console text doubles as the expected result: a row with an empty message must
    // succeed, and a row with a message must fail.
    EXPECT_EQ(failed, *c.console != '\0') << c.get << c.set;
    EXPECT_EQ(f.PageText(), c.page) << c.get << c.set;
    EXPECT_EQ(f.Console(), c.console) << c.get << c.set;
  }
}

// An empty set name is not an error and leaves no trace in the page. The get falls back on the
// tag's default access and text types, which give a char array.
TEST(SharedIdentifier, EmptySetPointerDeclaresOnlyTheGet) {
  StubFixture f(false);
  f.tag.wvGetPtrToken = "level";
  ASSERT_FALSE(Failed(WriteWvTextTypeExterns(*f.run, f.page, f.tag)));
  EXPECT_EQ(f.PageText(), "extern char level[];\n");
}

// One declaration of the name "X" by a tag, as the handlers make them.
using Declaration = std::function<Result(StubFixture&)>;

// Returns a call to be made later. The parameters are captured by value because the returned
// function runs after this one has ended and references to them would dangle. The test suite of
// the same name causes no clash, as TEST only uses that name as part of a longer class name.
Declaration TextAccess(eVarWvType theAccessType, eWvTextType theTextType, bool theGetFlag) {
  return [=](StubFixture& f) {
    // Each run starts from its own copy of the name, so nothing a writer does to the string can
    // reach the next run.
    std::string name = "X";
    f.tag.wvTextType = theTextType;
    return WriteWvTextTypeExtern(*f.run, f.page, f.tag, name, theTextType, theAccessType,
                                 theGetFlag);
  };
}

// Differs from TextAccess in leaving the tag's text type alone. A selection made through it
// therefore stores its value in the tag's default text type.
Declaration MiscAccess(eVarWvType theAccessType, eExternType theExternType, bool theGetFlag) {
  return [=](StubFixture& f) {
    std::string name = "X";
    return WriteMiscTypeExtern(*f.run, f.page, f.tag, name, theExternType, theAccessType,
                               theGetFlag);
  };
}

// The process function is declared under the same X as the two makers above, so that it can be set
// against them in a test of differing declarations.
Declaration ProcessFunction() {
  return [](StubFixture& f) { return WriteProcessFunctionExtern(*f.run, f.page, "X"); };
}

// The text of a single declaration serves as the yardstick, so no row needs literal text. After
// the second identical call the page file must hold that text twice, which C allows for extern
// lines, while the variables file must be unchanged, since a second definition of X would not
// compile.
TEST(DeclaredOnce, ANameNamedAgainIsDeclaredAgainButDefinedOnce) {
  const Declaration cases[] = {
      TextAccess(eVarWvType_Direct, eWvTextType_ASCII, true),
      TextAccess(eVarWvType_Function, eWvTextType_Signed16, true),
      TextAccess(eVarWvType_Complex, eWvTextType_ASCII, false),
      MiscAccess(eVarWvType_Direct, eExternType_Boolean, true),
      MiscAccess(eVarWvType_Function, eExternType_VariableSelect, true),
      ProcessFunction(),
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    StubFixture once;
    ASSERT_FALSE(Failed(cases[i](once)));
    StubFixture twice;
    ASSERT_FALSE(Failed(cases[i](twice)));
    // The repeat comes from another source line to show that only the form of the declaration
    // counts, not where it was made.
    twice.run->source.sourceLineNumber = 9;
    ASSERT_FALSE(Failed(cases[i](twice)));
    EXPECT_EQ(twice.PageText(), once.PageText() + once.PageText()) << i;
    EXPECT_EQ(twice.VarText(), once.VarText()) << i;
    EXPECT_EQ(twice.Console(), "") << i;
  }
}

// Each pair differs in one respect, such as variable against function or get against set, and the
// comparison is made on the resulting C type: ASCII and DotForm both give a char array and agree,
// while ASCII and Unsigned32 do not.
TEST(DeclaredOnce, ANameDeclaredAnotherWayIsRefused) {
  struct Case {
    Declaration first;
    Declaration second;
    bool refused;
  };
  const Case cases[] = {
      // Another type of variable.
      {TextAccess(eVarWvType_Direct, eWvTextType_ASCII, true),
       TextAccess(eVarWvType_Direct, eWvTextType_Unsigned32, true), true},
      // Two text types that are one C type are one variable.
      {TextAccess(eVarWvType_Direct, eWvTextType_ASCII, true),
       TextAccess(eVarWvType_Direct, eWvTextType_DotForm, true), false},
      // A variable and a function.
      {TextAccess(eVarWvType_Direct, eWvTextType_Signed16, true),
       TextAccess(eVarWvType_Function, eWvTextType_Signed16, true), true},
      // A get function and a set function.
      {TextAccess(eVarWvType_Function, eWvTextType_Signed16, true),
       TextAccess(eVarWvType_Function, eWvTextType_Signed16, false), true},
      {MiscAccess(eVarWvType_Complex, eExternType_Boolean, true),
       MiscAccess(eVarWvType_Complex, eExternType_WvOneOfSeveral, true), true},
      {ProcessFunction(), MiscAccess(eVarWvType_Complex, eExternType_Boolean, false), true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // This fixture receives the first declaration alone. Its two texts show what the other fixture
    // must still hold once the second declaration has been refused.
    StubFixture first;
    ASSERT_FALSE(Failed(c.first(first)));
    StubFixture f;
    f.run->source.sourceLineNumber = 3;
    ASSERT_FALSE(Failed(c.first(f)));
    f.run->source.sourceLineNumber = 7;
    EXPECT_EQ(Failed(c.second(f)), c.refused) << i;
    // For an accepted pair the return value is the whole check; the message and the unchanged text
    // concern refusals.
    if (!c.refused) continue;
    EXPECT_EQ(f.Console(),
              "Error on line 7:  the access name \"X\" was declared differently on line 3\n")
        << i;
    // Nothing of the second declaration is written.
    EXPECT_EQ(f.PageText(), first.PageText()) << i;
    EXPECT_EQ(f.VarText(), first.VarText()) << i;
  }
}

TEST(DeclaredOnce, StructuredAccessorsAreWrittenWithoutTheCheck) {
  // A structured page's tags declare WvGet_ names in the page file; the
  // accessors with those names are written to the variables file at the
  // page's end, each once for its variable.
  StubFixture f;
  // With stubs off, the first call puts its prototype in the page file and no body in the
  // variables file.
  f.page.writeStubsFlag = false;
  std::string get = "WvGet_Speed";
  ASSERT_FALSE(Failed(WriteWvTextTypeExtern(*f.run, f.page, f.tag, get, eWvTextType_Unsigned16,
                                            eVarWvType_Complex, true)));
  // The flag changes between two otherwise identical calls. A repeated name would normally get no
  // second definition, but in this mode the accessor must still reach the variables file.
  f.page.access.writeStructuredAccessFlag = true;
  ASSERT_FALSE(Failed(WriteWvTextTypeExtern(*f.run, f.page, f.tag, get, eWvTextType_Unsigned16,
                                            eVarWvType_Complex, true)));
  EXPECT_NE(f.VarText().find("Unsigned16 WvGet_Speed(void *theTaskDataPtr"), std::string::npos);
}

// In structured mode the page file stays empty and the variables file receives a prototype and the
// start of a function: its head, the opening brace and the declaration of theDataPtr. No closing
// brace is written, so whoever calls these writers must add the statements and the end of the
// function before the next one starts.
TEST(StructuredAccess, ComplexFunctionsGoToTheVariablesFileAsHeads) {
  StubFixture f;
  f.page.writeStubsFlag = false;
  f.page.access.writeStructuredAccessFlag = true;
  std::string get = "WvGet_Speed";
  ASSERT_FALSE(Failed(WriteWvTextTypeExtern(*f.run, f.page, f.tag, get, eWvTextType_Unsigned16,
                                            eVarWvType_Complex, true)));
  std::string set = "WvSet_On";
  ASSERT_FALSE(Failed(WriteMiscTypeExtern(*f.run, f.page, f.tag, set, eExternType_Boolean,
                                          eVarWvType_Complex, false)));
  EXPECT_EQ(f.PageText(), "");
  EXPECT_EQ(
      f.VarText(),
      "extern Unsigned16 WvGet_Speed(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
      "theIndexValuesPtr);\n"
      "Unsigned16 WvGet_Speed(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
      "theIndexValuesPtr) {\n"
      "\tIndexDataPtr\ttheDataPtr;\n"
      "extern void WvSet_On(void *theTaskDataPtr, Boolean theValue,\n\t\tchar *theNamePtr, "
      "Signed16Ptr "
      "theIndexValuesPtr);\n"
      "void WvSet_On(void *theTaskDataPtr, Boolean theValue,\n\t\tchar *theNamePtr, Signed16Ptr "
      "theIndexValuesPtr) {\n\tIndexDataPtr\ttheDataPtr;\n");
}

// Unlike two Complex accesses, two SNMP accesses may share a name. The dotted number
// 1.3.6.1.2.1.1.5.0 becomes an array of nine numbers followed by the count 9, in a single record
// named after the tag's identifier.
TEST(SnmpAccess, OneRecordForASharedIdentifier) {
  StubFixture f(false);
  f.tag.wvIdentifierToken = "MyName";
  f.tag.wvGetPtrToken = f.tag.wvSetPtrToken = "1.3.6.1.2.1.1.5.0";
  f.tag.getType = f.tag.setType = eVarWvType_Snmp;
  ASSERT_FALSE(Failed(WriteMiscTypeExterns(*f.run, f.page, f.tag, eExternType_Boolean)));
  EXPECT_EQ(f.PageText(),
            "static ktSnmpAccessItem MyName_OID = {\n\t{ 1, 3, 6, 1, 2, 1, 1, 5, 0 "
            "},\n\t9,\n\t-1\n};\n\n");
  // The writer replaces both dotted numbers in the tag with the record's name. Code that writes
  // the pointer fields later takes the name from there, so it has to run after this call.
  EXPECT_EQ(f.tag.wvGetPtrToken, "MyName_OID");
  EXPECT_EQ(f.tag.wvSetPtrToken, "MyName_OID");
}

// Different numbers need two records, told apart by the endings GetOID and SetOID. The tag has no
// identifier, so the name comes from the item number, where 3 gives Item_4. For 1.3.7..9 the
// reading stops at the empty piece, leaving 1, 3, 7 and a count of 3.
TEST(SnmpAccess, SeparateRecordsForGetAndSet) {
  StubFixture f(false);
  f.page.currentItemNumber = 3;
  f.page.atTopItemListFlag = false;
  f.tag.wvGetPtrToken = "1.3.6";
  f.tag.wvSetPtrToken = "1.3.7..9";
  f.tag.getType = f.tag.setType = eVarWvType_Snmp;
  ASSERT_FALSE(Failed(WriteMiscTypeExterns(*f.run, f.page, f.tag, eExternType_Boolean)));
  // Unnamed items take the default name; an empty piece ends the numbers.
  EXPECT_EQ(f.PageText(),
            "static ktSnmpAccessItem PgIndex_Item_4_GetOID = {\n\t{ 1, 3, 6 },\n\t3,\n\t0\n};\n\n"
            "static ktSnmpAccessItem PgIndex_Item_4_SetOID = {\n\t{ 1, 3, 7 },\n\t3,\n\t0\n};\n\n");
  EXPECT_EQ(f.tag.wvSetPtrToken, "PgIndex_Item_4_SetOID");
}

// The flag before the name selects a prototype when true and a definition when false. All four
// calls append to the same file, so the expected text is their output in order.
TEST(ResetRoutines, PrototypesAndStubs) {
  StubFixture f;
  OutputFile* var = f.run->VarFile();
  WriteResetCheckboxArrayExtern(*f.run, var, true, "ResetBoxes");
  WriteResetCheckboxArrayExtern(*f.run, var, false, "ResetBoxes");
  WriteResetVarSelectExtern(*f.run, f.page, f.tag, var, false, "ResetList");
  // The same call now writes a working body in place of the empty stub. Unlike the structured
  // heads of get and set functions, this one is complete, with its loop, return and closing brace.
  f.page.access.writeStructuredAccessFlag = true;
  // The token is copied as text into the loop condition, so 8 gives theItemCount < 8 and clears
  // entries 0 to 7.
  f.tag.wvMaxItemsToken = "8";
  WriteResetVarSelectExtern(*f.run, f.page, f.tag, var, false, "ResetList");
  EXPECT_EQ(f.VarText(),
            "extern void ResetBoxes(void *theTaskDataPtr, char *theNamePtr, \n\t\tSigned16Ptr "
            "theIndexValuesPtr);\n"
            "void ResetBoxes(void *theTaskDataPtr, char *theNamePtr, \n\t\tSigned16Ptr "
            "theIndexValuesPtr) "
            "{\n\n\treturn;\n}\n\n"
            "void ResetList(void *theTaskDataPtr) {\n\n\treturn;\n}\n\n"
            "void ResetList(void *theTaskDataPtr) {\n\tIndexDataPtr\ttheDataPtr;\n"
            "\tUnsigned8\ttheItemCount;\n\n\ttheDataPtr = (IndexDataPtr) "
            "WvGetRequestCookie(theTaskDataPtr);\n"
            "\tfor (theItemCount = 0; theItemCount < 8; theItemCount += 1) {\n"
            "\t\ttheDataPtr->fName_selected[theItemCount] = False;\n\t}\n\treturn;\n}\n");
}

}  // namespace
}  // namespace tagsmith
