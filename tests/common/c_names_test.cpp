/*
 * Runs tables of texts through the checks for C identifiers, keywords and names, and through those
 * for decimal numbers and the digits C would accept.
 */
#include "common/c_names.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace tagsmith {
namespace {

TEST(CNames, IdentifiersThatAreNoKeywords) {
  struct Case {
    // A std::string, so that a zero byte inside it is part of the test: as a plain C string,
    // "a\0b" would end after "a" and pass as an identifier.
    std::string name;
    bool identifier;
    bool keyword;
  } cases[] = {
      {"value", true, false}, {"_x9", true, false},          {"Pg_Item_1", true, false},
      {"for", true, true},    {"_Bool", true, true},         {"_Static_assert", true, true},
      {"while", true, true},  {"bool", true, true},          {"asm", true, true},
      {"For", true, false},   {"for_", true, false},         {"", false, false},
      {"1x", false, false},   {"a-b", false, false},         {"a b", false, false},
      {"a;", false, false},   {"caf\xc3\xa9", false, false}, {std::string("a\0b", 3), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsCIdentifier(c.name), c.identifier) << c.name;
    EXPECT_EQ(IsCKeyword(c.name), c.keyword) << c.name;
    // A keyword has the form of an identifier but is no name: "for" gives true, true and so false
    // here.
    EXPECT_EQ(IsCName(c.name), c.identifier && !c.keyword) << c.name;
  }
}

TEST(CNames, WholeDecimalNumbersUpTo64Bits) {
  struct Case {
    const char* text;
    // nullopt where the text as a whole is refused. A leading blank and a sign are taken, but "12
    // " is not cut down to 12, nor is 9223372036854775808, one above LLONG_MAX, clamped.
    std::optional<long long> value;
  } cases[] = {
      {"0", 0},
      {" -12", -12},
      {"+7", 7},
      {"9223372036854775807", LLONG_MAX},
      {"-9223372036854775808", LLONG_MIN},
      {"9223372036854775808", std::nullopt},
      {"123456789012345678901", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"12 ", std::nullopt},
      {"0x10", std::nullopt},
      {"1e3", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(WholeDecimalNumber(c.text), c.value) << c.text;
  // C reads a leading 0 as octal: 8 and 9 then make no number.
  for (const char* text : {"0", "10", "-0", "007", " 0755", "80"})
    EXPECT_TRUE(IsValidCDigits(text));
  // The blank or sign before the leading 0 does not hide it; "80" above passes because its 8
  // follows no leading 0.
  for (const char* text : {"08", "-09", " 0790"}) EXPECT_FALSE(IsValidCDigits(text));
}

}  // namespace
}  // namespace tagsmith
