/*
 * Checks the head that StartItem writes for an item's declaration, the way FinishItem closes and
 * counts the item, and the identifiers made for items, forms and variables. Most tests take a
 * fresh PageFixture, change its settings before Open builds the Run, set the page's flags and
 * counters by hand, and call one function. The result is then read from the page file's text, the
 * console text, or the fields left in the page and tag. The last test needs no fixture: it holds
 * the table of item type names against the range of type codes.
 */
#include "model/items.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/page.h"
#include "model/page_test_support.h"

namespace tagsmith {
namespace {

// A default name is numbered one above the page's counter, so itemNumber 3 gives PgIndex_Item_4.
// On an ordinary page a default name makes the item static and a given name leaves it visible
// unless static is forced. A soft page turns this round at the top level, where the item stays
// visible even when static is forced, while a default-named item in a group is static.
TEST(StartItem, HeadsByStorageClassAndName) {
  struct Case {
    const char* what;
    bool softPage;
    int level;
    const char* identifier;
    bool forceStatic;
    const char* leadIn;
    bool array;
    int itemNumber;
    const char* expected;
  } cases[] = {
      {"default name is static", false, 0, "", false, "", false, 3,
       "static wvTextDisplayItem PgIndex_Item_4 ="},
      {"named item is visible", false, 0, "MyText", false, "", false, 3,
       "wvTextDisplayItem MyText ="},
      {"forced static", false, 0, "MyText", true, "", false, 3,
       "static wvTextDisplayItem MyText ="},
      {"named in a group", false, 1, "MyText", false, "", false, 0, "wvTextDisplayItem MyText ="},
      {"soft page top level", true, 0, "", false, "", false, 0,
       "wvTextDisplayItem PgIndex_Item_1 ="},
      {"soft page forced", true, 0, "PgIndex_Item_1", true, "", false, 0,
       "wvTextDisplayItem PgIndex_Item_1 ="},
      {"soft page group", true, 1, "", false, "", false, 0,
       "static wvTextDisplayItem PgIndex_Item_1 ="},
      {"lead-in and array", false, 0, "", false, "const ", true, 9,
       "static const wvTextDisplayItem PgIndex_Item_10[] ="},
  };
  // StartItem appends to the page file and changes the page's flags, so each case gets a fixture
  // of its own.
  for (const Case& c : cases) {
    PageFixture f;
    f.settings.leadInObjectStringPtr = c.leadIn;
    // The size is unlike the other numbers in the case, so finding 321 in charsAvailableInItem
    // below shows that it came from this setting.
    f.settings.maxBytesInItem = 321;
    f.Open();
    f.page.header.pageSoftPageFlag = c.softPage;
    f.page.currentItemListIndex = c.level;
    // The flag and the list index describe the same thing and have to agree: index 0 is the top
    // level, a higher one is a group.
    f.page.atTopItemListFlag = c.level == 0;
    f.page.forceStaticFlag = c.forceStatic;
    f.page.currentItemNumber = c.itemNumber;
    StartItem(*f.run, f.page, f.tag, "wvTextDisplayItem", c.identifier, c.array);
    EXPECT_EQ(f.PageText(), c.expected) << c.what;
    EXPECT_TRUE(f.page.inItemFlag) << c.what;
    EXPECT_TRUE(f.page.firstLineFlag) << c.what;
    EXPECT_EQ(f.page.charsAvailableInItem, 321) << c.what;
  }
}

// Each text of the head ends at a zero character, as printf writes it; a
// long page name and lead-in fit in the room taken for the head.
TEST(StartItem, TextsEndAtAZeroCharacter) {
  using namespace std::string_literals;
  PageFixture f;
  // The s suffix keeps the zero and the characters behind it in the string. A plain literal would
  // be cut at the zero on conversion, and the case would test nothing.
  f.settings.leadInObjectStringPtr = "const\0 skipped"s;
  f.Open();
  f.run->source.pageNameBuffer = std::string(300, 'P') + "\0Tail"s;
  StartItem(*f.run, f.page, f.tag, "char\0skipped"s, "", true);
  // The blank after "const" lies behind the zero, so the lead-in and the type meet as "constchar".
  EXPECT_EQ(f.PageText(), "static constchar Pg" + std::string(300, 'P') + "_Item_1[] =");

  f.ClearPageText();
  StartItem(*f.run, f.page, f.tag, std::string(200, 'T'), "Name\0skipped"s, false);
  EXPECT_EQ(f.PageText(), "const" + std::string(200, 'T') + " Name =");
}

TEST(StartItem, ScriptTextNamesTheElementScriptUnlessGiven) {
  PageFixture f;
  f.Open();
  f.page.parsingJavaScript = true;
  StartItem(*f.run, f.page, f.tag, "char", "", true);
  // The counter is still 0, so the script token takes the default name of the first item.
  EXPECT_EQ(f.tag.wvJavaScriptPtrToken, "PgIndex_Item_1");

  // A token that is already set wins over the item's own name, here "Other".
  f.tag.wvJavaScriptPtrToken = "MyScript";
  StartItem(*f.run, f.page, f.tag, "char", "Other", true);
  EXPECT_EQ(f.tag.wvJavaScriptPtrToken, "MyScript");

  f.page.parsingJavaScript = false;
  // Emptied first, so that a name written while no script is being parsed would show.
  f.tag.wvJavaScriptPtrToken.clear();
  StartItem(*f.run, f.page, f.tag, "char", "", true);
  EXPECT_EQ(f.tag.wvJavaScriptPtrToken, "");
}

TEST(FinishItem, CountsItemsAndClosesTheItem) {
  PageFixture f;
  f.Open();
  f.page.inItemFlag = true;
  f.tag.nameToken = "user";
  // Only a call with both flags true counts the item; the calls further down pass one of them as
  // false and leave both counters alone.
  ASSERT_EQ(FinishItem(*f.run, f.page, f.tag, true, true), Result::Ok);
  EXPECT_EQ(f.page.currentItemNumber, 1);
  EXPECT_EQ(f.page.currentListItemNumber, 1);
  EXPECT_FALSE(f.page.inItemFlag);
  EXPECT_EQ(f.tag.nameToken, "");

  // An independent item takes a page-wide number but no place in the list.
  f.tag.wvIndependentFlag = true;
  ASSERT_EQ(FinishItem(*f.run, f.page, f.tag, true, true), Result::Ok);
  EXPECT_EQ(f.page.currentItemNumber, 2);
  EXPECT_EQ(f.page.currentListItemNumber, 1);
  f.tag.wvIndependentFlag = false;

  // Counted earlier, or to be counted by its text: nothing changes but the item closes.
  f.page.inItemFlag = true;
  ASSERT_EQ(FinishItem(*f.run, f.page, f.tag, false, true), Result::Ok);
  ASSERT_EQ(FinishItem(*f.run, f.page, f.tag, true, false), Result::Ok);
  EXPECT_EQ(f.page.currentItemNumber, 2);
  EXPECT_EQ(f.page.currentListItemNumber, 1);
  // The flag follows the latest call: (true, false) leaves it off, and (false, true) below turns
  // it on again.
  EXPECT_FALSE(f.page.allowMultipleNtcLinesFlag);
  EXPECT_FALSE(f.page.inItemFlag);
  ASSERT_EQ(FinishItem(*f.run, f.page, f.tag, false, true), Result::Ok);
  EXPECT_TRUE(f.page.allowMultipleNtcLinesFlag);
  EXPECT_EQ(f.Console(), "");
}

// With multiplier 1 the list has 100 places: 99 items finish and the 100th is refused. Multiplier
// 2 moves the limit to 199 finished items.
TEST(FinishItem, FullListIsRefusedByMultiplier) {
  for (int multiplier : {1, 2}) {
    PageFixture f;
    f.settings.bufferSizeMultiplier = multiplier;
    f.Open();
    const int capacity = 100 * multiplier;
    for (int i = 1; i < capacity; ++i) {
      f.page.CurrentEntry().fItemNumber = f.page.currentItemNumber;  // the last place must exist
      ASSERT_EQ(FinishItem(*f.run, f.page, f.tag, true, true), Result::Ok) << "item " << i;
    }
    // Writes to the place of the item about to be refused, index 99 for multiplier 1, which must
    // still lie inside the list.
    f.page.CurrentEntry().fItemNumber = f.page.currentItemNumber;
    EXPECT_EQ(FinishItem(*f.run, f.page, f.tag, true, true), Result::Failed);
    EXPECT_EQ(f.Console(),
              "Error on line 1:  too many items on the page or in a group -- try increasing the "
              "buffer size "
              "multiplier (\"BufferSizeMultiplier\")\n");
    EXPECT_EQ(f.platform.files.count("Index.err"), 1u);
  }
}

// The number is used as given, so adding one to the zero-based counter is left to the caller.
TEST(DefaultNames, ItemsAndForms) {
  PageFixture f;
  f.Open();
  EXPECT_EQ(BuildDefaultItemIdentifier(*f.run, 12), "PgIndex_Item_12");
  EXPECT_EQ(CreateFormObjectIdentifier(*f.run, 1), "PgIndex_Form_1");
}

// Each byte that cannot stand at its place in a C identifier becomes one underscore. A leading
// digit is such a byte, and the two UTF-8 bytes of an accented letter give two underscores. Names
// are cut at 234 characters, and a C keyword gets an underscore at its end.
TEST(CreateVariableName, MakesIdentifiers) {
  struct Case {
    std::string name;
    std::string expected;
  } cases[] = {
      {"user", "user"},
      {"User_2", "User_2"},
      {"1st", "_st"},
      {"_x", "_x"},
      {"a.b-c d", "a_b_c_d"},
      {"caf\xc3\xa9", "caf__"},
      {std::string(300, 'n'), std::string(234, 'n')},
      // A keyword, as such or once its characters are replaced, names nothing.
      {"for", "for_"},
      {"int", "int_"},
      {"_Bool", "_Bool_"},
      {"go-to", "go_to"},
      {"for_", "for_"},
  };
  for (const Case& c : cases) {
    PageFixture f;
    f.Open();
    // Starts with other text, to show that the result replaces the variable's value and is not
    // appended to it.
    std::string variable = "old";
    EXPECT_EQ(CreateVariableName(*f.run, c.name, variable), Result::Ok) << c.name;
    EXPECT_EQ(variable, c.expected) << c.name;
  }
}

TEST(CreateVariableName, EmptyNameFails) {
  PageFixture f;
  f.Open();
  f.run->source.sourceLineNumber = 7;
  std::string variable;
  EXPECT_EQ(CreateVariableName(*f.run, "", variable), Result::Failed);
  EXPECT_EQ(f.Console(), "Error on line 7:  cannot create a name from \"\"\n");
}

TEST(ItemTypeNames, OneNameForEveryWrittenType) {
  std::set<int> codes;
  std::set<std::string> names;
  // The table has no length of its own; an entry with a null string ends it.
  for (const OneOfEntry* e = kWvItemTypeWriteOneList; e->fStringPtr != nullptr; ++e) {
    EXPECT_TRUE(codes.insert(e->fCode).second) << e->fStringPtr;
    EXPECT_TRUE(names.insert(e->fStringPtr).second) << e->fStringPtr;
    // Searching backwards from position 0 can match only at the start, so this is a test of the
    // prefix.
    EXPECT_EQ(std::string(e->fStringPtr).rfind("eWvItemType_", 0), 0u) << e->fStringPtr;
  }
  EXPECT_EQ(codes.size(), 60u);
  // Goes through the codes from the other side, so a type that lacks a name is found too. The two
  // list-end codes must have none.
  for (int type = 0; type < kWvItemTypeCount; ++type) {
    bool written = type != eWvItemType_LastItemInList && type != eWvItemType_EndOfList;
    EXPECT_EQ(codes.count(type), written ? 1u : 0u) << type;
  }
}

}  // namespace
}  // namespace tagsmith
