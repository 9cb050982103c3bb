/*
 * Walks the static tables of tags, keywords and enumerated values and checks their form; no tag is
 * parsed here. The tables end with an entry whose name or pointer is null, and the walks depend on
 * that end. Records() and Names() turn a tag table into a list and a set, and CheckKeywordList()
 * goes through the keywords of one tag. The expected counts are written out, so adding or removing
 * a tag means changing them here as well.
 */
#include "tags/vocabulary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/text.h"

namespace tagsmith {
namespace {

std::vector<const TagParseInfo*> Records(const TagParseInfo* table) {
  std::vector<const TagParseInfo*> records;
  for (; table->fCommentStringPtr != nullptr; ++table) records.push_back(table);
  return records;
}

// A set drops repeated names, so a size below that of Records() shows that a name stands twice in
// the table.
std::set<std::string> Names(const TagParseInfo* table) {
  std::set<std::string> names;
  for (const TagParseInfo* record : Records(table)) names.insert(record->fCommentStringPtr);
  return names;
}

// Each keyword fills exactly one keyword value, of its own kind.
void CheckKeywordList(const KeywordInfo* list, const std::string& where) {
  std::set<std::string> names;
  for (; list->fKeywordNamePtr != nullptr; ++list) {
    const std::string name = list->fKeywordNamePtr;
    const std::string what = where + " " + name;
    EXPECT_TRUE(names.insert(name).second) << what << " twice";
    EXPECT_EQ(name, UpperCased(name)) << what;
    // Each comparison counts as 0 or 1, so bound is the number of targets set for the keyword. The
    // switch then checks that the one target is of the right sort.
    const int bound = (list->fTokenPtr != nullptr) + (list->fFlagPtr != nullptr) +
                      (list->fEnumItemPtr != nullptr) + (list->fPointsPtr != nullptr);
    EXPECT_EQ(bound, 1) << what;
    switch (list->fKeywordType) {
      case eKeywordType_String:
      case eKeywordType_Number: EXPECT_NE(list->fTokenPtr, nullptr) << what; break;
      case eKeywordType_Flag: EXPECT_NE(list->fFlagPtr, nullptr) << what; break;
      case eKeywordType_Enum: EXPECT_NE(list->fEnumItemPtr, nullptr) << what; break;
      case eKeywordType_Coord1:
      case eKeywordType_Coord2:
      case eKeywordType_CoordN: EXPECT_NE(list->fPointsPtr, nullptr) << what; break;
      // Catches a named keyword marked as the end of the tag as well.
      default: ADD_FAILURE() << what << " has a kind no reader reads";
    }
  }
  // The loop leaves list at the record without a name, whose kind must mark the end.
  EXPECT_EQ(list->fKeywordType, eKeywordType_EndOfTag) << where;
}

TEST(Vocabulary, EveryTableNamesItsTagsOnceWithHandlersAndBoundKeywords) {
  struct Table {
    const char* name;
    const TagParseInfo* records;
    std::size_t count;
  } tables[] = {
      {"normal", gNormalTagParseInfos, 56},
      {"variable access", gVariableAccessTagParseInfos, 47},
      {"single select", gSingleSelectTagParseInfos, 2},
      {"single select sample", gSingleSelectSampleTagParseInfos, 3},
      {"multi select", gMultiSelectTagParseInfos, 2},
      {"multi select sample", gMultiSelectSampleTagParseInfos, 3},
      {"image map", gFormImageMapTagParseInfos, 4},
      {"image map sample", gFormImageMapSampleTagParseInfos, 5},
      {"raw", gRawEndTagParseInfos, 1},
  };
  std::set<std::string> all;
  for (const Table& table : tables) {
    const std::vector<const TagParseInfo*> records = Records(table.records);
    EXPECT_EQ(records.size(), table.count) << table.name;
    EXPECT_EQ(Names(table.records).size(), records.size()) << table.name << ": a name stands twice";
    for (const TagParseInfo* record : records) {
      const std::string name = record->fCommentStringPtr;
      all.insert(name);
      EXPECT_EQ(name, UpperCased(name));
      // Static text tags alone have no handler.
      const bool staticText = (record->fTagFlags & eTagFlags_StaticText) != 0;
      // Checked both ways: a static text tag must have no handler, and another tag must have one.
      EXPECT_EQ(record->fProcessFunc == nullptr, staticText) << name;
      // Has to stop the test, since CheckKeywordList() reads through this pointer.
      ASSERT_NE(record->fKeywordInfoPtr, nullptr) << name;
      CheckKeywordList(record->fKeywordInfoPtr, name);
    }
  }
  // The nine tables hold 123 records in all, but names recur from table to table; 63 is the number
  // of different ones.
  EXPECT_EQ(all.size(), 63u);
}

TEST(Vocabulary, VariableAccessFilesKnowTheNormalTagsButThePageOnes) {
  std::set<std::string> expected = Names(gNormalTagParseInfos);
  for (const char* name :
       {"WVENDFORM", "WVFILE", "WVFORMHEADER", "WVFORMITEM", "WVHDZT", "WVHIDDENDATAZEROTERMINATED",
        "WVNAMEDINDIRECT", "WVPAGEHEADER", "WVSAMPLE"}) {
    // erase() returns 0 for an unknown name, so this list can't keep a tag that has left the
    // normal table. Taking 9 names from 56 leaves the 47 that the variable access table must have.
    EXPECT_EQ(expected.erase(name), 1u) << name;
  }
  EXPECT_EQ(Names(gVariableAccessTagParseInfos), expected);
}

TEST(Vocabulary, OutOfContextSearchCoversEveryTag) {
  std::set<std::string> found;
  for (const TagParseInfo* const* table = gTagParseInfoPtrs; *table != nullptr; ++table) {
    const std::set<std::string> names = Names(*table);
    found.insert(names.begin(), names.end());
  }
  // The same number as in the test of all tables; only the count is compared here, not the names.
  EXPECT_EQ(found.size(), 63u);
}

TEST(Vocabulary, HtmlFormTagsAndUniversalKeywords) {
  for (const TagParseInfo* record :
       {&gHtmlFormStartTagParseInfo, &gHtmlFormInputTagParseInfo, &gHtmlFormSelectTagParseInfo,
        &gHtmlFormTextAreaTagParseInfo, &gHtmlSelectOptionTagParseInfo}) {
    // Empty and not null, as a null name is what ends a table.
    EXPECT_STREQ(record->fCommentStringPtr, "");
    EXPECT_NE(record->fProcessFunc, nullptr);
    EXPECT_EQ(record->fTagFlags & eTagFlags_WvComment, 0);
    CheckKeywordList(record->fKeywordInfoPtr, "HTML form tag");
  }
  for (const KeywordInfo* universal : {&gNoSampleKeywordInfo, &gWvNoSampleKeywordInfo,
                                       &gIndependentKeywordInfo, &gWvIndependentKeywordInfo}) {
    EXPECT_EQ(universal->fKeywordType, eKeywordType_Flag);
    EXPECT_NE(universal->fFlagPtr, nullptr);
  }
}

TEST(Vocabulary, EnumeratedValuesAreUpperCaseAndUnique) {
  for (const EnumItem* item :
       {&gWvTextEnumItem, &gGetTypeEnumItem, &gGetNullTypeEnumItem, &gSetTypeEnumItem,
        &gWvObjectEnumItem, &gWvAccessEnumItem, &gWvUrlSchemeEnumItem, &gTypeEnumItem,
        &gMethodEnumItem, &gEnctypeEnumItem, &gWvItemTypeEnumItem}) {
    // Made anew for each enumeration, so two enumerations may share a spelling.
    std::set<std::string> names;
    for (const EnumInfoItem* value = item->fEnumInfoItemPtr; value->fEnumStringPtr != nullptr;
         ++value) {
      EXPECT_TRUE(names.insert(value->fEnumStringPtr).second) << value->fEnumStringPtr;
      EXPECT_EQ(std::string(value->fEnumStringPtr), UpperCased(value->fEnumStringPtr));
    }
    EXPECT_FALSE(names.empty());
  }
  std::size_t itemTypes = 0;
  for (const EnumInfoItem* value = gWvItemTypeEnumItem.fEnumInfoItemPtr; value->fEnumStringPtr;
       ++value)
    ++itemTypes;
  EXPECT_EQ(itemTypes, 61u);  // every written item type, and DZT
}

}  // namespace
}  // namespace tagsmith
