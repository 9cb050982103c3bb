// Small text helpers shared by every subsystem.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/io.h"

namespace tagsmith {

// The characters of a generated C name: ASCII letters, digits and "_".
inline bool IsOKNameChar(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

inline char ToUpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
inline char ToLowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// ASCII letters upper-cased in place; every other byte unchanged.
void MakeUpperCase(std::string& text);
std::string UpperCased(std::string_view text);
std::string LowerCased(std::string_view text);

// The text up to its first zero character, as a %s writes it.
inline std::string_view UpToZero(std::string_view text) { return text.substr(0, text.find('\0')); }

// Whether text equals the zero-terminated name, compared as written and
// stopping at the first character that differs (most names of a table
// differ in their first few).
inline bool SameName(std::string_view text, const char* name) {
  for (const char c : text) {
    if (*name == '\0' || *name != c) return false;
    ++name;
  }
  return *name == '\0';
}

// A name's length, its first eight characters packed into one word and, for
// a longer name, its last eight in another, kept beside each name of a
// constant table: a look-up then tells names apart with a few comparisons
// instead of a character loop, and compares the whole of a name of up to 16
// characters so.
struct NameKey {
  constexpr NameKey() = default;
  constexpr explicit NameKey(std::string_view name) : length(name.size()) {
    const std::size_t n = name.size();
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
      // The same words, in a few loads that may overlap.
      const char* p = name.data();
      if (n >= 8) {
        std::memcpy(&head, p, 8);
        if (n > 8) std::memcpy(&tail, p + n - 8, 8);
      } else if (n >= 4) {
        head = PackedEnds<std::uint32_t>(p, n);
      } else if (n >= 2) {
        head = PackedEnds<std::uint16_t>(p, n);
      } else if (n == 1) {
        head = static_cast<unsigned char>(p[0]);
      }
      return;
    }
    for (std::size_t i = 0; i < n && i < 8; ++i)
      head |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
    for (std::size_t i = 0; n > 8 && i < 8; ++i)
      tail |= std::uint64_t{static_cast<unsigned char>(name[n - 8 + i])} << (8 * i);
  }
  // A null name (a table's end) has the key of the empty name.
  constexpr explicit NameKey(const char* name)
      : NameKey(name == nullptr ? std::string_view() : std::string_view(name)) {}

  // The key of the upper case of a name of ASCII letters only, as written: a
  // letter's upper case lacks only its bit 0x20, which the words lose at once.
  static NameKey OfLetters(std::string_view letters) {
    NameKey key(letters);
    constexpr std::uint64_t kUpperCase = ~std::uint64_t{0x2020202020202020};
    key.head &= kUpperCase;
    key.tail &= kUpperCase;
    return key;
  }

  std::size_t length = 0;
  std::uint64_t head = 0;
  std::uint64_t tail = 0;  // zero for a name of up to eight characters

 private:
  // The n characters from p, n from one to two words of Word, as one word
  // (little-endian): the first word, and the last over it where they overlap.
  template <typename Word>
  static std::uint64_t PackedEnds(const char* p, std::size_t n) {
    Word first = 0;
    Word last = 0;
    std::memcpy(&first, p, sizeof first);
    std::memcpy(&last, p + n - sizeof last, sizeof last);
    return first | std::uint64_t{last} << (8 * (n - sizeof last));
  }
};

// Whether text, whose key is textKey, equals the zero-terminated name, whose
// key is nameKey: the same as SameName(text, name).
inline bool SameName(std::string_view text, const NameKey& textKey, const char* name,
                     const NameKey& nameKey) {
  return textKey.length == nameKey.length && textKey.head == nameKey.head &&
         textKey.tail == nameKey.tail &&
         (text.size() <= 16 || std::memcmp(text.data() + 8, name + 8, text.size() - 16) == 0);
}

// The same for letters, a name of ASCII letters as written, whose key is
// NameKey::OfLetters(letters): whether their upper case equals the name.
inline bool SameLetters(std::string_view letters, const NameKey& lettersKey, const char* name,
                        const NameKey& nameKey) {
  if (lettersKey.length != nameKey.length || lettersKey.head != nameKey.head ||
      lettersKey.tail != nameKey.tail)
    return false;
  for (std::size_t i = 8; i + 8 < letters.size(); ++i) {
    if (ToUpperAscii(letters[i]) != name[i]) return false;
  }
  return true;
}

// A path with "." and empty parts taken out, and each ".." with the part
// before it where there is one; "/" at the start stays. Two spellings of
// one path give the same text (links aside).
std::string LexicallyNormalPath(std::string_view path);

// One-of list: the C names of an enumeration's values. Several codes may
// share a text; a table ends with an entry whose text is null.
struct OneOfEntry {
  const char* fStringPtr;
  int fCode;
};
// Writes the text of the first entry whose code matches, nothing else.
void WriteOneOfList(OutputFile* file, int code, const OneOfEntry* list);

}  // namespace tagsmith
