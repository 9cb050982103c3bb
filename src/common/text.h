// Small text helpers shared by every subsystem.
#pragma once

#include <string>
#include <string_view>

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
