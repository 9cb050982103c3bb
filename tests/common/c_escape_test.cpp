#include "common/c_escape.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tagsmith {
namespace {

// Texts here write a second question mark as "\?" where the C++ source would
// otherwise hold a trigraph.

bool HasTrigraph(std::string_view text) {
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] == '?' && text[i + 1] == '?' && IsTrigraphEnding(text[i + 2])) return true;
  }
  return false;
}

// A question mark is escaped only where it would complete a trigraph with
// the characters actually written around it; what it reads as is unchanged.
TEST(CString, NoTrigraphInTextOrValue) {
  struct Case {
    std::string_view in;
    std::string_view text;   // CStringText
    std::string_view value;  // CStringValue
  } cases[] = {
      {"?\?</span>", "?\\?</span>", "?\\?</span>"},
      {"a?\?=b?\?/c?\?'d?\?(e?\?)f?\?!g?\?<h?\?>i?\?-",
       "a?\\?=b?\\?/c?\\?'d?\\?(e?\\?)f?\\?!g?\\?<h?\\?>i?\\?-",
       "a?\\?=b?\\?/c?\\?'d?\\?(e?\\?)f?\\?!g?\\?<h?\\?>i?\\?-"},
      // Only the question mark before the ending is the pair's second.
      {"??\?<", "??\\?<", "??\\?<"},
      {"???\?=", "???\\?=", "???\\?="},
      // No ending after the pair, or none at all.
      {"?? ??? ??", "?? ??? ??", "?? ??? ??"},
      {"?<?=", "?<?=", "?<?="},
      // An ending written as an escape, or a backslash, breaks the pair.
      {"??\"", "??\\\"", "??\\\""},
      {"??\n", "??\\n", "??\\n"},
      {"??\\<", "??\\\\<", "??\\\\<"},
      // The author's "\?" passes unchanged; it is a question mark to C when
      // trigraphs are read, so one after it pairs with it.
      {"\\?\?<", "\\\\?\\?<", "\\?\\?<"},
      {"?\\?<", "?\\\\?<", "?\\?<"},
      {"??\\'", "??\\\\'", "??\\'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CStringText(c.in), c.text) << c.in;
    EXPECT_EQ(CStringValue(c.in), c.value) << c.in;
    EXPECT_FALSE(HasTrigraph(CStringText(c.in))) << c.in;
    EXPECT_FALSE(HasTrigraph(CStringValue(c.in))) << c.in;
  }
}

// Comment text: no pair that ends the comment, opens another or forms a
// trigraph.
TEST(CString, CommentText) {
  struct Case {
    std::string_view in;
    std::string_view out;
  } cases[] = {
      {"plain ?? text", "plain ?? text"},
      {"a */ b /* c", "a *\\/ b /\\* c"},
      {"?\?/", "?\\?/"},
      {"??\?<", "??\\?<"},
      {"\"q?\\?/\"", "\"q?\\?/\""},
      {"?\?/*", "?\\?/\\*"},
  };
  for (const Case& c : cases) EXPECT_EQ(CCommentText(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace tagsmith
