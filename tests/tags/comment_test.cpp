/*
 * Checks two parts of tag parsing: which tag table is in force for a page, and what a tag's values
 * hold after a reset. The table depends on three page fields, and the cases show which field wins
 * when several are set. The reset is compared first with literal defaults, then, after the values
 * have been overwritten, with a newly made TagValues.
 */
#include "tags/comment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace tagsmith {
namespace {

// Dropping sample text outranks the file kind: with both flags set in normal HTML, the plain table
// is expected. Multiple select mode keeps its own table in a variable access file.
TEST(CurrentTagParseInfos, TableByModeSampleAndFileKind) {
  struct Case {
    eParseMode mode;
    bool sample;
    bool variableAccess;
    const TagParseInfo* expected;
  } cases[] = {
      {eParseMode_NormalHtml, false, false, gNormalTagParseInfos},
      {eParseMode_HtmlComment, false, false, gNormalTagParseInfos},
      {eParseMode_TextArea, false, false, gNormalTagParseInfos},
      {eParseMode_NormalHtml, false, true, gVariableAccessTagParseInfos},
      {eParseMode_TextArea, false, true, gVariableAccessTagParseInfos},
      {eParseMode_ImageMap, false, false, gFormImageMapTagParseInfos},
      {eParseMode_SingleSelect, false, false, gSingleSelectTagParseInfos},
      {eParseMode_MultiSelect, false, true, gMultiSelectTagParseInfos},
      {eParseMode_Raw, false, false, gRawEndTagParseInfos},
      // While sample text is dropped, every page tag ends it.
      {eParseMode_NormalHtml, true, true, gNormalTagParseInfos},
      {eParseMode_Raw, true, false, gNormalTagParseInfos},
      {eParseMode_SingleSelect, true, false, gSingleSelectSampleTagParseInfos},
      {eParseMode_MultiSelect, true, false, gMultiSelectSampleTagParseInfos},
      {eParseMode_ImageMap, true, false, gFormImageMapSampleTagParseInfos},
  };
  for (const Case& c : cases) {
    Page page;
    page.currentParseMode = c.mode;
    page.ignoreHtmlFlag = c.sample;
    page.variableAccessStructuresFlag = c.variableAccess;
    // Compares addresses, so a different table with equal contents would not pass.
    EXPECT_EQ(CurrentTagParseInfos(page), c.expected)
        << c.mode << " " << c.sample << " " << c.variableAccess;
  }
}

TEST(ResetKeywordValues, EveryTagStartsFromTheDefaults) {
  TagValues tag;
  tag.colsToken = "80";
  tag.wvAccess = 7;
  tag.wvTrimLeadingFlag = true;
  tag.wvPoints[3].fX = 5;
  ResetKeywordValues(tag);
  EXPECT_EQ(tag.colsToken, "40");
  EXPECT_EQ(tag.rowsToken, "1");
  EXPECT_EQ(tag.sizeToken, "20");
  EXPECT_EQ(tag.wvAccess, 0);
  EXPECT_EQ(tag.enctype, eWvDataTypeForm);
  EXPECT_EQ(tag.method, eWvMethod_Post);
  EXPECT_EQ(tag.wvObjectType, eWvObjectTypeDynamic);
  EXPECT_EQ(tag.wvParseLevelToken, "1");
  EXPECT_EQ(tag.wvRefreshTimeToken, "0");
  EXPECT_EQ(tag.wvPortToken, "0");
  EXPECT_FALSE(tag.wvTrimLeadingFlag);
  EXPECT_EQ(tag.wvPoints[3].fX, kWvPointNotGiven);

  // Every value changed, reset: all of them are as a new TagValues has them.
  for (const TagTokenStart& start : kTagTokenStarts)
    tag.*start.fMember = "a value longer than the room of a short string";
  // Each cast narrows the write to one base of TagValues, because writing bytes over the token
  // strings would corrupt them.
  std::memset(static_cast<void*>(static_cast<TagCodeValues*>(&tag)), 1, sizeof(TagCodeValues));
  std::memset(static_cast<void*>(static_cast<TagPointValues*>(&tag)), 1, sizeof(TagPointValues));
  ResetKeywordValues(tag);
  // Equality alone would also pass if both sides held the same wrong default, hence the literal
  // checks above.
  EXPECT_TRUE(tag == TagValues{});
}

}  // namespace
}  // namespace tagsmith
