/*
 * Drives the group tags one level below a full conversion: RunTags hands each comment tag of a
 * source string to ProcessComment, and the tests read the outcome from the fixture's console and
 * from the page state in its context. That state, such as the current list, the item counters and
 * the group records, builds up from tag to tag and outlives the run, so a test can inspect it
 * afterwards. Each source therefore gets its own TagFixture. No generated files are compared, only
 * messages, counters, records and declared variables.
 */
#include "tags/group_tags.h"

#include <gtest/gtest.h>

#include <string>

#include "tags/comment.h"
#include "tags/tag_test_support.h"

namespace tagsmith {
namespace {

// Runs the comment tags of `source` in turn, as the page driver does, until
// one fails or the source ends; the text between the tags is left out.
Result RunTags(TagFixture& f, const std::string& source, bool structuredFlag = false,
               int theMultiplier = 1) {
  // Set before the source is opened, while the structured access flag is set on the page after
  // opening; keep this order when adding settings.
  f.settings.bufferSizeMultiplier = theMultiplier;
  f.Open(source, true);
  f.cx->page.header.pageStructuredAccessFlag = structuredFlag;
  for (;;) {
    char value = 0;
    eTokenCode code = f.cx->tokenizer.GetToken(eDetectSet_Html, f.cx->Modes(), value);
    if (code == eTokenCode_EOF) return Result::Ok;
    // Tokens other than a comment start and the end of the source are skipped. The macro returns
    // from RunTags on the first failure, so later tags are not processed and at most one refusal
    // reaches the console.
    if (code == eTokenCode_CommentStart) RETURN_IF_FAILED(ProcessComment(*f.cx, code, value));
  }
}

// The unnamed namespace keeps this apart from the helper of the same name in the form tag tests.
std::string Repeated(const std::string& text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

// Spacing in the quoted tags differs from tag to tag, "-- >" in some and "-->" in others, and is
// compared exactly.
TEST(GroupTags, RefusalsNameTheirTag) {
  struct Case {
    const char* source;
    // Some refusals turn on this flag alone: WvRepeatGroupStructured is refused without structured
    // access, the other repeat groups are refused with it.
    bool structured;
    const char* message;
  } cases[] = {
      {"<!-- WvLastItemInGroup -->", false,
       "not in a group at \"<!-- WvLastItemInGroup -- >\" tag\n"},
      // Closing a group that names its array elsewhere closes nothing.
      {"<!-- WvRepeatGroup WvStart=1 WvLimit=2 WvGroupPtr=Menu --><!-- WvLastItemInGroup -->",
       false, "not in a group at \"<!-- WvLastItemInGroup -- >\" tag\n"},
      {"<!-- WvRepeatGroup WvLimit=3 -->", false,
       "no \"WvStart\" keyword for \"<!-- WvRepeatGroup -- >\" tag\n"},
      {"<!-- WvRepeatGroup WvStart=1 -->", false,
       "no \"WvLimit\" keyword for \"<!-- WvRepeatGroup -- >\" tag\n"},
      {"<!-- WvRepeatGroup WvStart=1 WvLimit=2 -->", true,
       "Structured Access not allowed for \"<!-- WvRepeatGroup -- >\" tag\n"},
      {"<!-- WvRepeatGroupDynamic -->", false,
       "no \"WvFunctionPtr\" keyword for \"<!-- WvRepeatGroupDynamic -->\" tag\n"},
      {"<!-- WvRepeatGroupDynamic WvFunctionPtr=Range -->", true,
       "Structured Access not allowed for \"<!-- WvRepeatGroupDynamic -->\" tag\n"},
      {"<!-- WvRepeatGroupWhile WvId=Rows -->", false,
       "no \"WvFunctionPtr\" keyword for \"<!-- WvRepeatGroupWhile -->\" tag\n"},
      {"<!-- WvRepeatGroupWhile WvFunctionPtr=Next -->", true,
       "Structured Access not allowed for \"<!-- WvRepeatGroupWhile -->\" tag\n"},
      {"<!-- WvRepeatGroupStructured NAME=Rows -->", false,
       "Must be Structured Access for \"<!-- WvRepeatGroupStructured -->\" tag\n"},
      {"<!-- WvRepeatGroupStructured WvMaxItems=4 -->", true,
       "no \"NAME\" keyword for \"<!-- WvRepeatGroupStructured -->\" tag\n"},
      {"<!-- WvDynamicDisplay WvItemCount=2 -->", false,
       "no \"WvGetPtr\" keyword for \"<!-- WvDynamicDisplay -->\" tag\n"},
      {"<!-- WvDynamicDisplay WvGetPtr=gShown -->", false,
       "no \"WvItemCount\" keyword for \"<!-- WvDynamicDisplay -->\" tag\n"},
      // Structured access supplies the value but not the count.
      {"<!-- WvDynamicDisplay -->", true,
       "no \"WvItemCount\" keyword for \"<!-- WvDynamicDisplay -->\" tag\n"},
  };
  for (const Case& c : cases) {
    TagFixture f;
    EXPECT_TRUE(Failed(RunTags(f, c.source, c.structured))) << c.source;
    // The sources contain no newline, so the line in the prefix is 1 for all of them.
    EXPECT_EQ(f.Console(), std::string("Error on line 1:  ") + c.message) << c.source;
  }
}

TEST(GroupTags, ElevenLevelsNest) {
  const std::string open = "<!-- WvItemGroup -->";
  const std::string close = "<!-- WvLastItemInGroup -->";
  {
    TagFixture f;
    // Eleven groups need more than the ten records of one unit, as the next test shows, so a
    // multiplier of 2 keeps that limit from hiding the one for nesting.
    EXPECT_FALSE(Failed(RunTags(f, Repeated(open, 11) + Repeated(close, 11), false, 2)))
        << f.Console();
    // Back at the page's own list, where only the outermost group counts as an item; the ten
    // inside it were entered in the lists of their enclosing groups.
    EXPECT_EQ(f.cx->page.currentItemListIndex, 0);
    EXPECT_EQ(f.cx->page.currentListItemNumber, 1);
  }
  TagFixture f;
  EXPECT_TRUE(Failed(RunTags(f, Repeated(open, 12), false, 2)));
  EXPECT_EQ(f.Console(),
            "Error on line 1:  too many grouping levels at \"<!-- WvItemGroup -- >\" tag\n");
}

TEST(GroupTags, EveryGroupOpenedUsesUpARecord) {
  // Ten groups of every kind, all closed, use up the records of one unit of
  // the multiplier; closing gives none back.
  const std::string ten = Repeated("<!-- WvItemGroup --><!-- WvLastItemInGroup -->", 6) +
                          "<!-- WvDynamicDisplay WvGetPtr=g WvItemCount=1 -->"
                          "<!-- WvLastItemInGroup -->"
                          "<!-- WvRepeatGroup WvStart=1 WvLimit=2 WvGroupPtr=Menu -->"
                          "<!-- WvRepeatGroupWhile WvFunctionPtr=Next WvGroupPtr=Menu -->"
                          "<!-- WvRepeatGroupDynamic WvFunctionPtr=Range WvGroupPtr=Menu -->";
  {
    TagFixture f;
    EXPECT_FALSE(Failed(RunTags(f, ten))) << f.Console();
  }
  {
    TagFixture f;
    // The eleventh group is refused although no group is open at that point, which rules out
    // nesting as the cause.
    EXPECT_TRUE(Failed(RunTags(f, ten + "<!-- WvRepeatGroup WvStart=1 WvLimit=2 -->")));
    EXPECT_EQ(f.Console(),
              "Error on line 1:  too many repeat groups at \"<!-- WvRepeatGroup -- >\" tag\n");
  }
  TagFixture f;
  // The eleventh group fits with two units. It is left open on purpose or not without effect here,
  // because RunTags returns Ok at the end of the source and makes no check for open groups.
  EXPECT_FALSE(Failed(RunTags(f, ten + "<!-- WvItemGroup -->", false, 2))) << f.Console();
}

TEST(GroupTags, FullEnclosingListRefusesTheGroup) {
  // NoSample means that no sample text follows, so the tag can be repeated without an end tag
  // between the copies.
  const std::string item = "<!-- WvDisplayText WvGetPtr=g NoSample -->";
  {
    TagFixture f;
    // The group becomes entry 99 of the page's list and still fits; with 99 items before it, as
    // below, it would be entry 100 and is refused.
    EXPECT_FALSE(Failed(RunTags(f, Repeated(item, 98) + "<!-- WvItemGroup -->"))) << f.Console();
  }
  TagFixture f;
  EXPECT_TRUE(Failed(RunTags(f, Repeated(item, 99) + "<!-- WvItemGroup -->")));
  EXPECT_EQ(f.Console(),
            "Error on line 1:  too many items on the page or in a group -- try increasing the "
            "buffer size multiplier (\"BufferSizeMultiplier\")\n"
            " \"<!-- WvItemGroup -- >\" tag\n");
}

TEST(GroupTags, IndependentGroups) {
  // A group with a body keeps out of its list; one that names its array
  // elsewhere is counted in it after its own tag, like any other item.
  struct Case {
    // Expected values for two separate counters: pageEntries for the entries in the page's list,
    // pageItems for the items numbered on the page. The group with a body gives 0 and 1, so it
    // uses an item number without taking an entry.
    const char* source;
    int pageEntries;
    int pageItems;
  } cases[] = {
      {"<!-- WvItemGroup WvId=Spare WvIndependent --><!-- WvLastItemInGroup -->", 0, 1},
      {"<!-- WvRepeatGroup WvId=Again WvStart=1 WvLimit=2 WvGroupPtr=Spare WvIndependent -->", 1,
       1},
  };
  for (const Case& c : cases) {
    TagFixture f;
    ASSERT_FALSE(Failed(RunTags(f, c.source))) << f.Console();
    EXPECT_EQ(f.cx->page.currentListItemNumber, c.pageEntries) << c.source;
    EXPECT_EQ(f.cx->page.currentItemNumber, c.pageItems) << c.source;
    // Holds for both cases: the first returns to the page's list on closing its body, the second
    // has no body to enter.
    EXPECT_TRUE(f.cx->page.atTopItemListFlag) << c.source;
  }
}

// The name "2 rows" cannot be a C name. The leading digit and the space each become an underscore,
// giving "__rows", and this form is used in the variable, the record and the function name alike.
TEST(GroupTags, StructuredGroupNameBecomesACName) {
  TagFixture f;
  ASSERT_FALSE(
      Failed(RunTags(f, "<!-- WvRepeatGroupStructured NAME=\"2 rows\" WvMaxItems=8 -->", true)))
      << f.Console();
  // An "f" in front of "__rows" gives the variable its name.
  EXPECT_EQ(f.VarText(), "\tSigned16\t\tf__rows;\n");
  // The first group of the page takes record 0.
  const RepeatGroupInfo& record = f.cx->page.repeatGroupInfoPtr.at(0);
  EXPECT_EQ(record.fSavedNameToken, "__rows");
  EXPECT_EQ(record.fMaxItemsToken, "8");
  EXPECT_TRUE(record.fRepeatGroupStructuredFlag);
  // The group is still open, so the current list is its own. The prefix ends in an underscore,
  // which together with the two of the name makes three.
  EXPECT_EQ(f.cx->page.CurrentItemList().fSavedItems.fFunctionPtrToken, "WvRepeatGroup___rows");
}

}  // namespace
}  // namespace tagsmith
