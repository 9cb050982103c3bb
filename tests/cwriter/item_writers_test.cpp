/*
 * Checks the C text of single item fields, extern lines and item list entries, down to tabs,
 * commas and line ends. The tests are mainly tables of cases: settings are filled in before the
 * fixture's Open, page and tag values after it, then a writer runs and the page text is compared.
 * A case starts either on a new fixture or on a cleared page text, so its text stands alone. The
 * last tests compare writers that produce several fields or entries at once with the single
 * writers, whose output the earlier tables pin down.
 */
#include "cwriter/item_writers.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "cwriter/process_function.h"
#include "model/page_test_support.h"

namespace tagsmith {
namespace {

// Inside a test body "Run" names the test's own member function.
using PageRun = Run;

// One row for ExpectFields: a label shown when the row fails, a function that fills the tag and
// calls the writer, and the text the page must then hold.
struct FieldCase {
  const char* what;
  std::function<void(PageRun&, TagValues&)> write;
  const char* expected;
};

// The rows share one open page and its settings, which keeps a long table cheap, but each gets an
// empty page text and a new tag. A row can therefore rely on the tag's defaults and sees nothing
// that an earlier row set.
void ExpectFields(PageFixture& f, const std::vector<FieldCase>& cases) {
  for (const FieldCase& c : cases) {
    f.ClearPageText();
    TagValues tag;
    c.write(*f.run, tag);
    EXPECT_EQ(f.PageText(), c.expected) << c.what;
  }
}

// Pins the fields as written with the default settings, where pointers carry no void cast. In the
// access rows each bit of the mask stands for one realm, the lowest for Realm1: 0x05 has bits 0
// and 2 set and gives Realm1 and Realm3, and 0x80 gives Realm8. A mask of 0 has a name of its own,
// so the field is not left empty.
TEST(ItemFields, DefaultSettings) {
  PageFixture f;
  f.Open();
  ExpectFields(
      f,
      {
          {"access none", [](PageRun& r, TagValues&) { WriteAccess(r, 0); },
           "\tkWvPageAccess_Unprotected,\n"},
          {"access 1 and 3", [](PageRun& r, TagValues&) { WriteAccess(r, 0x05); },
           "\tkWvPageAccess_Realm1 | kWvPageAccess_Realm3,\n"},
          {"access all", [](PageRun& r, TagValues&) { WriteAccess(r, 0xFF); },
           "\tkWvPageAccess_Realm1 | kWvPageAccess_Realm2 | kWvPageAccess_Realm3 | "
           "kWvPageAccess_Realm4 | "
           "kWvPageAccess_Realm5 | kWvPageAccess_Realm6 | kWvPageAccess_Realm7 | "
           "kWvPageAccess_Realm8,\n"},
          {"access 8 only", [](PageRun& r, TagValues&) { WriteAccess(r, 0x80); },
           "\tkWvPageAccess_Realm8,\n"},
          {"name",
           [](PageRun& r, TagValues& t) {
             t.nameToken = "user";
             WriteNameToken(r, t);
           },
           "\t\"user\",\n"},
          {"object",
           [](PageRun& r, TagValues& t) {
             t.wvObjectPtrToken = "PgLogo";
             WriteObjectPtrToken(r, t);
           },
           "\t&PgLogo,\n"},
          {"value quoted",
           [](PageRun& r, TagValues& t) {
             // Both flags are on here and off in the next row. Together they add the quotes and
             // the comma, so On becomes a C string while C_On stays a bare name the C compiler
             // must know.
             t.valueToken = "On";
             WriteValueToken(r, t, true, true);
           },
           "\t\"On\",\n"},
          {"value bare",
           [](PageRun& r, TagValues& t) {
             t.valueToken = "C_On";
             WriteValueToken(r, t, false, false);
           },
           "\tC_On\n"},
          {"size default", [](PageRun& r, TagValues& t) { WriteWvSize(r, t); }, "\t20\n"},
          {"wvsize wins",
           [](PageRun& r, TagValues& t) {
             // Both sizes are given and the wvSizeToken is the one written. It is copied as text,
             // so a C constant such as kLen works as well as a number. With neither given, the row
             // above expects 20.
             t.sizeToken = "8";
             t.wvSizeToken = "kLen";
             WriteWvSize(r, t);
           },
           "\tkLen\n"},
          {"list length", [](PageRun& r, TagValues& t) { WriteListLength(r, t, true); }, "\t1,\n"},
          {"text type",
           [](PageRun& r, TagValues& t) {
             t.wvTextType = eWvTextType_HexColonForm;
             WriteWvTextType(r, t);
           },
           "\teWvTextType_HexColonForm,\n"},
          {"types null get",
           [](PageRun& r, TagValues& t) {
             // A get of type Null is written as Direct, because the record marks a missing get by
             // its zero pointer and not by its type. The set type is written as it stands.
             t.getType = eVarWvType_Null;
             t.setType = eVarWvType_Function;
             WriteWvTypes(r, t, false);
           },
           "\teWvVarType_Direct,\n\teWvVarType_Function\n"},
          {"types with comma",
           [](PageRun& r, TagValues& t) {
             // The flag governs only the comma after the second type. The one between the two
             // types is part of the text in either case, as the row above shows.
             t.getType = eVarWvType_Complex;
             t.setType = eVarWvType_Snmp;
             WriteWvTypes(r, t, true);
           },
           "\teWvVarType_Complex,\n\teWvVarType_Snmp,\n"},
          {"get function",
           [](PageRun& r, TagValues& t) {
             // A function's name already stands for its address in C, so it is written without an
             // ampersand. The next row needs one, since an SNMP record is a variable.
             t.getType = eVarWvType_Function;
             t.wvGetPtrToken = "MyGet";
             WriteWvGetPtrToken(r, t);
           },
           "\tMyGet,\n"},
          {"get snmp record",
           [](PageRun& r, TagValues& t) {
             t.getType = eVarWvType_Snmp;
             t.wvGetPtrToken = "MyName_OID";
             WriteWvGetPtrToken(r, t);
           },
           "\t&MyName_OID,\n"},
          {"set empty",
           [](PageRun& r, TagValues& t) {
             // A Direct set without a name gives a plain 0 rather than an ampersand with nothing
             // after it.
             t.setType = eVarWvType_Direct;
             WriteWvSetPtrToken(r, t);
           },
           "\t0,\n"},
          {"set function",
           [](PageRun& r, TagValues& t) {
             t.setType = eVarWvType_Function;
             t.wvSetPtrToken = "MySet";
             WriteWvSetPtrToken(r, t);
           },
           "\tMySet,\n"},
          {"reset without cast",
           [](PageRun& r, TagValues& t) {
             // The third argument goes with the comma and the fourth with the cast. True and false
             // give a comma and no cast here; the next test passes false and true and expects the
             // reverse.
             t.wvResetPtrToken = "MyReset";
             WriteWvResetPtrToken(r, t, true, false);
           },
           "\tMyReset,\n"},
          {"url scheme", [](PageRun& r, TagValues&) { WriteWvUrlScheme(r, eWvUrlScheme_Https); },
           "\teWvUrlScheme_Https,\n"},
          {"data type map", [](PageRun& r, TagValues&) { WriteWvDataType(r, eWvDataTypeMap); },
           "\teWvDataTypeMap,\n"},
          {"data type multipart",
           [](PageRun& r, TagValues&) { WriteWvDataType(r, eWvDataTypeFormMultipart); },
           "\teWvDataTypeFormMultipart,\n"},
          {"page field empty", [](PageRun& r, TagValues&) { WritePageField(r, ""); },
           "\t(wvObjectDescriptionPtr) 0,\n"},
          {"page field", [](PageRun& r, TagValues&) { WritePageField(r, "PgNext"); },
           "\t&PgNext,\n"},
          {"page extern",
           [](PageRun& r, TagValues&) {
             // Two calls but one expected line: an empty page name writes no declaration. The
             // matching field still has to be filled, so WritePageField writes a typed zero for an
             // empty name.
             WritePageExtern(r, "PgNext");
             WritePageExtern(r, "");
           },
           "extern wvObjectDescription PgNext;\n"},
          {"script off",
           [](PageRun& r, TagValues& t) {
             // With scripts switched off the field is left out altogether, even though a token is
             // present. That differs from an empty script with scripts on, which still writes a
             // zero pointer.
             t.wvJavaScriptPtrToken = "S";
             WriteWvJavaScriptPtrToken(r, t);
           },
           ""},
          {"form identifier",
           [](PageRun& r, TagValues&) {
             // The number 3 is used unchanged, as forms are counted from 1, while default item
             // names add one to the number they are given.
             WriteFormIdentifier(r, {"", 3, eWvItemType_FormHeader});
           },
           "PgIndex_Form_3"},
          {"framing",
           [](PageRun& r, TagValues&) {
             // The opening starts with a blank instead of a tab because it continues the line of a
             // definition, such as one ending in an equals sign. The closing adds an empty line
             // before whatever follows.
             WriteItemStartStruct(r);
             WriteItemEndStruct(r);
           },
           " {\n};\n\n"},
      });
}

// Repeats the fields whose text depends on the settings. The configured void cast goes in front of
// each get and set pointer, including the special values 0 and 1. Page fields and scripts use
// casts of their own types instead, and the zero page field has its cast whatever the setting.
TEST(ItemFields, CastsLeadInAndScripts) {
  PageFixture f;
  f.settings.explicitVoidPointersStringPtr = "(void *) ";
  // The same lead-in has to appear in the extern line of a page as in its definition, because C
  // rejects a const object declared elsewhere without const.
  f.settings.leadInObjectStringPtr = "const ";
  f.settings.leadInCharStringPtr = "const char";
  f.settings.useJavaScriptFlag = true;
  f.Open();
  ExpectFields(
      f, {
             {"get direct",
              [](PageRun& r, TagValues& t) {
                // The access type is left at its default, Direct. The name is then a variable, and
                // the field needs its address.
                t.wvGetPtrToken = "myVar";
                WriteWvGetPtrToken(r, t);
              },
              "\t(void *) &myVar,\n"},
             {"get null",
              [](PageRun& r, TagValues& t) {
                t.getType = eVarWvType_Null;
                WriteWvGetPtrToken(r, t);
              },
              "\t(void *) 0,\n"},
             {"get custom",
              [](PageRun& r, TagValues& t) {
                // Custom access has no function or variable to point to, so the field holds 1,
                // which keeps it distinct from the 0 written for Null.
                t.getType = eVarWvType_Custom;
                WriteWvGetPtrToken(r, t);
              },
              "\t(void *) 1,\n"},
             {"set custom follows get",
              [](PageRun& r, TagValues& t) {
                // Only the get type is set to Custom here. The set field follows it and becomes 1
                // as well, and the name MySet is not used.
                t.getType = eVarWvType_Custom;
                t.wvSetPtrToken = "MySet";
                WriteWvSetPtrToken(r, t);
              },
              "\t(void *) 1,\n"},
             {"set direct",
              [](PageRun& r, TagValues& t) {
                t.wvSetPtrToken = "myVar";
                WriteWvSetPtrToken(r, t);
              },
              "\t(void *) &myVar,\n"},
             {"reset with cast",
              [](PageRun& r, TagValues& t) {
                t.wvResetPtrToken = "MyReset";
                WriteWvResetPtrToken(r, t, false, true);
              },
              "\t(void *) MyReset\n"},
             {"page field cast", [](PageRun& r, TagValues&) { WritePageField(r, "PgNext"); },
              "\t(wvObjectDescriptionPtr) &PgNext,\n"},
             {"page field empty", [](PageRun& r, TagValues&) { WritePageField(r, ""); },
              "\t(wvObjectDescriptionPtr) 0,\n"},
             {"page extern matches the definitions",
              [](PageRun& r, TagValues&) { WritePageExtern(r, "PgNext"); },
              "extern const wvObjectDescription PgNext;\n"},
             {"script",
              [](PageRun& r, TagValues& t) {
                t.wvJavaScriptPtrToken = "PgIndex_Item_2";
                WriteWvJavaScriptPtrToken(r, t);
              },
              "\t(char *) PgIndex_Item_2\n"},
             {"script empty", [](PageRun& r, TagValues&) { WriteGivenJavaScriptPtrToken(r, ""); },
              "\t(char *) 0\n"},
         });
}

// The extern line needs three things at once: scripts switched on, a script marked as provided
// from outside, and a name. Each of the last three rows removes one of them and expects no text.
TEST(ItemFields, ScriptExternOnlyForScriptsDefinedElsewhere) {
  struct Case {
    bool useJavaScript;
    bool provided;
    const char* token;
    const char* expected;
  } cases[] = {
      {true, true, "MyScript", "extern char MyScript[];\n"},
      {true, false, "MyScript", ""},
      {true, true, "", ""},
      {false, true, "MyScript", ""},
  };
  for (const Case& c : cases) {
    PageFixture f;
    f.settings.useJavaScriptFlag = c.useJavaScript;
    f.Open();
    f.page.javaScriptPtrProvidedFlag = c.provided;
    f.tag.wvJavaScriptPtrToken = c.token;
    WriteWvJavaScriptPtrTokenExtern(*f.run, f.page, f.tag);
    EXPECT_EQ(f.PageText(), c.expected) << c.useJavaScript << c.provided << c.token;
  }
}

// The text written and the number returned are separate results. An empty token is filled with the
// default, one more than the 4 passed in, and the 5 is stored in the tag. A given token is written
// unchanged. It is returned as a number when it is one other than zero, so 12 gives 12 and -2
// gives -2, but 0 and kMyNumber return the default 5.
TEST(WriteWvItemNumber, FillsOrKeepsTheGivenNumber) {
  struct Case {
    const char* token;
    bool comma;
    const char* expected;
    int result;
    const char* tokenAfter;
  } cases[] = {
      {"", true, "\t5,\n", 5, "5"},      {"0", false, "\t0\n", 5, "0"},
      {"12", true, "\t12,\n", 12, "12"}, {"kMyNumber", false, "\tkMyNumber\n", 5, "kMyNumber"},
      {"-2", false, "\t-2\n", -2, "-2"},
  };
  for (const Case& c : cases) {
    PageFixture f;
    f.Open();
    f.tag.wvItemNumberToken = c.token;
    EXPECT_EQ(WriteWvItemNumber(*f.run, f.tag, 4, c.comma), c.result) << c.token;
    EXPECT_EQ(f.PageText(), c.expected) << c.token;
    EXPECT_EQ(f.tag.wvItemNumberToken, c.tokenAfter) << c.token;
  }
}

// The item type alone selects the C type and whether brackets follow the name. The flag adds one
// empty line after the declaration and leaves the rest of the text as it is.
TEST(ItemExterns, DeclarationsByItemType) {
  struct Case {
    eWvItemType type;
    bool blankLine;
    const char* expected;
  } cases[] = {
      {eWvItemType_DataZeroTerminated, true, "extern char PgIndex_Item_3[];\n\n"},
      {eWvItemType_FormHeader, false, "extern wvObjectDescription PgIndex_Item_3;\n"},
      {eWvItemType_File, false, "extern char PgIndex_Item_3;\n"},
      // Server-supplied texts are defined as arrays by the text item builder.
      {eWvItemType_UrlState, false, "extern char PgIndex_Item_3[];\n"},
      {eWvItemType_HostName, false, "extern char PgIndex_Item_3[];\n"},
      {eWvItemType_ItemGroup, false, "extern wvItem PgIndex_Item_3[];\n"},
      {eWvItemType_RepeatGroupWhile, false, "extern wvRepeatGroupDynItem PgIndex_Item_3;\n"},
      {eWvItemType_FormVarValueMultiDyn, false,
       "extern wvVariableSelectFormItem PgIndex_Item_3;\n"},
  };
  for (const Case& c : cases) {
    PageFixture f;
    f.Open();
    WriteWvItemTypeNamedExtern(*f.run, c.type, "PgIndex_Item_3", c.blankLine);
    EXPECT_EQ(f.PageText(), c.expected) << int(c.type);
  }
  // The rows above pass the name directly. This form takes it from the tag, where a given
  // identifier is used as it stands in place of a default name.
  PageFixture f;
  f.Open();
  f.tag.wvIdentifierToken = "MyDisplay";
  WriteWvItemTypeExtern(*f.run, f.tag, eWvItemType_DisplayText, false);
  EXPECT_EQ(f.PageText(), "extern wvTextDisplayItem MyDisplay;\n");
}

// Guards the table against gaps and double entries. A new item type below kWvItemTypeCount makes
// this test fail until it gets an entry in the table or joins the exceptions below.
TEST(ItemExterns, EveryDeclarableTypeHasOneCType) {
  std::set<int> codes;
  // The table ends with an entry whose string is null. The insert reports false for a code already
  // in the set, which exposes a type listed twice.
  for (const OneOfEntry* e = kWvItemTypeExternWriteOneList; e->fStringPtr != nullptr; ++e) {
    EXPECT_TRUE(codes.insert(e->fCode).second) << e->fCode;
  }
  for (int type = 0; type < kWvItemTypeCount; ++type) {
    // These three types have no declaration of their own and must be absent from the table, so for
    // them even a single entry is an error.
    bool undeclared = type == eWvItemType_LastItemInList || type == eWvItemType_SnmpDisplay ||
                      type == eWvItemType_EndOfList;
    EXPECT_EQ(codes.count(type), undeclared ? 0u : 1u) << type;
  }
}

// The index must be set before CurrentItemList is called, as it selects the level whose name is
// filled in. The extern line and the field then use the same name, and the field has no comma
// because it ends its record.
TEST(ItemGroupFields, ItemsArrayOfTheCurrentLevel) {
  PageFixture f;
  f.Open();
  f.page.currentItemListIndex = 2;
  f.page.CurrentItemList().fItemsIdentifierToken = "MyGroup_Group";
  WriteItemsIdentifierTokenExtern(*f.run, f.page);
  WriteItemsIdentifierToken(*f.run, f.page);
  EXPECT_EQ(f.PageText(), "extern wvItem MyGroup_Group[];\n\tMyGroup_Group\n");
}

// The array flag matters only for the character type, which becomes char with CharArray instead of
// char * with CharPtr. The tab flag pads the type name: names of up to seven letters get three
// tabs, Signed16 and Unsigned64 two, and wvOneOfSeveral one.
TEST(CTypeNames, TypeAndIdentifierForms) {
  struct Case {
    eVarCType type;
    bool array;
    bool tabs;
    const char* typeText;
    const char* identifierText;
  } cases[] = {
      {eVarCType_CharPtr, true, true, "char\t\t\t", "CharArray"},
      {eVarCType_CharPtr, false, false, "char *", "CharPtr"},
      {eVarCType_OneOfSeveral, false, true, "wvOneOfSeveral\t", "OneOfSeveral"},
      {eVarCType_Boolean, true, true, "Boolean\t\t\t", "Boolean"},
      {eVarCType_Signed8, false, true, "Signed8\t\t\t", "Signed8"},
      {eVarCType_Signed16, false, true, "Signed16\t\t", "Signed16"},
      {eVarCType_Unsigned64, true, true, "Unsigned64\t\t", "Unsigned64"},
  };
  for (const Case& c : cases) {
    PageFixture f;
    f.Open();
    WriteOneOfCTypeTypeList(f.run->PageFile(), c.type, c.array, c.tabs);
    EXPECT_EQ(f.PageText(), c.typeText) << int(c.type);
    // The identifier form goes to the same page file, so the type text is cleared first to let the
    // second check see only its own output.
    f.ClearPageText();
    WriteOneOfCTypeIdentifierList(f.run->PageFile(), c.type, c.array);
    EXPECT_EQ(f.PageText(), c.identifierText) << int(c.type);
  }
}

// The number 2 passed in belongs to the option just completed. A definition uses it as it is,
// while a declaration and a field point ahead to the next option, number 3. At the end of the
// chain the null flag suppresses the declaration and turns the field into a typed zero. The last
// argument chooses between the OneSelect and MultiSelect types.
TEST(WriteOptionPtr, NamesTheOptionRecords) {
  struct Case {
    eItemIdentifierUse use;
    bool nullFlag;
    bool multiple;
    const char* expected;
  } cases[] = {
      {eItemIdentifierUse_Declaration, false, false,
       "extern wvOption_OneSelect MySelect_Option_3;\n"},
      {eItemIdentifierUse_Declaration, true, true, ""},
      // The definition is the option just completed, not the next one.
      {eItemIdentifierUse_Definition, false, true,
       "static wvOption_MultiSelect MySelect_Option_2 ="},
      {eItemIdentifierUse_Field, false, true, "\t&MySelect_Option_3,\n"},
      {eItemIdentifierUse_Field, true, false, "\t(wvOption_OneSelectPtr) 0,\n"},
  };
  for (const Case& c : cases) {
    PageFixture f;
    f.Open();
    // Static is forced in each row but shows up only in the definition. The declaration keeps
    // extern, since C does not allow both words on one declaration.
    f.page.forceStaticFlag = true;
    WriteOptionPtr(*f.run, f.page, f.tag, c.use, c.nullFlag, "MySelect_Option", 2, c.multiple);
    EXPECT_EQ(f.PageText(), c.expected) << int(c.use) << c.nullFlag << c.multiple;
  }
}

// The list has room for ten items per unit of the buffer size multiplier, so the test fills 10 and
// then 20 before trying one more.
TEST(AddResetItem, FullListIsRefusedByMultiplier) {
  for (int multiplier : {1, 2}) {
    PageFixture f;
    // The multiplier is set before Open, like the other settings, so that the page is opened with
    // the larger limit in force.
    f.settings.bufferSizeMultiplier = multiplier;
    f.Open();
    for (int i = 0; i < 10 * multiplier; ++i) {
      ASSERT_EQ(
          AddResetItem(*f.run, f.page, eResetType_DynamicCheckbox, "Reset_" + std::to_string(i)),
          Result::Ok);
    }
    // Entries keep the order in which they were added, counting from 0, so the second one is
    // Reset_1 with the type given to it.
    EXPECT_EQ(f.page.resetInfoPtr[1].fIdentifierPtr, "Reset_1");
    EXPECT_EQ(f.page.resetInfoPtr[1].fResetType, eResetType_DynamicCheckbox);
    EXPECT_EQ(AddResetItem(*f.run, f.page, eResetType_VariableSelect, "OneTooMany"),
              Result::Failed);
    // The refused item must leave the count at the limit. Otherwise a later walk over the list
    // would run past its last entry.
    EXPECT_EQ(f.page.currentResetItemNumber, 10 * multiplier);
    EXPECT_EQ(f.Console(),
              "Error on line 1:  too many reset items on the page -- try increasing the buffer "
              "size multiplier "
              "(\"BufferSizeMultiplier\")\n");
  }
}

// The page file gets the prototype in each row. The variables file, open in each row, stays empty
// without stubs, gets a prototype and an empty function with them, and in structured mode gets a
// head that is left open for its statements.
TEST(ProcessFunctionExtern, PrototypeAndStub) {
  struct Case {
    bool stubs;
    bool structured;
    const char* var;
  } cases[] = {
      {false, false, ""},
      {true, false,
       "extern void MyProcess(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);\n"
       "void MyProcess(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr) {\n\n\treturn;\n}\n\n"},
      {true, true,
       "extern void MyProcess(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);\n"
       "void MyProcess(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr) "
       "{\n\tIndexDataPtr\ttheDataPtr;\n"},
  };
  for (const Case& c : cases) {
    PageFixture f;
    f.Open(true);
    f.page.writeStubsFlag = c.stubs;
    f.page.access.writeStructuredAccessFlag = c.structured;
    ASSERT_FALSE(Failed(WriteProcessFunctionExtern(*f.run, f.page, "MyProcess")));
    // A tag without a process function passes an empty name. That counts as success and must add
    // nothing, so the texts below hold the first call's output alone.
    ASSERT_FALSE(Failed(WriteProcessFunctionExtern(*f.run, f.page, "")));
    EXPECT_EQ(f.PageText(),
              "extern void MyProcess(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);\n");
    EXPECT_EQ(f.VarText(), c.var);
  }
}

// Writers must accept a missing page file or variables file and drop their output without failing.
TEST(ItemFields, AbsentFileTakesNothing) {
  PageFixture f;
  f.settings.useJavaScriptFlag = true;
  f.Open();
  // Takes the page file away after Open has created it, which is why Index.c still exists below
  // but is empty.
  f.run->dest.destPageFilePtr.reset();
  f.page.writeStubsFlag = true;  // and no variables file
  WriteAccess(*f.run, 3);
  WriteWvTypes(*f.run, f.tag, true);
  WriteGivenJavaScriptPtrToken(*f.run, "");
  ASSERT_FALSE(Failed(WriteProcessFunctionExtern(*f.run, f.page, "MyProcess")));
  EXPECT_EQ(f.platform.files["Index.c"], "");
  // Asks whether the file exists at all, whereas the line above looks only at the text. Turning
  // stubs on must not create a variables file that was never opened.
  EXPECT_EQ(f.platform.files.count("Index_v.c"), 0u);
}

// A code without an entry is a mistake in the program, not in the page, so the writer stops the
// process. EXPECT_DEATH runs the call in a child process and matches the text against its error
// output; GoogleTest runs suites whose names end in DeathTest before the others.
TEST(ItemFieldsDeathTest, CodeMissingFromItsListStops) {
  PageFixture f;
  f.Open();
  EXPECT_DEATH(WriteWvDataType(*f.run, 99),
               "internal error: code 99 has no entry in kWvDataTypeWriteOneList");
}

// Item numbers count from 0 but default names count from 1, so 3 gives PgIndex_Item_4. A given
// identifier replaces the default name, also for forms. A cast goes between the type and the
// ampersand, and the comma is followed by a blank. The LastItemInList type produces no entry, even
// with a name and a comma requested.
TEST(WriteItem, ListEntries) {
  struct Case {
    ItemInfo item;
    bool comma;
    const char* cast;
    const char* expected;
  } cases[] = {
      {{"", 3, eWvItemType_DataZeroTerminated},
       true,
       "",
       "\t{ eWvItemType_DataZeroTerminated, &PgIndex_Item_4 }, \n"},
      {{"MyText", 3, eWvItemType_DisplayText},
       true,
       "",
       "\t{ eWvItemType_DisplayText, &MyText }, \n"},
      {{"", 0, eWvItemType_ExtendedAscii},
       false,
       "",
       "\t{ eWvItemType_ExtendedAscii, &PgIndex_Item_1 }\n"},
      // A form header names the form object, numbered from 1, not an item.
      {{"", 2, eWvItemType_FormHeader},
       true,
       "",
       "\t{ eWvItemType_FormHeader, &PgIndex_Form_2 }, \n"},
      {{"MyForm", 2, eWvItemType_FormHeader},
       true,
       "",
       "\t{ eWvItemType_FormHeader, &MyForm }, \n"},
      {{"PgLogo", 7, eWvItemType_ImageSource},
       true,
       "",
       "\t{ eWvItemType_ImageSource, &PgLogo }, \n"},
      {{"", 4, eWvItemType_HostName},
       true,
       "(void *) ",
       "\t{ eWvItemType_HostName, (void *) &PgIndex_Item_5 }, \n"},
      {{"Ignored", 4, eWvItemType_LastItemInList}, true, "", ""},
  };
  for (Case& c : cases) {
    PageFixture f;
    f.settings.explicitVoidPointersStringPtr = c.cast;
    f.Open();
    WriteItem(*f.run, c.item, false, c.comma);
    EXPECT_EQ(f.PageText(), c.expected);
  }
}

// The count, not the size of the vector, limits the work. With 2 of 3 items the third is neither
// written nor touched and keeps its name, while the written ones have their names emptied. The
// last entry written also ends in a comma, so more entries can follow.
TEST(WriteItemList, WritesCountEntriesAndReleasesNames) {
  PageFixture f;
  f.Open();
  std::vector<ItemInfo> items = {{"", 0, eWvItemType_DataZeroTerminated},
                                 {"MyText", 1, eWvItemType_DisplayText},
                                 {"Third", 2, eWvItemType_File}};
  WriteItemList(*f.run, 2, items);
  EXPECT_EQ(f.PageText(),
            "\t{ eWvItemType_DataZeroTerminated, &PgIndex_Item_1 }, \n"
            "\t{ eWvItemType_DisplayText, &MyText }, \n");
  EXPECT_EQ(items[1].fIdentifierPtr, "");
  EXPECT_EQ(items[2].fIdentifierPtr, "Third");
}

// The entries of a list are written as WriteItem writes them one by one,
// whatever their kind, with and without a pointer cast and with zero
// characters in the names.
TEST(WriteItemList, EntriesAsWriteItemWritesThem) {
  using namespace std::string_literals;
  // The s suffix keeps the zero character inside Zero and Tail, where a plain literal would end at
  // it. The large number tests a name with many digits, Item_1234568, and the LastItemInList entry
  // in the middle must be skipped without ending the list.
  const std::vector<ItemInfo> items = {{"", 0, eWvItemType_DataZeroTerminated},
                                       {"MyText", 1, eWvItemType_DisplayText},
                                       {"", 2, eWvItemType_FormHeader},
                                       {"PgLogo", 3, eWvItemType_ImageSource},
                                       {"Ignored", 4, eWvItemType_LastItemInList},
                                       {"Zero\0Tail"s, 5, eWvItemType_HostName},
                                       {"", 1234567, eWvItemType_File}};
  for (const std::string& cast : {""s, "(void *) "s, "(void\0 *) "s}) {
    for (const std::string& pageName : {"Index"s, "In\0dex"s}) {
      PageFixture one;
      one.settings.explicitVoidPointersStringPtr = cast;
      one.Open();
      // Default names begin with the page name, so it is replaced before the first entry is
      // written. The form with a zero character shows whether the text is copied by length.
      one.run->source.pageNameBuffer = pageName;
      // Each side works on its own copy, as writing empties the names and would spoil the items
      // for the next round.
      std::vector<ItemInfo> single = items;
      // The third argument is true so that WriteItem releases the names as the list writer does;
      // the comparison of identifiers below depends on it.
      for (ItemInfo& item : single) WriteItem(*one.run, item, true, true);
      PageFixture all;
      all.settings.explicitVoidPointersStringPtr = cast;
      all.Open();
      all.run->source.pageNameBuffer = pageName;
      std::vector<ItemInfo> listed = items;
      WriteItemList(*all.run, static_cast<int>(listed.size()), listed);
      EXPECT_EQ(all.PageText(), one.PageText()) << cast << pageName;
      for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(listed[i].fIdentifierPtr, single[i].fIdentifierPtr) << i;
    }
  }
}

// The fields of a value shown are written as the four single writers write
// them, for every kind of access, text type and size keyword.
TEST(WriteTextDisplayFields, AsTheSingleFieldWriters) {
  using namespace std::string_literals;
  // The loops cover 3 casts, 6 access types, 4 text types and 2 ways of giving the size, 144
  // combinations in all. The access types matter most, as they decide between a name, its address,
  // 0 and 1.
  const eVarWvType accessTypes[] = {eVarWvType_Direct, eVarWvType_Function, eVarWvType_Complex,
                                    eVarWvType_Null,   eVarWvType_Custom,   eVarWvType_Snmp};
  const eWvTextType textTypes[] = {eWvTextType_ASCII, eWvTextType_Hex, eWvTextType_Signed16,
                                   eWvTextType_Unsigned64};
  for (const std::string& cast : {""s, "(void *) "s, "(vo\0id *) "s}) {
    for (const eVarWvType access : accessTypes) {
      for (const eWvTextType textType : textTypes) {
        for (const bool wvSize : {false, true}) {
          TagValues tag;
          tag.getType = access;
          tag.wvTextType = textType;
          tag.wvGetPtrToken = "Stat\0Tail"s;
          tag.sizeToken = "12";
          // The blank after the zero ends the escape; without it \04 would be read as one
          // character. When this token is absent, the size 12 above is the one written.
          if (wvSize) tag.wvSizeToken = "3\0 4"s;
          PageFixture single;
          single.settings.explicitVoidPointersStringPtr = cast;
          single.Open();
          // The order of these four calls is the order of the fields in the record: pointer, get
          // type, text type, size. The combined writer must keep it, since C fills a record by
          // position.
          WriteWvGetPtrToken(*single.run, tag);
          WriteWvGetType(*single.run, tag, true);
          WriteWvTextType(*single.run, tag);
          WriteWvSize(*single.run, tag);
          PageFixture fused;
          fused.settings.explicitVoidPointersStringPtr = cast;
          fused.Open();
          WriteTextDisplayFields(*fused.run, tag);
          EXPECT_EQ(fused.PageText(), single.PageText()) << cast << access << textType << wvSize;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tagsmith
