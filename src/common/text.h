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

// A name's length and its first eight characters packed into one word, kept
// beside each name of a constant table: a look-up then tells most names apart
// with two comparisons instead of a character loop.
struct NameKey {
  constexpr NameKey() = default;
  constexpr explicit NameKey(std::string_view name) : length(name.size()) {
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little &&
        name.size() >= 8) {
      std::memcpy(&head, name.data(), 8);  // the same word, in one load
      return;
    }
    for (std::size_t i = 0; i < name.size() && i < 8; ++i)
      head |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
  }
  // A null name (a table's end) has the key of the empty name.
  constexpr explicit NameKey(const char* name)
      : NameKey(name == nullptr ? std::string_view() : std::string_view(name)) {}

  std::size_t length = 0;
  std::uint64_t head = 0;
};

// Whether text, whose key is textKey, equals the zero-terminated name, whose
// key is nameKey: the same as SameName(text, name).
inline bool SameName(std::string_view text, const NameKey& textKey, const char* name,
                     const NameKey& nameKey) {
  return textKey.length == nameKey.length && textKey.head == nameKey.head &&
         (text.size() <= 8 || std::memcmp(text.data() + 8, name + 8, text.size() - 8) == 0);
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
