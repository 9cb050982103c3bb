/*
 * Drives the code that turns a page's dynamic tags into C source, comparing the text written to
 * the "Index_v.c" file. Add registers tag values as variables, which writes their structure
 * fields, makes their accessor names and lists them in the page and, where asked, in the newest
 * form. WriteStructuredAccessEnd then closes the structure, and the form and page writers read
 * those lists to produce store, fetch, accessor and group limit functions. The output accumulates
 * in one file, so tests that look at a later stage flush and clear it first. Since the generated
 * text is compared exactly, a change of whitespace in the writers shows up here.
 */
#include "cwriter/structured_access.h"

#include <gtest/gtest.h>

#include <string>

#include "model/page_test_support.h"

namespace tagsmith {
namespace {

// These are bit flags: 1 lists the variable for the page alone, and 3 also counts it in the form
// opened last. They accumulate on a variable, so one registered first with 1 and later with 3 ends
// up with 3 in fTagFlags.
constexpr unsigned char kPageList = 1;
constexpr unsigned char kBothLists = 3;

// A structured access page "Index" with its variables file, as the page
// header leaves it.
struct StructuredFixture : PageFixture {
  // The flag has to be set here because Open leaves registration switched off:
  // NothingWithoutStructuredAccess opens a page the same way, without the flag, and gets no
  // fields.
  StructuredFixture() {
    Open(true);
    page.header.pageStructuredAccessFlag = true;
  }
  // Registers a variable as its tag would, with a fresh tag's values.
  Result Add(eWvItemType type, const char* name, unsigned char flags,
             void (*set)(TagValues&) = nullptr) {
    // Starting from an empty tag keeps the size, text type and accessor names of one call from
    // leaking into the next. The tag is a member so that, after the call, a test can read the
    // names that registration wrote back into it.
    tag = TagValues{};
    tag.nameToken = name;
    // Runs after the defaults are in place and before registration, so whatever it sets counts as
    // an attribute of the tag.
    if (set != nullptr) set(tag);
    return AddItemToVarsLists(*run, page, tag, type, flags);
  }
  // Raises the count before indexing, so the new form is the last one: the first call fills
  // formsInfo[0]. Variables added with kBothLists from then on belong to this form. An empty
  // action makes error messages name the form by its number.
  void OpenForm(const char* action = "") {
    page.formCount += 1;
    page.formsInfo[page.formCount - 1].fActionToken = action;
  }
};

// Registers one variable for each field layout and checks all the declarations at once, in
// registration order. What varies is the item type, the text type and whichever size attributes
// the tag carries.
TEST(StructuredFields, OneLinePerVariable) {
  StructuredFixture f;
  f.OpenForm();
  // No size is given here, so the field falls back to 20 characters. It is listed for the page
  // only, hence a get name but an empty set name.
  ASSERT_FALSE(Failed(f.Add(eWvItemType_DisplayText, "Index_Display_1", kPageList)));
  EXPECT_EQ(f.tag.wvGetPtrToken, "WvGet_Index_Display_1");
  EXPECT_EQ(f.tag.wvSetPtrToken, "");
  ASSERT_FALSE(Failed(f.Add(eWvItemType_FormAsciiText, "user name", kBothLists,
                            [](TagValues& t) { t.sizeToken = "12"; })));
  // The HTML name is made a C name, and a form element gets a set function.
  EXPECT_EQ(f.tag.nameToken, "user_name");
  EXPECT_EQ(f.tag.wvSetPtrToken, "WvSet_user_name");
  // Hex text packs two digits into a byte, so the field takes half the maximum length, rounded up:
  // ((16)+1)/2 gives 8 bytes. The length is pasted in as text within parentheses, and the C
  // compiler does the arithmetic.
  ASSERT_FALSE(Failed(f.Add(eWvItemType_FormAsciiText, "mac", kBothLists, [](TagValues& t) {
    t.wvTextType = eWvTextType_Hex;
    t.maxLengthToken = "16";
  })));
  // Dotted text is divided by four. Without a size the default of 20 applies, and ((20)+1)/4 gives
  // 5 in integer division.
  ASSERT_FALSE(Failed(f.Add(eWvItemType_FormAsciiText, "ip", kBothLists,
                            [](TagValues& t) { t.wvTextType = eWvTextType_DotForm; })));
  // A numeric text type replaces the character array by a plain number, so no length appears in
  // the declaration.
  ASSERT_FALSE(Failed(f.Add(eWvItemType_FormAsciiText, "port", kBothLists,
                            [](TagValues& t) { t.wvTextType = eWvTextType_Unsigned16; })));
  ASSERT_FALSE(Failed(f.Add(eWvItemType_FormCheckbox, "on", kBothLists)));
  ASSERT_FALSE(Failed(f.Add(eWvItemType_FormRadioButton, "mode", kBothLists)));
  // A text area needs two fields: a count of rows and a table of 4 rows with 30 characters each.
  ASSERT_FALSE(Failed(f.Add(eWvItemType_FormTextArea, "notes", kBothLists, [](TagValues& t) {
    t.rowsToken = "4";
    t.colsToken = "30";
  })));
  // A selection list with values needs four fields: count, selected item, item texts and item
  // values. The maximum number of items, 6, sizes both arrays, and the size, 10, is the length of
  // one text.
  ASSERT_FALSE(
      Failed(f.Add(eWvItemType_FormVarValueSingleSelect, "speed", kBothLists, [](TagValues& t) {
        t.wvMaxItemsToken = "6";
        t.sizeToken = "10";
      })));
  EXPECT_EQ(f.VarText(),
            "\tchar\t\t\tfIndex_Display_1[20];\n"
            "\tchar\t\t\tfuser_name[12];\n"
            "\tchar\t\t\tfmac[((16)+1)/2];\n"
            "\tchar\t\t\tfip[((20)+1)/4];\n"
            "\tUnsigned16\t\tfport;\n"
            "\tBoolean\t\t\tfon;\n"
            "\twvOneOfSeveral\tfmode;\n"
            "\tUnsigned32\t\tfnotes_count;\n"
            "\tchar\t\t\tfnotes_data[4][30];\n"
            "\tUnsigned8\t\tfspeed_count;\n\twvOneOfSeveral\tfspeed_selected;\n"
            "\tchar\t\t\tfspeed_data[6][10];\n"
            "\tUnsigned32\t\tfspeed_value[6];\n");
  // The counts are of variables, not of fields: "notes" has two fields and "speed" four, yet each
  // counts once. The form holds one fewer than the page because Index_Display_1 was added for the
  // page only.
  EXPECT_EQ(f.page.access.currentVarNumber, 9);
  EXPECT_EQ(f.page.formsInfo[0].fVarsInForm, 8);
}

// Registration must succeed quietly on a page without structured access, since such pages carry
// the same tags. Nothing is written or listed, and the tag keeps its name.
TEST(StructuredFields, NothingWithoutStructuredAccess) {
  PageFixture f;
  f.Open(true);
  f.tag.nameToken = "x";
  ASSERT_FALSE(
      Failed(AddItemToVarsLists(*f.run, f.page, f.tag, eWvItemType_DisplayText, kPageList)));
  EXPECT_EQ(f.VarText(), "");
  EXPECT_EQ(f.tag.nameToken, "x");
  EXPECT_EQ(f.page.access.currentVarNumber, 0);
}

TEST(StructuredFields, FullListsAreRefused) {
  StructuredFixture f;
  // Fills the page's list exactly: v0 to v74 are 75 variables, the limit with the buffer size
  // multiplier this fixture has.
  for (int i = 0; i < 75; ++i) {
    const std::string name = "v" + std::to_string(i);
    ASSERT_FALSE(Failed(f.Add(eWvItemType_DisplayText, name.c_str(), kPageList)));
  }
  // A name already there needs no room.
  EXPECT_FALSE(Failed(f.Add(eWvItemType_DisplayText, "v0", kPageList)));
  // The 76th distinct name is the first to be refused, and the message comes once, although v0 was
  // added again just before.
  EXPECT_TRUE(Failed(f.Add(eWvItemType_DisplayText, "v75", kPageList)));
  EXPECT_EQ(f.Console(),
            "Error on line 1:  too many variables on the page -- try increasing the buffer size "
            "multiplier "
            "(\"BufferSizeMultiplier\")\n");

  // Covers both ways the message can name a form: by its action in quotes, or by its number when
  // the action is empty.
  for (const char* action : {"", "/set"}) {
    StructuredFixture g;
    g.OpenForm();
    // The form under test is the second one, so that the number 2 in the message can only come
    // from counting forms.
    g.OpenForm(action);
    // A form holds 50 variables and the page 75, so the page's list still has 25 places free when
    // c50 arrives. The refusal therefore comes from the form's own limit.
    for (int i = 0; i < 50; ++i) {
      const std::string name = "c" + std::to_string(i);
      ASSERT_FALSE(Failed(g.Add(eWvItemType_FormCheckbox, name.c_str(), kBothLists)));
    }
    EXPECT_TRUE(Failed(g.Add(eWvItemType_FormCheckbox, "c50", kBothLists)));
    EXPECT_EQ(g.Console(),
              std::string("Error on line 1:  too many items in form ") +
                  (*action ? "\"/set\"" : "2") +
                  " -- try increasing the buffer size multiplier (\"BufferSizeMultiplier\")\n");
  }
}

// A value shown twice, and shown and also taken in two forms, is one
// variable: one field, listed once by each form that takes it, with a set
// function once a form takes it. An item that would need other fields is
// refused.
TEST(StructuredFields, ItemsOfOneNameShareTheVariable) {
  StructuredFixture f;
  // Every agreeing use of "host" passes the same size, because the size is part of the field and a
  // different one is refused, as the loop further down shows.
  auto size12 = [](TagValues& t) { t.sizeToken = "12"; };
  ASSERT_FALSE(Failed(f.Add(eWvItemType_DisplayText, "host", kPageList, size12)));
  ASSERT_FALSE(Failed(f.Add(eWvItemType_DisplayText, "host", kPageList, size12)));
  // Showing a value, even twice, does not create a set function. The name appears only once a form
  // takes the variable.
  EXPECT_EQ(f.tag.wvSetPtrToken, "");
  f.OpenForm();
  ASSERT_FALSE(Failed(f.Add(eWvItemType_FormAsciiText, "host", kBothLists, size12)));
  EXPECT_EQ(f.tag.wvGetPtrToken, "WvGet_host");
  EXPECT_EQ(f.tag.wvSetPtrToken, "WvSet_host");
  // A second element of the same name in the same form must not be listed again, or the form would
  // handle the variable twice. The count of 1 for formsInfo[0] below checks this.
  ASSERT_FALSE(Failed(f.Add(eWvItemType_FormAsciiText, "host", kBothLists, size12)));
  f.OpenForm();
  ASSERT_FALSE(Failed(f.Add(eWvItemType_FormAsciiText, "host", kBothLists, size12)));
  EXPECT_EQ(f.VarText(), "\tchar\t\t\tfhost[12];\n");
  ASSERT_EQ(f.page.access.currentVarNumber, 1);
  // The variable began with the page flag alone, and the form elements added theirs to the same
  // entry.
  EXPECT_EQ(f.page.access.varsInfoPtr[0].fTagFlags, kBothLists);
  EXPECT_EQ(f.page.formsInfo[0].fVarsInForm, 1);
  EXPECT_EQ(f.page.formsInfo[1].fVarsInForm, 1);

  // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
  // types, and without it the braced list would have no common element type to loop over.
  for (auto other : {+[](TagValues& t) { t.sizeToken = "20"; },
                     +[](TagValues& t) { t.wvTextType = eWvTextType_Unsigned16; }}) {
    StructuredFixture g;
    ASSERT_FALSE(Failed(g.Add(eWvItemType_DisplayText, "host", kPageList, size12)));
    g.run->source.sourceLineNumber = 7;
    EXPECT_TRUE(Failed(g.Add(eWvItemType_DisplayText, "host", kPageList, other)));
    EXPECT_EQ(g.Console(),
              "Error on line 7:  the variable \"host\" was declared differently on line 1\n");
    // A refused item leaves the list as it was, with the first declaration still in force.
    EXPECT_EQ(g.page.access.currentVarNumber, 1);
  }
  // Another kind of item, even with the same field, has other accessors.
  StructuredFixture h;
  ASSERT_FALSE(Failed(h.Add(eWvItemType_DisplayText, "level", kPageList,
                            [](TagValues& t) { t.wvTextType = eWvTextType_Unsigned8; })));
  // Agreement of the field is not enough: the item type is compared too. The text checked next
  // shows that the refused item wrote no second field.
  EXPECT_TRUE(Failed(h.Add(eWvItemType_DynamicDisplay, "level", kPageList)));
  EXPECT_EQ(h.VarText(), "\tUnsigned8\t\tflevel;\n");
}

TEST(StructuredFields, EmptyNameIsRefused) {
  StructuredFixture f;
  // An empty name gives nothing to build a C identifier from, so it is an error rather than a
  // field called just "f".
  EXPECT_TRUE(Failed(f.Add(eWvItemType_DisplayText, "", kPageList)));
  EXPECT_EQ(f.Console(), "Error on line 1:  cannot create a name from \"\"\n");
}

TEST(StructuredAccessors, GetAndSetFunctions) {
  StructuredFixture f;
  f.OpenForm();
  ASSERT_FALSE(Failed(f.Add(eWvItemType_DisplayText, "Index_Display_1", kPageList)));
  ASSERT_FALSE(Failed(f.Add(eWvItemType_FormCheckbox, "on", kBothLists)));
  ASSERT_FALSE(Failed(f.Add(eWvItemType_FormAsciiText, "user", kBothLists)));
  // Pushes out the field declarations still in the buffer before the stored text is cleared.
  // Flushed later, they would land among the accessors compared below.
  f.run->dest.destVarFilePtr->Flush();
  f.platform.files["Index_v.c"].clear();
  // WriteStructuredAccessEnd sets this flag in a normal run. This test calls the accessor writer
  // without that step, so it sets the flag itself.
  f.page.access.writeStructuredAccessFlag = true;
  // Accessors come out in registration order. The display item gets a get function only, while the
  // two form elements get both. The Boolean is assigned directly, but the text is copied with
  // WV_MEMCPY because C cannot assign arrays.
  for (int i = 0; i < f.page.access.currentVarNumber; ++i)
    WriteVariableAccessors(*f.run, f.page, f.page.access.varsInfoPtr[i]);
  EXPECT_EQ(
      f.VarText(),
      "extern char *WvGet_Index_Display_1(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
      "theIndexValuesPtr);\n"
      "char *WvGet_Index_Display_1(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
      "theIndexValuesPtr) "
      "{\n\tIndexDataPtr\ttheDataPtr;\n"
      "\n\ttheDataPtr = (IndexDataPtr) WvGetRequestCookie(theTaskDataPtr);\n"
      "\treturn theDataPtr->fIndex_Display_1;\n}\n\n\n"
      "extern Boolean WvGet_on(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
      "theIndexValuesPtr);\n"
      "Boolean WvGet_on(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
      "theIndexValuesPtr) "
      "{\n\tIndexDataPtr\ttheDataPtr;\n"
      "\n\ttheDataPtr = (IndexDataPtr) WvGetRequestCookie(theTaskDataPtr);\n"
      "\treturn theDataPtr->fon;\n}\n\n\n"
      "extern void WvSet_on(void *theTaskDataPtr, Boolean theValue,\n\t\tchar *theNamePtr, "
      "Signed16Ptr "
      "theIndexValuesPtr);\n"
      "void WvSet_on(void *theTaskDataPtr, Boolean theValue,\n\t\tchar *theNamePtr, Signed16Ptr "
      "theIndexValuesPtr) {\n\tIndexDataPtr\ttheDataPtr;\n"
      "\n\ttheDataPtr = (IndexDataPtr) WvGetRequestCookie(theTaskDataPtr);\n"
      "\ttheDataPtr->fon = theValue;\n\treturn;\n}\n\n\n"
      "extern char *WvGet_user(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
      "theIndexValuesPtr);\n"
      "char *WvGet_user(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
      "theIndexValuesPtr) "
      "{\n\tIndexDataPtr\ttheDataPtr;\n"
      "\n\ttheDataPtr = (IndexDataPtr) WvGetRequestCookie(theTaskDataPtr);\n"
      "\treturn theDataPtr->fuser;\n}\n\n\n"
      "extern void WvSet_user(void *theTaskDataPtr, char *theValuePtr,\n\t\tchar *theNamePtr, "
      "Signed16Ptr "
      "theIndexValuesPtr);\n"
      "void WvSet_user(void *theTaskDataPtr, char *theValuePtr,\n\t\tchar *theNamePtr, Signed16Ptr "
      "theIndexValuesPtr) {\n\tIndexDataPtr\ttheDataPtr;\n"
      "\n\ttheDataPtr = (IndexDataPtr) WvGetRequestCookie(theTaskDataPtr);\n"
      "\tWV_MEMCPY(theDataPtr->fuser, theValuePtr, "
      "sizeof(theDataPtr->fuser));\n\treturn;\n}\n\n\n");
}

TEST(StructuredAccessors, RowsAndSelectionsIndexTheirItems) {
  StructuredFixture f;
  f.OpenForm();
  ASSERT_FALSE(Failed(f.Add(eWvItemType_FormTextArea, "notes", kBothLists)));
  ASSERT_FALSE(Failed(f.Add(eWvItemType_FormVarValueSingleSelect, "speed", kBothLists)));
  f.run->dest.destVarFilePtr->Flush();
  f.platform.files["Index_v.c"].clear();
  f.page.access.writeStructuredAccessFlag = true;
  for (int i = 0; i < f.page.access.currentVarNumber; ++i)
    WriteVariableAccessors(*f.run, f.page, f.page.access.varsInfoPtr[i]);
  // The opening of each function body is the same in all three accessors: it declares the data
  // pointer and fetches the structure kept for the request.
  const std::string head =
      "{\n\tIndexDataPtr\ttheDataPtr;\n\n\ttheDataPtr = (IndexDataPtr) "
      "WvGetRequestCookie(theTaskDataPtr);\n";
  // Both get functions are called with item numbers from 0 and return null once the number equals
  // the count, which is how a caller finds the end. The selection is stored counting from 1: with
  // fspeed_selected at 3, item 2 is reported as selected, and with 0 no item is.
  EXPECT_EQ(
      f.VarText(),
      // A text area is read row by row and has no set function.
      "extern char *WvGet_notes(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
      "theIndexValuesPtr, "
      "Unsigned16 theItemNumber);\n"
      "char *WvGet_notes(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
      "theIndexValuesPtr, "
      "Unsigned16 theItemNumber) " +
          head +
          "\tif (theItemNumber == theDataPtr->fnotes_count) { /* more Rows? */\n\t\treturn (char "
          "*) 0;     /* no "
          "*/\n\t}\n\telse {\n\t\treturn theDataPtr->fnotes_data[theItemNumber];\n\t}\n}\n\n\n"
          "extern void *WvGet_speed(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
          "theIndexValuesPtr, "
          "Unsigned8 theItemNumber, \n\t\tBoolean *theOptionSelectedFlag, Unsigned32Ptr "
          "theValuePtr);\n"
          "void *WvGet_speed(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
          "theIndexValuesPtr, "
          "Unsigned8 theItemNumber, \n\t\tBoolean *theOptionSelectedFlag, Unsigned32Ptr "
          "theValuePtr) " +
          head +
          "\tif (theItemNumber == theDataPtr->fspeed_count) { /* more OPTIONs? */\n\t\treturn "
          "(void *) 0;     /* "
          "no */\n\t}\n\telse {\n\t\t*theOptionSelectedFlag = \n\t\t\t\ttheItemNumber + 1 == "
          "theDataPtr->fspeed_selected;\n\t\t*theValuePtr = "
          "theDataPtr->fspeed_value[theItemNumber];\n\t"
          "\treturn (void *) &theDataPtr->fspeed_data[theItemNumber];\n\t}\n}\n\n\n"
          // The selection is stored through its value.
          "extern void WvSet_speed(void *theTaskDataPtr, Unsigned32 theValue,\n\t\tchar "
          "*theNamePtr, Signed16Ptr "
          "theIndexValuesPtr);\n"
          "void WvSet_speed(void *theTaskDataPtr, Unsigned32 theValue,\n\t\tchar *theNamePtr, "
          "Signed16Ptr "
          "theIndexValuesPtr) " +
          head + "\ttheDataPtr->fspeed_value[0] = theValue;\n\treturn;\n}\n\n\n");
}

TEST(StructuredPageEnd, ClosesTheStructureAndWritesTheFetchRoutine) {
  StructuredFixture f;
  ASSERT_FALSE(Failed(f.Add(eWvItemType_DisplayText, "Index_Display_1", kPageList)));
  // A number beside the character array, because the fetch routine clears the two in different
  // ways.
  ASSERT_FALSE(Failed(f.Add(eWvItemType_DisplayText, "count", kPageList,
                            [](TagValues& t) { t.wvTextType = eWvTextType_Signed32; })));
  f.run->dest.destVarFilePtr->Flush();
  f.platform.files["Index_v.c"].clear();
  // Ends the structure that the field lines have been building, then writes the heading and the
  // length constant that the form store routines use for their temporary. It also sets the flag
  // that the other tests set by hand.
  WriteStructuredAccessEnd(*f.run, f.page, f.tag);
  EXPECT_TRUE(f.page.access.writeStructuredAccessFlag);
  EXPECT_EQ(
      f.VarText(),
      "} IndexData, *IndexDataPtr;\n\n\n"
      "\n/* ********************************************"
      "************************* */\n/* *    Structured Access Form Storage routines (to be "
      "fleshed out)    * "
      "*/\n/* ********************************************************************* */\n\n#define "
      "kTheTempStringLength\t20\n\n");
  f.run->dest.destVarFilePtr->Flush();
  f.platform.files["Index_v.c"].clear();
  // Writes the page's fetch routine and then the accessors of its variables, so no separate call
  // to WriteVariableAccessors is needed here.
  WriteStructuredAccessPageRoutines(*f.run, f.page);
  // The page header receives the name of the routine, built from the page name "Index".
  EXPECT_EQ(f.page.header.pageFunctionPtrToken, "WvFetchIndexData");
  const std::string text = f.VarText();
  // Cuts the text after the first closing brace followed by three newlines, which ends the fetch
  // routine; the 4 covers those characters. Text fields are cleared by copying "", a single zero
  // byte, and numbers by assigning 0.
  EXPECT_EQ(text.substr(0, text.find("}\n\n\n") + 4),
            "/* ********************************************************************** */\n"
            "/* *    Structured Access Page Access routine (to be fleshed out)       * */\n"
            "/* ********************************************************************** */\n\n"
            "void WvFetchIndexData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);\n\n"
            "void WvFetchIndexData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr) {\n"
            "\tIndexDataPtr\ttheDataPtr;\n"
            "\n\ttheDataPtr = (IndexDataPtr) WvGetRequestCookie(theTaskDataPtr);\n"
            "\n#if WvStructuredAccessDebug\n\t{\n\t\tUnsigned32\ttheTempSizeof;\n\n"
            "\t\ttheTempSizeof = sizeof(IndexData);\n\t\tif (theTempSizeof > kWvUserDataSize) {\n"
            "\t\t\tWV_PRINTF(\"IndexData (%d bytes) is larger than kWvUserDataSize (%d)!\\n\",\n"
            "\t\t\t\t\tsizeof(IndexData), kWvUserDataSize);\n\t\t\treturn;\n\t\t}\n\t}\n#endif\n\n"
            "\tWV_MEMCPY(theDataPtr->fIndex_Display_1, \"\", sizeof(\"\"));\n\n"
            "\ttheDataPtr->fcount = 0;\n\n"
            "\treturn;\n}\n\n\n");
  EXPECT_NE(text.find("Automatic Structured Access Page and Form routines"), std::string::npos);
  EXPECT_NE(text.find("Signed32 WvGet_count("), std::string::npos);
}

// Two text fields with a checkbox between them show that temporaries are declared once per type
// and reused: "a" and "b" share theTempCharArray. The copies still follow the order of the form.
TEST(StructuredPageEnd, FormStoreRoutineCopiesIntoTemporaries) {
  StructuredFixture f;
  f.OpenForm();
  ASSERT_FALSE(Failed(f.Add(eWvItemType_FormAsciiText, "a", kBothLists)));
  ASSERT_FALSE(Failed(f.Add(eWvItemType_FormCheckbox, "on", kBothLists)));
  ASSERT_FALSE(Failed(f.Add(eWvItemType_FormAsciiText, "b", kBothLists)));
  f.run->dest.destVarFilePtr->Flush();
  f.platform.files["Index_v.c"].clear();
  f.page.access.writeStructuredAccessFlag = true;
  // The base name passed in is wrapped to give the function's name, which is stored in the form
  // for whoever refers to the routine. The length copied is the smaller of field and temporary, so
  // a field of 64 bytes would give 20.
  WriteFormVarStoreFunction(*f.run, f.page, f.page.formsInfo[0], "PgIndex_Form_1");
  EXPECT_EQ(f.page.formsInfo[0].fFunctionPtrToken, "WvStorePgIndex_Form_1_Data");
  EXPECT_EQ(f.VarText(),
            "void WvStorePgIndex_Form_1_Data(void *theTaskDataPtr, \n\t\tSigned16Ptr "
            "theIndexValuesPtr);\n\n"
            "void WvStorePgIndex_Form_1_Data(void *theTaskDataPtr, \n\t\tSigned16Ptr "
            "theIndexValuesPtr) {\n"
            "\tIndexDataPtr\ttheDataPtr;\n"
            "\tBoolean\t\t\ttheTempBoolean;\n"
            "\tchar\t\t\ttheTempCharArray[kTheTempStringLength];\n"
            "\n\ttheDataPtr = (IndexDataPtr) WvGetRequestCookie(theTaskDataPtr);\n"
            "\tWV_MEMCPY(theTempCharArray, theDataPtr->fa,\n"
            "\t\t\tsizeof(theDataPtr->fa) < kTheTempStringLength ? sizeof(theDataPtr->fa) : "
            "kTheTempStringLength);\n"
            "\ttheTempBoolean = theDataPtr->fon;\n"
            "\tWV_MEMCPY(theTempCharArray, theDataPtr->fb,\n"
            "\t\t\tsizeof(theDataPtr->fb) < kTheTempStringLength ? sizeof(theDataPtr->fb) : "
            "kTheTempStringLength);\n"
            "\treturn;\n}\n\n\n");
  // An image map form keeps its own process function.
  f.page.formsInfo[1].fWvDataType = eWvDataTypeMap;
  // This name is already in place before the call, and for a map form it must survive; any other
  // form would have it replaced by a generated WvStore name.
  f.page.formsInfo[1].fFunctionPtrToken = "OnClick";
  WriteFormVarStoreFunction(*f.run, f.page, f.page.formsInfo[1], "PgIndex_Form_2");
  EXPECT_EQ(f.page.formsInfo[1].fFunctionPtrToken, "OnClick");
}

}  // namespace
}  // namespace tagsmith

namespace tagsmith {
namespace {

// Two structured repeat groups open, one inside the other.
void OpenTwoGroups(Page& page) {
  // Each group has a name and a limit. The limit is text pasted into the generated C, so it may be
  // a number such as 8 or a constant such as kLanes.
  page.repeatGroupInfoPtr = {{"Ports", "8", true}, {"Lanes", "kLanes", true}};
  page.currentRepeatGroupIndex = 1;
  page.itemListInfo[0].fItemListType = eItemListType_Page;
  // Entry 0 is the page itself, so group 0 sits at list level 1 and group 1 at level 2. The
  // enclosing groups of a new variable follow from these entries, outermost first.
  page.itemListInfo[1].fRepeatGroupInfoIndex = 0;
  page.itemListInfo[1].fItemListType = eItemListType_RepeatGroupStructured;
  page.itemListInfo[2].fRepeatGroupInfoIndex = 1;
  page.currentItemListIndex = 2;
  // The type of the innermost open list is set here, while its own entry above receives only the
  // group index.
  page.currentItemListType = eItemListType_RepeatGroupStructured;
  page.atTopItemListFlag = false;
}

// Follows one number inside two groups through each stage, since the field's dimensions, the
// accessor's subscripts and the fetch loops must all use the same order of groups.
TEST(StructuredGroups, FieldsAccessorsAndSamplesFollowTheGroups) {
  StructuredFixture f;
  OpenTwoGroups(f.page);
  ASSERT_FALSE(Failed(f.Add(eWvItemType_DisplayText, "speed", kPageList,
                            [](TagValues& t) { t.wvTextType = eWvTextType_Unsigned16; })));
  EXPECT_EQ(f.VarText(), "\tUnsigned16\t\tfspeed[8][kLanes];\n");
  // The deepest nesting seen on the page is recorded, because the fetch routine needs one loop
  // counter for each level.
  EXPECT_EQ(f.page.access.maxPageGroupLevel, 2);

  f.run->dest.destVarFilePtr->Flush();
  f.platform.files["Index_v.c"].clear();
  f.page.access.writeStructuredAccessFlag = true;
  // With groups open, the accessor also asks for the base index, the position of the innermost
  // index. If that is 1, Lanes reads index value 1 and Ports reads index value 0. Outside groups
  // the variable theBaseIndex is not declared at all.
  WriteVariableAccessors(*f.run, f.page, f.page.access.varsInfoPtr[0]);
  // The outermost group's index stands furthest back in the index values.
  EXPECT_EQ(
      f.VarText(),
      "extern Unsigned16 WvGet_speed(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
      "theIndexValuesPtr);\n"
      "Unsigned16 WvGet_speed(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
      "theIndexValuesPtr) {\n"
      "\tIndexDataPtr\ttheDataPtr;\n\tSigned8\t\t\ttheBaseIndex;\n"
      "\n\ttheDataPtr = (IndexDataPtr) WvGetRequestCookie(theTaskDataPtr);\n"
      "\ttheBaseIndex = WvGetQueryIndexLevel(theTaskDataPtr);\n"
      "\treturn theDataPtr->fspeed[*(theIndexValuesPtr + theBaseIndex - 1)][*(theIndexValuesPtr + "
      "theBaseIndex - 0)];\n}\n\n\n");

  // Clears again because the page routines write the accessors themselves, and the text would
  // otherwise hold them twice.
  f.run->dest.destVarFilePtr->Flush();
  f.platform.files["Index_v.c"].clear();
  WriteStructuredAccessPageRoutines(*f.run, f.page);
  const std::string text = f.VarText();
  EXPECT_NE(text.find("\tint\t\t\t\ttheIndex0;\n\tint\t\t\t\ttheIndex1;\n"), std::string::npos);
  EXPECT_NE(text.find("\ttheDataPtr->fPorts = 8;\n\ttheDataPtr->fLanes = kLanes;\n"),
            std::string::npos);
  // The loops nest in the order of the dimensions and use the same limit texts, so every element
  // of fspeed[8][kLanes] is reset.
  EXPECT_NE(text.find("\tfor (theIndex0 = 0; theIndex0 < 8; theIndex0 += 1) {\n"
                      "\t\tfor (theIndex1 = 0; theIndex1 < kLanes; theIndex1 += 1) {\n"
                      "\t\t\ttheDataPtr->fspeed[theIndex0][theIndex1] = 0;\n\t\t}\n\t}\n\n"),
            std::string::npos);
  // Each structured group's limit function ends the file.
  EXPECT_EQ(
      text.substr(text.find("extern void WvRepeatGroup_Ports")),
      "extern void WvRepeatGroup_Ports(void *theTaskDataPtr, Signed16Ptr "
      "theStart,\n\t\tSigned16Ptr "
      "theLimit, Signed16Ptr theIncrement);\n"
      "void WvRepeatGroup_Ports(void *theTaskDataPtr, Signed16Ptr theStart,\n\t\tSigned16Ptr "
      "theLimit, "
      "Signed16Ptr theIncrement) {\n\tIndexDataPtr\ttheDataPtr;\n\n"
      "\ttheDataPtr = (IndexDataPtr) WvGetRequestCookie(theTaskDataPtr);\n"
      "\t*theStart = 1;\n\t*theLimit = theDataPtr->fPorts;\n\t*theIncrement = 1;\n\n"
      "#if WvStructuredAccessDebug\n\tif (theDataPtr->fPorts > 8) {\n\t\t*theLimit = 1;\n"
      "\t\tWV_PRINTF(\"Iteration count (%d) is too high for RepeatGroupStructured (Ports), limit "
      "is 8!\\n\",\n"
      "\t\t\t\ttheDataPtr->fPorts);\n\t}\n#endif\n\n\treturn;\n}\n\n"
      "extern void WvRepeatGroup_Lanes(void *theTaskDataPtr, Signed16Ptr "
      "theStart,\n\t\tSigned16Ptr "
      "theLimit, Signed16Ptr theIncrement);\n"
      "void WvRepeatGroup_Lanes(void *theTaskDataPtr, Signed16Ptr theStart,\n\t\tSigned16Ptr "
      "theLimit, "
      "Signed16Ptr theIncrement) {\n\tIndexDataPtr\ttheDataPtr;\n\n"
      "\ttheDataPtr = (IndexDataPtr) WvGetRequestCookie(theTaskDataPtr);\n"
      "\t*theStart = 1;\n\t*theLimit = theDataPtr->fLanes;\n\t*theIncrement = 1;\n\n"
      "#if WvStructuredAccessDebug\n\tif (theDataPtr->fLanes > kLanes) {\n\t\t*theLimit = 1;\n"
      "\t\tWV_PRINTF(\"Iteration count (%d) is too high for RepeatGroupStructured (Lanes), limit "
      "is "
      "kLanes!\\n\",\n\t\t\t\ttheDataPtr->fLanes);\n\t}\n#endif\n\n\treturn;\n}\n\n");
}

TEST(StructuredGroups, SelectionItemsComeBeforeTheRepetitions) {
  // One layout for a selection list inside groups everywhere: a count and a
  // selection per list, the list's items before the groups' repetitions.
  StructuredFixture f;
  // The groups must be open before the variable is added, because its dimensions are taken from
  // the lists open at that moment.
  OpenTwoGroups(f.page);
  f.OpenForm();
  ASSERT_FALSE(
      Failed(f.Add(eWvItemType_FormVarValueSingleSelect, "speed", kBothLists, [](TagValues& t) {
        t.wvMaxItemsToken = "6";
        t.sizeToken = "10";
      })));
  // The dimensions read items, Ports, Lanes, then characters. The text length has to come last, so
  // that the first three subscripts select one complete string.
  EXPECT_EQ(f.VarText(),
            "\tUnsigned8\t\tfspeed_count;\n\twvOneOfSeveral\tfspeed_selected;\n"
            "\tchar\t\t\tfspeed_data[6][8][kLanes][10];\n"
            "\tUnsigned32\t\tfspeed_value[6][8][kLanes];\n");

  f.run->dest.destVarFilePtr->Flush();
  f.platform.files["Index_v.c"].clear();
  f.page.access.writeStructuredAccessFlag = true;
  // The store function and the page routines go into the same text, so the list below can check
  // all users of the layout together.
  WriteFormVarStoreFunction(*f.run, f.page, f.page.formsInfo[0], "PgIndex_Form_1");
  WriteStructuredAccessPageRoutines(*f.run, f.page);
  const std::string text = f.VarText();
  // Accessors find the repetition through the request's index values, whereas the fetch and store
  // routines use their own loop counters. Only the accessor lines below carry this suffix.
  const std::string groups =
      "[*(theIndexValuesPtr + theBaseIndex - 1)][*(theIndexValuesPtr + "
      "theBaseIndex - 0)]";
  // The element type is spelled out because the list mixes literals with joined strings. The set
  // function writes value slot 0 and the store routine reads that same slot, so the two must
  // change together. Count and selection are reset outside the loop over items, as their shallower
  // indentation shows.
  for (const std::string& line : std::initializer_list<std::string>{
           "\t\t\ttheTempUnsigned32 = theDataPtr->fspeed_value[0][theIndex0][theIndex1];\n",
           "\t\t\ttheDataPtr->fspeed_count = 0;\n",
           "\t\t\t\tWV_MEMCPY(theDataPtr->fspeed_data[theItemIndex][theIndex0][theIndex1], \"\", "
           "sizeof(\"\"));\n",
           "\t\t\t\ttheDataPtr->fspeed_value[theItemIndex][theIndex0][theIndex1] = 0;\n",
           "\t\t\ttheDataPtr->fspeed_selected = 0;\n",
           "\t\t*theValuePtr = theDataPtr->fspeed_value[theItemNumber]" + groups + ";\n",
           "\t\treturn (void *) &theDataPtr->fspeed_data[theItemNumber]" + groups + ";\n",
           "\ttheDataPtr->fspeed_value[0]" + groups + " = theValue;\n",
       }) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  // No subscript may follow these two names anywhere, as they are declared as single fields; an
  // index added in just one writer would produce C that does not compile.
  EXPECT_EQ(text.find("fspeed_count["), std::string::npos);
  EXPECT_EQ(text.find("fspeed_selected["), std::string::npos);
}

}  // namespace
}  // namespace tagsmith
