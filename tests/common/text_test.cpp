#include "common/text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace tagsmith {
namespace {

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The keys of every prefix of kLetters, as the constant tables compute them.
constexpr std::array<NameKey, kLetters.size() + 1> kPrefixKeys = [] {
  std::array<NameKey, kLetters.size() + 1> keys{};
  for (std::size_t n = 0; n <= kLetters.size(); ++n) keys[n] = NameKey(kLetters.substr(0, n));
  return keys;
}();

// A key made at run time, from a name anywhere in memory, is the key a table
// holds for the same name, whatever its length.
TEST(NameKey, RunTimeKeysEqualTableKeys) {
  for (std::size_t n = 0; n <= kLetters.size(); ++n) {
    const std::string name(kLetters.substr(0, n));
    const NameKey key(name);
    EXPECT_EQ(key.length, kPrefixKeys[n].length) << n;
    EXPECT_EQ(key.head, kPrefixKeys[n].head) << n;
    EXPECT_EQ(key.tail, kPrefixKeys[n].tail) << n;
  }
}

// A name that differs from a table's name in any one character, or in its
// length, is told apart; the same name is found.
TEST(NameKey, SameNameComparesEveryCharacter) {
  for (std::size_t n = 1; n <= kLetters.size(); ++n) {
    const std::string name(kLetters.substr(0, n));
    EXPECT_TRUE(SameName(name, NameKey(name), name.c_str(), kPrefixKeys[n])) << name;
    const std::string shorter(kLetters.substr(0, n - 1));
    EXPECT_FALSE(SameName(name, NameKey(name), shorter.c_str(), kPrefixKeys[n - 1])) << name;
    EXPECT_FALSE(SameName(shorter, NameKey(shorter), name.c_str(), kPrefixKeys[n])) << name;
    for (std::size_t i = 0; i < n; ++i) {
      std::string other = name;
      other[i] = '_';
      EXPECT_FALSE(SameName(other, NameKey(other), name.c_str(), kPrefixKeys[n])) << other;
    }
  }
}

// Letters in any case find the upper-case name they spell, whatever their
// length; a letter that differs anywhere tells them apart.
TEST(NameKey, LettersInAnyCaseFindTheirUpperCaseName) {
  const std::string_view mixed = "aBcDeFgHiJkLmNoPqRsTuVwXyZ";
  for (std::size_t n = 1; n <= mixed.size(); ++n) {
    const std::string name(kLetters.substr(0, n));
    const std::string letters(mixed.substr(0, n));
    const NameKey key = NameKey::OfLetters(letters);
    EXPECT_TRUE(SameLetters(letters, key, name.c_str(), kPrefixKeys[n])) << letters;
    for (std::size_t i = 0; i < n; ++i) {
      std::string other = letters;
      other[i] = other[i] == 'q' || other[i] == 'Q' ? 'x' : 'q';
      EXPECT_FALSE(SameLetters(other, NameKey::OfLetters(other), name.c_str(), kPrefixKeys[n]))
          << other;
    }
  }
}

}  // namespace
}  // namespace tagsmith
