/*
 * Runs whole comment tags through ProcessComment and checks what they leave behind: the result,
 * the console text, the generated page and variable text, and the fields of the page. The test
 * owns the fixture and passes it to RunTagOn, so it can still look into the context after the
 * call, beyond the copies in Outcome. Each tag gets a fixture of its own, so page flags and item
 * counters start fresh. In the tables an empty message stands for a tag that is accepted.
 */
#include "tags/page_tags.h"

#include <gtest/gtest.h>

#include <string>

#include "tags/comment.h"
#include "tags/tag_test_support.h"

namespace tagsmith {
namespace {

// Runs one comment tag, from just after its "<!--", on a fresh page.
struct Outcome {
  bool failed;
  std::string console;
  std::string pageText;
  // Stays empty unless the run was opened with a variable file.
  std::string varText;
};

// The fixture must be a fresh one, and varFileFlag must be true for tags whose output goes to the
// variable file, since VarText is asked for only then.
Outcome RunTagOn(TagFixture& f, const std::string& source, bool varFileFlag = false) {
  f.Open(source, varFileFlag);
  eTokenCode code = eTokenCode_CommentStart;
  char value = 0;
  const bool failed = Failed(ProcessComment(*f.cx, code, value));
  return {failed, f.Console(), f.PageText(), varFileFlag ? f.VarText() : ""};
}

// A redirect needs a next page and excludes refresh and server push; a refresh page needs a time.
// The time is judged by its text: "0" counts as not given, so it passes with a redirect and fails
// with RefreshPage, while "00" counts as given.
TEST(PageHeader, RedirectionAndRefreshRules) {
  // The common tail of the messages. It begins with the closing quote that each `opening` leaves
  // off.
  const std::string completion = "\" keyword was found for \"<!-- WvPageHeader -->\" tag\n";
  struct Case {
    const char* keywords;
    const char* opening;  // empty: the header is accepted
  } cases[] = {
      {"RedirectPage NextPage=PgHome", ""},
      {"RedirectPage NextPage=PgHome RefreshTime=0", ""},
      {"RedirectPage", "an \"WvRedirectPage\" keyword, but no \"WvNextPage"},
      {"RedirectPage NextPage=PgHome RefreshPage=PgX",
       "an \"WvRedirectPage\" keyword, but an \"WvRefreshPage"},
      {"RedirectPage NextPage=PgHome RefreshTime=5",
       "an \"WvRedirectPage\" keyword, but an \"WvRefreshTime"},
      {"RedirectPage NextPage=PgHome RefreshTime=00",
       "an \"WvRedirectPage\" keyword, but an \"WvRefreshTime"},
      {"RedirectPage NextPage=PgHome ServerPush",
       "an \"WvRedirectPage\" keyword, but an \"WvServerPush"},
      {"RefreshPage=PgX", "an \"WvRefreshPage\" keyword, but no \"WvRefreshTime"},
      {"RefreshPage=PgX RefreshTime=0", "an \"WvRefreshPage\" keyword, but no \"WvRefreshTime"},
      {"RefreshPage=PgX RefreshTime=10", ""},
      {"NextPage=PgHome", "no \"WvRedirectPage\" keyword, but an \"WvNextPage"},
  };
  for (const Case& c : cases) {
    TagFixture f;
    const Outcome o = RunTagOn(f, std::string(" WvPageHeader ") + c.keywords + " -->");
    const std::string opening = c.opening;
    EXPECT_EQ(o.failed, !opening.empty()) << c.keywords;
    EXPECT_EQ(o.console, opening.empty() ? "" : "Error on line 1:  " + opening + completion)
        << c.keywords;
    // The header counts as detected only once its rules have passed, so a refused header leaves
    // the flag off.
    EXPECT_EQ(f.cx->page.header.pageHeaderDetectedFlag, opening.empty()) << c.keywords;
  }
}

TEST(PageHeader, CopiesItsValuesIntoThePage) {
  TagFixture f;
  const Outcome o =
      RunTagOn(f,
               " WvPageHeader ID=PgMain URL=/m.htm Access=Realm2 Access=Realm8 ObjectType=Static"
               " RefreshPage=PgR RefreshTime=7 FunctionPtr=Fn SoftPage Disposition -->");
  ASSERT_FALSE(o.failed) << o.console;
  const Page& page = f.cx->page;
  EXPECT_EQ(page.header.pageIdentifierToken, "PgMain");
  EXPECT_EQ(page.header.pageFullUrlToken, "/m.htm");
  // Realm2 gives 2 and Realm8 gives 128; both are kept, which makes 130.
  EXPECT_EQ(page.header.pageAccess, 2 | 128);
  EXPECT_EQ(page.header.pageObjectType, eWvObjectTypeStatic);
  EXPECT_EQ(page.header.pageRefreshPageToken, "PgR");
  EXPECT_EQ(page.header.pageRefreshTimeToken, "7");
  EXPECT_EQ(page.header.pageFunctionPtrToken, "Fn");
  EXPECT_TRUE(page.header.pageSoftPageFlag);
  EXPECT_TRUE(page.header.pageDispositionFlag);
  EXPECT_FALSE(page.header.pageServerPushFlag);
  // A header without URL keeps the URL made from the file name.
  TagFixture g;
  ASSERT_FALSE(RunTagOn(g, " WvPageHeader -->").failed);
  EXPECT_EQ(g.cx->page.header.pageFullUrlToken, "");
  // The time defaults to the text "0", which is why a written RefreshTime=0 cannot be told from a
  // missing one in the rules above.
  EXPECT_EQ(g.cx->page.header.pageRefreshTimeToken, "0");
}

// Commas, blanks and tabs separate the names, and a run of them counts as one, so ",," adds no
// empty line. A blank line closes the list, even when the value holds nothing but separators.
// Names keep their own brackets or quotes; inside a double quoted value those quotes are written
// with a backslash.
TEST(PageHeader, IncludeLines) {
  struct Case {
    const char* include;
    const char* expected;
  } cases[] = {
      {"\"<a.h>, \\\"b.h\\\"\"", "#include <a.h>\n#include \"b.h\"\n\n"},
      {"'<x.h>\t<y.h>,,<z.h>'", "#include <x.h>\n#include <y.h>\n#include <z.h>\n\n"},
      {"\" , \"", "\n"},
  };
  for (const Case& c : cases) {
    TagFixture f;
    const Outcome o = RunTagOn(f, std::string(" WvPageHeader Include=") + c.include + " -->");
    ASSERT_FALSE(o.failed) << o.console;
    EXPECT_EQ(o.pageText, c.expected) << c.include;
  }
}

// The structure is only opened here, so the variable text ends behind the brace.
TEST(PageHeader, StructuredAccessOpensTheStructureAndStopsStubs) {
  TagFixture f;
  const Outcome o = RunTagOn(f, " WvPageHeader StructuredAccess -->", true);
  ASSERT_FALSE(o.failed) << o.console;
  EXPECT_EQ(o.varText, "typedef struct {\n");
  EXPECT_TRUE(f.cx->page.header.pageStructuredAccessFlag);
  EXPECT_FALSE(f.cx->page.writeStubsFlag);

  TagFixture g;
  const Outcome both = RunTagOn(g, " WvPageHeader StructuredAccess FunctionPtr=Fn -->", true);
  EXPECT_TRUE(both.failed);
  EXPECT_EQ(both.console,
            "Error on line 1:  both \"WvFunctionPtr\" and \"WvStructuredAccess\" keywords detected "
            "in a \"<!-- "
            "WvPageHeader -->\" tag\n");
  // The conflict is found before anything is written or switched: no structure is opened and stubs
  // stay on.
  EXPECT_EQ(both.varText, "");
  EXPECT_TRUE(g.cx->page.writeStubsFlag);
}

// A form element is declared before the check that it stands in a form, so the refused FormSubmit
// case still leaves its extern line in the page text. INDEPENDENT lifts the need for a form.
// Messages say WvUseIdentifier even when the tag was written WvUseId.
TEST(UseIdentifier, MissingKeywordsAndItemTypes) {
  struct Case {
    const char* source;
    const char* console;  // empty: accepted
    const char* pageText;
  } cases[] = {
      {" WvUseIdentifier ItemType=DisplayText -->",
       "Error on line 1:  no \"WvIdentifier\" keyword for \"<!-- WvUseIdentifier -->\" tag\n", ""},
      {" WvUseId Id=X -->",
       "Error on line 1:  no \"WvItemType\" keyword for \"<!-- WvUseIdentifier -->\" tag\n", ""},
      {" WvUseId Id=X ItemType=SnmpDisplay -->",
       "Error on line 1:  an item of type \"SNMPDISPLAY\" cannot be used by identifier in \"<!-- "
       "WvUseIdentifier "
       "-->\" tag\n",
       ""},
      {" WvUseId Id=X ItemType=DZT NoSample -->", "", "extern char X[];\n\n"},
      {" WvUseId Id=X ItemType=FormSubmit -->",
       "Error on line 1:  a form element was detected, but not within a Form\n",
       "extern wvButtonFormItem X;\n\n"},
      {" WvUseId Id=X ItemType=FormSubmit Independent -->", "", "extern wvButtonFormItem X;\n\n"},
  };
  for (const Case& c : cases) {
    TagFixture f;
    const Outcome o = RunTagOn(f, c.source);
    // The std::string makes this compare the text; two const char pointers would be compared by
    // address.
    EXPECT_EQ(o.failed, std::string(c.console) != "") << c.source;
    EXPECT_EQ(o.console, c.console) << c.source;
    EXPECT_EQ(o.pageText, c.pageText) << c.source;
  }
}

// Without TextType the value becomes a quoted character array; with a numeric type it is written
// bare, and a missing GetPtr gives 0. The type is spelled in its own way whatever the source
// wrote, so signed8 becomes Signed8.
TEST(ParseTag, StaticGetTypeDefinesAPageVariable) {
  struct Case {
    const char* keywords;
    const char* definition;
  } cases[] = {
      {"GetPtr=\"hello\"", "static char PgIndex_StaticItem_1[] = \"hello\";\n"},
      {"GetPtr=42 TextType=Unsigned16", "static Unsigned16 PgIndex_StaticItem_1 = 42;\n"},
      {"TextType=signed8", "static Signed8 PgIndex_StaticItem_1 = 0;\n"},
  };
  for (const Case& c : cases) {
    TagFixture f;
    // The variable is defined before the display item that reads it.
    const Outcome o =
        RunTagOn(f, std::string(" WvDisplayText GetType=Static ") + c.keywords + " -->");
    EXPECT_FALSE(o.failed);
    // Only the start is compared, since the display item follows the definition.
    EXPECT_EQ(o.pageText.substr(0, std::string(c.definition).size()), c.definition) << c.keywords;
    // The tag is rewritten to read the new variable directly, so the value that GetPtr gave
    // survives only in the definition.
    EXPECT_EQ(f.cx->tag.wvGetPtrToken, "PgIndex_StaticItem_1");
    EXPECT_EQ(f.cx->tag.getType, eVarWvType_Direct);
    EXPECT_EQ(f.cx->page.staticItemCount, 1);
  }
}

TEST(ProcessComment, SampleRegionsAndModes) {
  // A tag with the sample flag drops the HTML after it, unless NOSAMPLE.
  TagFixture f;
  ASSERT_FALSE(RunTagOn(f, " WvFile FileName=a.gif -->").failed);
  EXPECT_TRUE(f.cx->page.ignoreHtmlFlag);
  TagFixture g;
  ASSERT_FALSE(RunTagOn(g, " WvFile FileName=a.gif NoSample -->").failed);
  EXPECT_FALSE(g.cx->page.ignoreHtmlFlag);
  // Static text below parse level 2 is read raw up to WvEnd.
  TagFixture h;
  ASSERT_FALSE(RunTagOn(h, " WvDzt -->").failed);
  EXPECT_EQ(h.cx->page.currentParseMode, eParseMode_Raw);
  // In raw mode the page looks tags up in the table of raw end tags instead of the normal one.
  EXPECT_EQ(CurrentTagParseInfos(h.cx->page), gRawEndTagParseInfos);
  TagFixture k;
  // Parse=3 is above the limit of 2, so the text after the tag goes on being parsed as HTML.
  ASSERT_FALSE(RunTagOn(k, " WvDzt Parse=3 -->").failed);
  EXPECT_EQ(k.cx->page.currentParseMode, eParseMode_NormalHtml);
  EXPECT_EQ(k.cx->page.wvParseLevel, 3);
}

}  // namespace
}  // namespace tagsmith
