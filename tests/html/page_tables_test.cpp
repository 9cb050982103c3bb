/*
 * Checks the C source text that WritePageTables and WriteFormTables produce for a page: the items
 * array, the optional object extension and the object description. Each test opens a PageFixture,
 * fills in the page or form as the parser would have left it, calls the writer and compares the
 * whole text, including tabs, trailing blanks and empty lines. Some tests also look at what the
 * writers store back, such as default names and URLs, and at the object names collected for the
 * run. Any change to the output format has to be repeated in the expected strings here.
 */
#include "html/page_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "model/page_test_support.h"

namespace tagsmith {
namespace {

// Array of a page without items: just the end marker. The blank lines after it are part of the
// expected text, since the extension or the description follows directly.
constexpr const char* kEmptyItemsArray =
    "\nstatic wvItem PgIndex_Items[] = { \n\t{ eWvItemType_LastItemInList } \n};\n\n\n";

// With nothing set in the page, the writer still produces a complete description from defaults.
// The data type is passed through as given, while the object type comes from the page header.
TEST(PageTables, EmptyPage) {
  struct Case {
    const char* dataType;
    eWvObjectType objectType;
    const char* lastLines;
  } cases[] = {
      {"eWvDataTypeHtml", eWvObjectTypeDynamic, "\teWvDataTypeHtml,\n\teWvObjectTypeDynamic\n};\n"},
      {"eWvDataTypePdf", eWvObjectTypeStatic, "\teWvDataTypePdf,\n\teWvObjectTypeStatic\n};\n"},
  };
  for (const Case& c : cases) {
    PageFixture f;
    f.Open();
    f.page.header.pageObjectType = c.objectType;
    ASSERT_FALSE(Failed(WritePageTables(*f.run, f.page, c.dataType)));
    EXPECT_EQ(f.PageText(), std::string(kEmptyItemsArray) +
                                "wvObjectDescription PgIndex = {\n"
                                "\t\"/Index.htm\",\n"
                                "\tPgIndex_Items,\n"
                                "\t(wvObjectExtensionPtr) 0,\n"
                                "\t(Unsigned32) 0,\n"
                                "\tkWvPageAccess_Unprotected,\n" +
                                c.lastLines);
    // The defaults are also stored back into the header, so that code running later finds the
    // names that were written.
    EXPECT_EQ(f.page.header.pageIdentifierToken, "PgIndex");
    EXPECT_EQ(f.page.header.pageFullUrlToken, "/Index.htm");
  }
}

// The second case differs from the first in its settings alone, so the two expected texts show
// what the lead-in, the cast string and the script flag each add.
TEST(PageTables, PageWithItemsAndHeader) {
  struct Case {
    const char* leadIn;
    bool useJavaScript;
    // Text placed before every item pointer. The (wvItemPtr) and (wvObjectExtensionPtr) casts are
    // a separate matter and come with the lead-in.
    const char* cast;
    const char* expected;
  } cases[] = {
      {"", false, "",
       "\nstatic wvItem PgIndex_Items[] = { \n"
       "\t{ eWvItemType_DataZeroTerminated, &PgIndex_Item_1 }, \n"
       "\t{ eWvItemType_DisplayText, &MyText }, \n"
       "\t{ eWvItemType_FormHeader, &PgIndex_Form_1 }, \n"
       "\t{ eWvItemType_DataZeroTerminated, &PgIndex_Item_5 }, \n"
       "\t{ eWvItemType_LastItemInList } \n};\n\n\n"
       "extern void MyProcess(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);\n"
       "static wvObjectExtension PgIndex_ObjectExtension = {\n"
       "\tMyProcess,\n"
       "\t(wvObjectDescriptionPtr) 0,\n"
       "\t(wvObjectDescriptionPtr) 0,\n"
       "\t0,\n"
       "\tkWvObjFlags_None\n"
       "};\n\n"
       "wvObjectDescription MyPage = {\n"
       "\t\"/index.html\",\n"
       "\tPgIndex_Items,\n"
       "\t&PgIndex_ObjectExtension,\n"
       "\t(Unsigned32) 0,\n"
       "\tkWvPageAccess_Realm1 | kWvPageAccess_Realm2,\n"
       "\teWvDataTypeHtml,\n"
       "\teWvObjectTypeDynamic\n};\n"},
      {"const ", true, "(void *) ",
       "\nstatic const wvItem PgIndex_Items[] = { \n"
       "\t{ eWvItemType_DataZeroTerminated, (void *) &PgIndex_Item_1 }, \n"
       "\t{ eWvItemType_DisplayText, (void *) &MyText }, \n"
       "\t{ eWvItemType_FormHeader, (void *) &PgIndex_Form_1 }, \n"
       "\t{ eWvItemType_DataZeroTerminated, (void *) &PgIndex_Item_5 }, \n"
       "\t{ eWvItemType_LastItemInList } \n};\n\n\n"
       "extern void MyProcess(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);\n"
       "static const wvObjectExtension PgIndex_ObjectExtension = {\n"
       "\tMyProcess,\n"
       "\t(wvObjectDescriptionPtr) 0,\n"
       "\t(wvObjectDescriptionPtr) 0,\n"
       "\t0,\n"
       "\tkWvObjFlags_None,\n"
       "\t(char *) 0\n"
       "};\n\n"
       "const wvObjectDescription MyPage = {\n"
       "\t\"/index.html\",\n"
       "\t(wvItemPtr) PgIndex_Items,\n"
       "\t(wvObjectExtensionPtr) &PgIndex_ObjectExtension,\n"
       "\t(Unsigned32) 0,\n"
       "\tkWvPageAccess_Realm1 | kWvPageAccess_Realm2,\n"
       "\teWvDataTypeHtml,\n"
       "\teWvObjectTypeDynamic\n};\n"},
  };
  for (const Case& c : cases) {
    PageFixture f;
    f.settings.leadInObjectStringPtr = c.leadIn;
    // Adds one more member to the extension, written as a null char pointer because the page has
    // no script.
    f.settings.useJavaScriptFlag = c.useJavaScript;
    f.settings.explicitVoidPointersStringPtr = c.cast;
    f.Open();
    // The page's list as its items filled it.
    std::vector<ItemInfo>& items = f.page.itemListInfo[0].fItemInfoPtr;
    items.resize(5);
    // An entry is name, number and type. Without a name, the number counts from 0 and the written
    // name from 1, so 0 becomes PgIndex_Item_1.
    items[0] = {"", 0, eWvItemType_DataZeroTerminated};
    // A given name wins over the number, so this is written as MyText and not as an item 2.
    items[1] = {"MyText", 1, eWvItemType_DisplayText};
    // For a form header the number is used as it stands: 1 gives PgIndex_Form_1.
    items[2] = {"", 1, eWvItemType_FormHeader};
    items[3] = {"", 4, eWvItemType_DataZeroTerminated};  // item 3 was independent
    // Must not appear in the output. The list has five entries, but the count set below is 4, so
    // the writer has to go by the count and not by the size of the vector.
    items[4] = {"NotFinished", 5, eWvItemType_DisplayText};
    f.page.currentListItemNumber = 4;
    f.page.header.pageHeaderDetectedFlag = true;
    f.page.header.pageFunctionPtrToken = "MyProcess";
    f.page.header.pageRefreshTimeToken = "0";
    // The access value is a set of bits: 3 is 1 + 2, which gives Realm1 and Realm2 joined with a
    // bar.
    f.page.header.pageAccess = 3;
    f.page.header.pageIdentifierToken = "MyPage";
    f.page.header.pageFullUrlToken = "/index.html";
    ASSERT_FALSE(Failed(WritePageTables(*f.run, f.page, "eWvDataTypeHtml")));
    EXPECT_EQ(f.PageText(), c.expected) << c.leadIn;
  }
}

// An extension is written only when some header value needs it. Each case changes the header and
// gives the extension text expected, which is empty if there should be none.
TEST(PageTables, ExtensionFromHeaderValues) {
  struct Case {
    const char* what;
    void (*header)(Page&);
    const char* extension;  // between the items array and the description; empty for none
  } cases[] = {
      {"refresh time 0 alone", [](Page& p) { p.header.pageRefreshTimeToken = "0"; }, ""},
      {"refresh time", [](Page& p) { p.header.pageRefreshTimeToken = "30"; },
       "static wvObjectExtension PgIndex_ObjectExtension = {\n"
       "\t(wvProcessDataFuncPtr) 0,\n"
       "\t(wvObjectDescriptionPtr) 0,\n"
       "\t(wvObjectDescriptionPtr) 0,\n"
       "\t30,\n"
       "\tkWvObjFlags_None\n"
       "};\n\n"},
      {"next and refresh pages, push and disposition",
       [](Page& p) {
         // The externs come out with the refresh page first, but in the structure the next page is
         // first. Mixing up the two orders would swap the pages.
         p.header.pageRefreshTimeToken = "5";
         p.header.pageNextPagePtrToken = "PgNext";
         p.header.pageRefreshPageToken = "PgRefresh";
         p.header.pageDispositionFlag = true;
         p.header.pageServerPushFlag = true;
       },
       "extern wvObjectDescription PgRefresh;\n"
       "extern wvObjectDescription PgNext;\n"
       "static wvObjectExtension PgIndex_ObjectExtension = {\n"
       "\t(wvProcessDataFuncPtr) 0,\n"
       "\t&PgNext,\n"
       "\t&PgRefresh,\n"
       "\t5,\n"
       "\tkWvObjFlag_ServerPush | kWvObjFlag_Disposition\n"
       "};\n\n"},
      {"all flags",
       [](Page& p) {
         p.header.pageRefreshTimeToken = "0";
         // Flags are written in a fixed order, ServerPush, Disposition, DebugFlow, Aggregate,
         // whatever the order in which they were set.
         p.header.pageAggregateFlag = p.header.pageDebugFlowFlag = p.header.pageDispositionFlag =
             p.header.pageServerPushFlag = true;
       },
       "static wvObjectExtension PgIndex_ObjectExtension = {\n"
       "\t(wvProcessDataFuncPtr) 0,\n"
       "\t(wvObjectDescriptionPtr) 0,\n"
       "\t(wvObjectDescriptionPtr) 0,\n"
       "\t0,\n"
       "\tkWvObjFlag_ServerPush | kWvObjFlag_Disposition | kWvObjFlag_DebugFlow | "
       "kWvObjFlag_Aggregate\n"
       "};\n\n"},
  };
  for (const Case& c : cases) {
    PageFixture f;
    f.Open();
    c.header(f.page);
    ASSERT_FALSE(Failed(WritePageTables(*f.run, f.page, "eWvDataTypeHtml")));
    // The description must agree with the extension: a pointer to it if one was written, otherwise
    // null. A reference without the structure would not compile.
    const bool extension = c.extension[0] != '\0';
    EXPECT_EQ(f.PageText(),
              std::string(kEmptyItemsArray) + c.extension +
                  "wvObjectDescription PgIndex = {\n"
                  "\t\"/Index.htm\",\n"
                  "\tPgIndex_Items,\n" +
                  (extension ? "\t&PgIndex_ObjectExtension,\n" : "\t(wvObjectExtensionPtr) 0,\n") +
                  "\t(Unsigned32) 0,\n"
                  "\tkWvPageAccess_Unprotected,\n"
                  "\teWvDataTypeHtml,\n"
                  "\teWvObjectTypeDynamic\n};\n")
        << c.what;
  }
}

// A redirect page gets a description alone, with null items and a data type of
// eWvDataTypePageRedirect in place of the one passed in. The doubled casts come from the lead-in
// cast being put before a null that already has its own.
TEST(PageTables, RedirectPageHasNoItems) {
  PageFixture f;
  f.settings.leadInObjectStringPtr = "const ";
  f.Open();
  f.page.currentListItemNumber = 1;  // a redirect page's items are not listed
  f.page.header.pageRedirectPageFlag = true;
  ASSERT_FALSE(Failed(WritePageTables(*f.run, f.page, "eWvDataTypeHtml")));
  EXPECT_EQ(f.PageText(),
            "const wvObjectDescription PgIndex = {\n"
            "\t\"/Index.htm\",\n"
            "\t(wvItemPtr) (wvItemPtr) 0,\n"
            "\t(wvObjectExtensionPtr) (wvObjectExtensionPtr) 0,\n"
            "\t(Unsigned32) 0,\n"
            "\tkWvPageAccess_Unprotected,\n"
            "\teWvDataTypePageRedirect,\n"
            "\teWvObjectTypeDynamic\n};\n");
}

// A form with no action and no next page gets both by default: a URL built from the page name and
// form number, and the page that contains the form.
TEST(FormTables, DefaultUrlAndNextPage) {
  PageFixture f;
  f.Open();
  FormInfo& form = f.page.formsInfo[0];
  form.fFormItemsPtr.resize(2);
  // Numbers count from 0 as for page items, so 1 is written as PgIndex_Item_2. The submit button
  // has a name, and its number is ignored.
  form.fFormItemsPtr[0] = {"", 1, eWvItemType_FormAsciiText};
  form.fFormItemsPtr[1] = {"MySubmit", 2, eWvItemType_FormSubmit};
  form.fItemsInForm = 2;
  form.fRefreshTimeToken = "0";
  form.fWvDataType = eWvDataTypeForm;
  ASSERT_EQ(WriteFormTables(*f.run, f.page, 0), Result::Ok);
  EXPECT_EQ(f.PageText(),
            "\n\nstatic wvItem PgIndex_Form_1_Items[] = { \n"
            "\t{ eWvItemType_FormAsciiText, &PgIndex_Item_2 }, \n"
            "\t{ eWvItemType_FormSubmit, &MySubmit }, \n"
            "\t{ eWvItemType_LastItemInList } \n};\n\n"
            "static wvObjectExtension PgIndex_Form_1_ObjectExtension = {\n"
            "\t(wvProcessDataFuncPtr) 0,\n"
            "\t&PgIndex,\n"
            "\t(wvObjectDescriptionPtr) 0,\n"
            "\t0,\n"
            "\tkWvObjFlags_None\n"
            "};\n\n"
            "wvObjectDescription PgIndex_Form_1 = {\n"
            "\t\"/Forms/Index_1\",\n"
            "\tPgIndex_Form_1_Items,\n"
            "\t&PgIndex_Form_1_ObjectExtension,\n"
            "\t(Unsigned32) 0,\n"
            "\tkWvPageAccess_Unprotected,\n"
            "\teWvDataTypeForm,\n"
            "\teWvObjectTypeDynamic\n};\n");
  // The form's object name is recorded for the run, which is what the limit on object names is
  // counted against.
  EXPECT_EQ(f.run->collected.objectNames, std::vector<std::string>{"PgIndex_Form_1"});
  // The defaults are stored in the form as well as written, so both must show the same values.
  EXPECT_EQ(form.fActionToken, "/Forms/Index_1");
  EXPECT_EQ(form.fNextPageToken, "PgIndex");
}

TEST(FormTables, GivenValuesWithLeadInAndScripts) {
  PageFixture f;
  f.settings.leadInObjectStringPtr = "const ";
  f.settings.useJavaScriptFlag = true;
  f.Open();
  // The second form of the page: index 1 gives the names with Form_2.
  FormInfo& form = f.page.formsInfo[1];
  form.fFormItemsPtr.resize(1);
  form.fFormItemsPtr[0] = {"MyBox", 6, eWvItemType_FormCheckbox};
  form.fItemsInForm = 1;
  form.fFunctionPtrToken = "MyFormProcess";
  form.fNextPageToken = "PgThanks";
  form.fRefreshPageToken = "PgIndex";
  form.fRefreshTimeToken = "10";
  form.fJavaScriptPtrToken = "MyFormScript";
  // As the script is not from this page, the writer has to declare it with an extern before the
  // extension can use it.
  form.fJavaScriptPtrProvidedFlag = false;  // the script is defined elsewhere
  form.fDirectFlag = true;
  // Bit value 4 stands alone here and gives Realm3, following 1 for Realm1 and 2 for Realm2.
  form.fAccess = 0x04;
  form.fWvDataType = eWvDataTypeFormMultipart;
  form.fActionToken = "/cgi/set";
  ASSERT_EQ(WriteFormTables(*f.run, f.page, 1), Result::Ok);
  EXPECT_EQ(f.PageText(),
            "\n\nstatic const wvItem PgIndex_Form_2_Items[] = { \n"
            "\t{ eWvItemType_FormCheckbox, &MyBox }, \n"
            "\t{ eWvItemType_LastItemInList } \n};\n\n"
            "extern void MyFormProcess(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);\n"
            "extern const wvObjectDescription PgThanks;\n"
            "extern const wvObjectDescription PgIndex;\n"
            "extern char MyFormScript[];\n"
            "static const wvObjectExtension PgIndex_Form_2_ObjectExtension = {\n"
            "\tMyFormProcess,\n"
            "\t(wvObjectDescriptionPtr) &PgThanks,\n"
            "\t(wvObjectDescriptionPtr) &PgIndex,\n"
            "\t10,\n"
            "\tkWvObjFlag_Direct,\n"
            "\t(char *) MyFormScript\n"
            "};\n\n"
            "const wvObjectDescription PgIndex_Form_2 = {\n"
            "\t\"/cgi/set\",\n"
            "\t(wvItemPtr) PgIndex_Form_2_Items,\n"
            "\t(wvObjectExtensionPtr) &PgIndex_Form_2_ObjectExtension,\n"
            "\t(Unsigned32) 0,\n"
            "\tkWvPageAccess_Realm3,\n"
            "\teWvDataTypeFormMultipart,\n"
            "\teWvObjectTypeDynamic\n};\n");

  // A script read from the form tag itself is a text item of this page.
  f.ClearPageText();
  // With the script provided by the page, an extern line would be superfluous, so none may appear.
  form.fJavaScriptPtrProvidedFlag = true;
  // The same form again, as if in a run of its own: one run names it once.
  f.run->collected = RunCollection{};
  ASSERT_EQ(WriteFormTables(*f.run, f.page, 1), Result::Ok);
  EXPECT_EQ(f.PageText().find("extern char"), std::string::npos);
}

TEST(FormTables, FullObjectListFailsTheForm) {
  PageFixture f;
  f.Open();
  // Fills the list up to its limit, so that the form's own name is the first one too many.
  f.run->collected.objectNames.assign(MaxObjectNames(f.run->settings), "PgOther");
  f.page.formsInfo[0].fWvDataType = eWvDataTypeForm;
  EXPECT_EQ(WriteFormTables(*f.run, f.page, 0), Result::Failed);
  // The opening line of the array is already written when the name is refused, so a failed form
  // leaves this partial text behind and nothing after it.
  EXPECT_EQ(f.PageText(), "\n\nstatic wvItem PgIndex_Form_1_Items[] = { \n");
  EXPECT_EQ(f.Console(), "Error on line 1:  too many objects in batch job\n");
}

}  // namespace
}  // namespace tagsmith
