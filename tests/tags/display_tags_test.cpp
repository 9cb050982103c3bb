/*
 * Runs the display tag handlers one at a time against an in-memory platform and compares the C
 * text they generate, character for character. A test fills in keywords, Tag() passes them through
 * the handler and then FinishItem, and the text is read back from the page file, the variables
 * file or the console. Items run through one fixture share its page, so their numbers and list
 * entries continue from one tag to the next. Several tests also look at the page's item list,
 * since an entry can differ from the record written for it.
 */
#include "tags/display_tags.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/platform.h"
#include "tags/page_context.h"

namespace tagsmith {
namespace {

// A page "Index" being converted in memory, with a variables file; Tag()
// runs a display handler as the tag parser does.
struct DisplayFixture {
  // The order of these members matters: they are destroyed in reverse, so the context goes before
  // the dictionary and the run it was built from, and the run before the settings and the
  // platform.
  MemoryPlatform platform;
  Settings settings;
  std::unique_ptr<Run> run;
  UserDictionary userDict;
  std::unique_ptr<PageContext> cx;

  DisplayFixture() {
    run = std::make_unique<Run>(platform, settings);
    // The page name becomes part of the generated names, as in PgIndex_Item_1 and
    // WvGet_Index_Display_1.
    run->source.pageNameBuffer = "Index";
    run->source.sourceFileNameBuffer = "Index.htm";
    run->dest.errFileNameBuffer = "Index.err";
    run->dest.destPageFilePtr =
        std::make_unique<OutputFile>(platform.OpenWrite("Index.c"), "Index.c");
    run->dest.destVarFilePtr =
        std::make_unique<OutputFile>(platform.OpenWrite("Index_v.c"), "Index_v.c");
    cx = std::make_unique<PageContext>(*run, userDict);
    cx->page.writeStubsFlag = true;
    // EXPECT rather than ASSERT, because the ASSERT macros return from the function and cannot be
    // used in a constructor.
    EXPECT_FALSE(Failed(AllocatePageLists(*run, cx->page)));
  }

  // The keywords are set on a fresh tag by `set`; theListFlag is the tag's
  // page-list flag.
  Result Tag(Result (*handler)(PageContext&), eWvItemType type, bool theListFlag,
             void (*set)(TagValues&)) {
    // Clears whatever the previous call left, so a test that adds two items must give each its
    // full set of keywords. As `set` is a plain function pointer, the lambdas passed for it cannot
    // capture anything.
    cx->tag = TagValues{};
    set(cx->tag);
    ItemInfo& entry = cx->page.CurrentEntry();
    // The entry is filled before the handler runs, and from the keywords, so `set` has to come
    // first. These are starting values: a handler may replace the identifier or the type, as the
    // image source and hidden text tests show.
    entry = ItemInfo{cx->tag.wvIdentifierToken, cx->page.currentItemNumber, type};
    // A refused tag never reaches FinishItem, so whatever that does for an item is left out for
    // it.
    if (Failed(handler(*cx))) return Result::Failed;
    return FinishItem(*run, cx->page, cx->tag, theListFlag, true);
  }

  // Both files are flushed first, since output still held in an OutputFile would be missing from
  // the platform's copy. The result is all the text written so far, not just that of the last tag.
  std::string Text(const char* name) {
    run->dest.destPageFilePtr->Flush();
    run->dest.destVarFilePtr->Flush();
    return platform.files[name];
  }
  std::string PageText() { return Text("Index.c"); }
  std::string VarText() { return Text("Index_v.c"); }
  // Error messages are read from the platform's standard output, after a flush for the same reason
  // as in Text().
  std::string Console() {
    run->console.Flush();
    return platform.stdoutText;
  }
};

// Two items cover both ways of naming a record. Without an identifier the name is generated and
// the record is static; with one, the record takes that name and is not static.
TEST(DisplayText, RecordWithItsAccessDeclared) {
  DisplayFixture f;
  ASSERT_FALSE(Failed(f.Tag(ProcessWvDisplayText, eWvItemType_DisplayText, true, [](TagValues& t) {
    t.wvGetPtrToken = "gUptime";
    t.wvTextType = eWvTextType_Unsigned32;
    t.sizeToken = "4";
    // With both sizes given, this one ends up in the record: 8, not 4. The second item gives
    // neither and gets 20.
    t.wvSizeToken = "8";
  })));
  ASSERT_FALSE(Failed(f.Tag(ProcessWvDisplayText, eWvItemType_DisplayText, true, [](TagValues& t) {
    t.wvIdentifierToken = "Custom";
    t.wvGetPtrToken = "unused";
    // For the custom kind no access declaration is written, and the token "unused" appears nowhere
    // in the output.
    t.getType = eVarWvType_Custom;
  })));
  EXPECT_EQ(f.PageText(),
            "extern Unsigned32 gUptime;\n"
            "static wvTextDisplayItem PgIndex_Item_1 = {\n\t&gUptime,\n\teWvVarType_Direct,\n"
            "\teWvTextType_Unsigned32,\n\t8\n};\n\n"
            "wvTextDisplayItem Custom = "
            "{\n\t1,\n\teWvVarType_Custom,\n\teWvTextType_ASCII,\n\t20\n};\n\n");
  // The variables file receives a definition for the first item's variable and nothing for the
  // custom one.
  EXPECT_EQ(f.VarText(), "Unsigned32 gUptime = 0;\n\n");
  EXPECT_EQ(f.cx->page.currentListItemNumber, 2);
}

TEST(DisplayText, NameAddsANamedIndirectItem) {
  DisplayFixture f;
  // A name on a display text item produces a second record that pairs the name with a pointer to
  // the first. That record uses up an item number, so the next tag, which has no name, is numbered
  // 3.
  ASSERT_FALSE(Failed(f.Tag(ProcessWvDisplayText, eWvItemType_DisplayText, true, [](TagValues& t) {
    t.wvGetPtrToken = "GetName";
    t.getType = eVarWvType_Function;
    t.nameToken = "sysName";
  })));
  ASSERT_FALSE(Failed(f.Tag(ProcessWvDisplayText, eWvItemType_DisplayText, true, [](TagValues& t) {
    t.wvGetPtrToken = "GetName";
    t.getType = eVarWvType_Function;
  })));
  // Items 1 and 3 have the same access, type and size, so their records differ in the name alone.
  const std::string record =
      " = {\n\tGetName,\n\teWvVarType_Function,\n\teWvTextType_ASCII,\n\t20\n};\n\n";
  // The named indirect item takes the number after its item's.
  EXPECT_EQ(f.PageText(),
            "extern char *GetName(void);\nstatic wvTextDisplayItem PgIndex_Item_1" + record +
                "extern wvTextDisplayItem PgIndex_Item_1;\n"
                "static wvNamedIndirectItem PgIndex_Item_2 = {\n\t\"sysName\",\n"
                "\t{ eWvItemType_DisplayText, &PgIndex_Item_1 }\n};\n\n"
                "extern char *GetName(void);\nstatic wvTextDisplayItem PgIndex_Item_3" +
                record);
}

// The whole console text is compared, so a second message for the same tag would fail the case
// too. Spellings such as "-- >" in the messages are part of the expected output.
TEST(DisplayText, MissingKeywordsAreRefused) {
  struct Case {
    Result (*handler)(PageContext&);
    void (*set)(TagValues&);
    const char* console;
  };
  const Case cases[] = {
      {ProcessWvDisplayText, [](TagValues&) {},
       "Error on line 1:  no \"WvGetPtr\" keyword for \"<!-- WvDisplayText -->\" tag\n"},
      {ProcessWvNamedDisplayText, [](TagValues&) {},
       "Error on line 1:  no \"Name\" keyword for \"<!-- WvNamedDisplayText -->\" tag\n"},
      {ProcessWvBufferDisplay, [](TagValues& t) { t.wvGetPtrToken = "g"; },
       "Error on line 1:  no \"NAME\" keyword for \"<!-- WvBufferDisplay -->\" tag\n"},
      {ProcessWvBufferDisplay, [](TagValues& t) { t.nameToken = "n"; },
       "Error on line 1:  no \"WvGetPtr\" keyword for \"<!-- WvBufferDisplay -->\" tag\n"},
      {ProcessWvSnmpDisplay, [](TagValues&) {},
       "Error on line 1:  no \"WvOid\" keyword for \"<!-- WvSnmpDisplay -->\" tag\n"},
      {ProcessWvQueryDisplay, [](TagValues&) {},
       "Error on line 1:  no \"WvText\" keyword for \"<!-- WvQueryDisplay -- >\" tag\n"},
      {ProcessWvFullUrl, [](TagValues& t) { t.wvObjectPtrToken = "PgHome"; },
       "Error on line 1:  no \"WvText\" keyword for \"<!-- WvFullUrl -- >\" tag\n"},
      {ProcessWvFullUrl, [](TagValues& t) { t.wvTextToken = "x"; },
       "Error on line 1:  no \"WvObjectPtr\" keyword for \"<!-- WvFullUrl -- >\" tag\n"},
      {ProcessWvImageSource, [](TagValues&) {},
       "Error on line 1:  no \"WvObjectPtr\" keyword for \"<!-- WvImageSource -->\" tag\n"},
      {ProcessWvNamedIndirect, [](TagValues& t) { t.nameToken = "n"; },
       "Error on line 1:  no \"WvIdentifier\" keyword for \"<!-- WvNamedIndirect -->\" tag\n"},
      {ProcessWvNamedIndirect,
       [](TagValues& t) {
         t.nameToken = "n";
         t.wvIdentifierToken = "Id";
       },
       "Error on line 1:  no \"WvItemType\" keyword for \"<!-- WvNamedIndirect -->\" tag\n"},
      {ProcessWvNamedIndirect,
       [](TagValues& t) {
         t.nameToken = "n";
         t.wvIdentifierToken = "Id";
         // The three named indirect cases each give one more keyword and so get one check further:
         // identifier missing, item type missing, then a type that is present but cannot be
         // referred to by name.
         t.wvItemType = eWvItemType_SnmpDisplay;
       },
       "Error on line 1:  items of type \"eWvItemType_SnmpDisplay\" cannot be referred to by name "
       "in \"<!-- "
       "WvNamedIndirect -->\" tag\n"},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps earlier messages out of the console text.
    DisplayFixture f;
    EXPECT_TRUE(Failed(f.Tag(c.handler, eWvItemType_LastItemInList, false, c.set))) << c.console;
    EXPECT_EQ(f.Console(), c.console);
  }
}

TEST(DisplayText, StructuredPageUsesAGeneratedAccessor) {
  DisplayFixture f;
  // On a structured access page the item needs no WvGetPtr keyword: the accessor's name is built
  // from the page name and the item number. The Name keyword is given to show that it adds no
  // named indirect record here.
  f.cx->page.header.pageStructuredAccessFlag = true;
  f.cx->page.writeStubsFlag = false;
  ASSERT_FALSE(Failed(f.Tag(ProcessWvDisplayText, eWvItemType_DisplayText, true, [](TagValues& t) {
    t.nameToken = "ignored";
    t.wvTextType = eWvTextType_Signed16;
  })));
  EXPECT_EQ(f.PageText(),
            "extern Signed16 WvGet_Index_Display_1(void *theTaskDataPtr, char "
            "*theNamePtr,\n\t\tSigned16Ptr "
            "theIndexValuesPtr);\n"
            "static wvTextDisplayItem PgIndex_Item_1 = "
            "{\n\tWvGet_Index_Display_1,\n\teWvVarType_Complex,\n"
            "\teWvTextType_Signed16,\n\t20\n};\n\n");
  // What goes to the variables file is a structure member, not a variable definition, and its name
  // carries the same page name and number as the accessor.
  EXPECT_EQ(f.VarText(), "\tSigned16\t\tfIndex_Display_1;\n");
}

TEST(NamedDisplayText, NameBecomesTheAccessVariable) {
  DisplayFixture f;
  // The variable's name is made from the item's name by replacing what C does not allow in an
  // identifier: the leading digit and the space of "2nd value" become underscores, giving
  // _nd_value. The record keeps the name as it was written.
  ASSERT_FALSE(Failed(f.Tag(ProcessWvNamedDisplayText, eWvItemType_NamedDisplayText, true,
                            [](TagValues& t) { t.wvNameToken = "2nd value"; })));
  EXPECT_EQ(f.PageText(),
            "extern char _nd_value[];\n"
            "static wvNamedTextDisplayItem PgIndex_Item_1 = {\n\t\"2nd value\",\n\t&_nd_value,\n"
            "\teWvVarType_Direct,\n\teWvTextType_ASCII,\n\t20\n};\n\n");
}

// No access kind is set, yet the function is declared with the full parameter list. The record
// holds just the name and the function, without the access kind, type and size that a text item
// has.
TEST(BufferDisplay, AlwaysComplex) {
  DisplayFixture f;
  ASSERT_FALSE(
      Failed(f.Tag(ProcessWvBufferDisplay, eWvItemType_BufferDisplay, true, [](TagValues& t) {
        t.nameToken = "log";
        t.wvGetPtrToken = "GetLog";
      })));
  EXPECT_EQ(f.PageText(),
            "extern Boolean GetLog(void *theTaskDataPtr, char *theNamePtr,\n\t\tSigned16Ptr "
            "theIndexValuesPtr, "
            "char **theBufferPtr, \n\t\tUnsigned32Ptr theLengthPtr);\n"
            "static wvBufferDisplayItem PgIndex_Item_1 = {\n\t\"log\",\n\tGetLog,\n};\n\n");
}

TEST(SnmpDisplay, RecordNamedByTheItem) {
  DisplayFixture f;
  // The dotted identifier is split into its numbers, followed by their count: 1.3.6.1.4 gives five
  // numbers and a 5.
  ASSERT_FALSE(Failed(f.Tag(ProcessWvSnmpDisplay, eWvItemType_SnmpDisplay, true,
                            [](TagValues& t) { t.wvOidToken = "1.3.6.1.4"; })));
  EXPECT_EQ(f.PageText(),
            "static ktSnmpAccessItem PgIndex_Item_1 = {\n\t{ 1, 3, 6, 1, 4 },\n\t5,\n\t-1\n};\n\n");
}

// Both tags are run with the end-of-list type and the list flag off, yet each must appear in the
// page's list under its real type. That type therefore comes from the handler's side, not from the
// arguments.
TEST(HiddenStaticText, TextItemInTheTagsEntry) {
  DisplayFixture f;
  ASSERT_FALSE(Failed(f.Tag(ProcessWvUrlState, eWvItemType_LastItemInList, false, [](TagValues& t) {
    t.wvTextToken = "state";
    t.nameToken = "where";
  })));
  ASSERT_FALSE(
      Failed(f.Tag(ProcessWvIndexDisplay_3, eWvItemType_LastItemInList, false, [](TagValues& t) {
        t.wvTextToken = "i";
        t.wvIdentifierToken = "Index3";
      })));
  EXPECT_EQ(f.PageText(),
            "static char PgIndex_Item_1[] =\n\t\"state\";\n\n"
            "extern char PgIndex_Item_1[];\n"
            "static wvNamedIndirectItem PgIndex_Item_2 = {\n\t\"where\",\n"
            "\t{ eWvItemType_UrlState, &PgIndex_Item_1 }\n};\n\n"
            "char Index3[] =\n\t\"i\";\n\n");
  const Page& page = f.cx->page;
  ASSERT_EQ(page.currentListItemNumber, 2);
  EXPECT_EQ(page.itemListInfo[0].fItemInfoPtr[0].fItemType, eWvItemType_UrlState);
  EXPECT_EQ(page.itemListInfo[0].fItemInfoPtr[1].fItemType, eWvItemType_IndexDisplay_3);
  // Item numbers in the list are one less than in generated names. The text and its named record
  // took PgIndex_Item_1 and PgIndex_Item_2, so the third item has number 2, although it is the
  // second entry.
  EXPECT_EQ(page.itemListInfo[0].fItemInfoPtr[1].fItemNumber, 2);
}

TEST(FullUrl, TextItemAndRecordTakeTwoNumbers) {
  DisplayFixture f;
  // The link text is written first as an item of its own, because the record refers to it by name.
  // It is not static here, unlike the text of a URL state item.
  ASSERT_FALSE(Failed(f.Tag(ProcessWvFullUrl, eWvItemType_FullUrl, true, [](TagValues& t) {
    t.wvTextToken = "Home";
    t.wvObjectPtrToken = "PgHome";
    t.wvUrlScheme = eWvUrlScheme_Https;
    t.wvPortToken = "443";
  })));
  EXPECT_EQ(f.PageText(),
            "char PgIndex_Item_1[] =\n\t\"Home\";\n\n"
            "extern wvObjectDescription PgHome;\n"
            "static wvFullUrlItem PgIndex_Item_2 = {\n\teWvUrlScheme_Https,\n\t443,\n\t&PgHome,\n"
            "\tPgIndex_Item_1,\n};\n\n");
  const Page& page = f.cx->page;
  ASSERT_EQ(page.currentListItemNumber, 1);
  // One entry stands for the two numbers used, and it must point at the record, not the text:
  // number 1 is PgIndex_Item_2.
  EXPECT_EQ(page.itemListInfo[0].fItemInfoPtr[0].fItemNumber, 1);
  EXPECT_EQ(page.currentItemNumber, 2);
}

TEST(ImageSource, EntryNamesTheObject) {
  DisplayFixture f;
  ASSERT_FALSE(Failed(f.Tag(ProcessWvImageSource, eWvItemType_ImageSource, true,
                            [](TagValues& t) { t.wvObjectPtrToken = "PgLogo"; })));
  // An image source has no record of its own. The output is just the declaration of the object,
  // and the list entry refers to that object directly.
  EXPECT_EQ(f.PageText(), "extern wvObjectDescription PgLogo;\n\n");
  EXPECT_EQ(f.cx->page.itemListInfo[0].fItemInfoPtr[0].fIdentifierPtr, "PgLogo");
}

TEST(NamedIndirect, RefersToAnItemDefinedElsewhere) {
  DisplayFixture f;
  ASSERT_FALSE(
      Failed(f.Tag(ProcessWvNamedIndirect, eWvItemType_NamedIndirect, true, [](TagValues& t) {
        t.nameToken = "menu";
        t.wvIdentifierToken = "MainMenu";
        t.wvItemType = eWvItemType_ItemGroup;
      })));
  EXPECT_EQ(f.PageText(),
            "extern wvItem MainMenu[];\n"
            "static wvNamedIndirectItem PgIndex_Item_1 = {\n\t\"menu\",\n\t{ "
            "eWvItemType_ItemGroup, &MainMenu }\n};\n\n");
  // Tag() copied MainMenu into the entry before the handler ran. It must not remain there, or the
  // entry would name the item referred to instead of the record PgIndex_Item_1.
  EXPECT_EQ(f.cx->page.itemListInfo[0].fItemInfoPtr[0].fIdentifierPtr, "");
}

TEST(VariableAccessFile, ItemsAtPageLevelNeedAName) {
  DisplayFixture f;
  f.cx->page.variableAccessStructuresFlag = true;
  f.cx->page.header.pageSoftPageFlag = true;
  // The access keyword is given, so the missing name is what makes the tag fail. The message does
  // not say which tag it was, unlike those in MissingKeywordsAreRefused.
  EXPECT_TRUE(Failed(f.Tag(ProcessWvDisplayText, eWvItemType_DisplayText, true,
                           [](TagValues& t) { t.wvGetPtrToken = "g"; })));
  EXPECT_EQ(f.Console(), "Error on line 1:  no \"NAME\" keyword for tag\n");
}

}  // namespace
}  // namespace tagsmith
