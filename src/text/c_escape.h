// How a page character is written inside a C string literal.
#pragma once

#include <array>
#include <string>

namespace tagsmith {

// The usual backslash pairs for the nine characters that have one, octal for
// every other byte that is not printable ASCII (a hex escape would swallow a
// following hex digit), printable characters as they are. So a generated
// string literal never holds a raw control byte, which a C compiler may
// refuse or, for a zero byte, read as the end of the string.
struct CStringChar {
  char text[4];
  unsigned char length;
};

inline constexpr std::array<CStringChar, 256> kCStringChars = [] {
  std::array<CStringChar, 256> table{};
  for (int c = 0; c < 256; ++c) {
    CStringChar& out = table[static_cast<std::size_t>(c)];
    char pair = 0;
    switch (c) {
      case '\b': pair = 'b'; break;
      case '\t': pair = 't'; break;
      case '\n': pair = 'n'; break;
      case '\v': pair = 'v'; break;
      case '\f': pair = 'f'; break;
      case '\r': pair = 'r'; break;
      case '"': pair = '"'; break;
      case '\'': pair = '\''; break;
      case '\\': pair = '\\'; break;
      default: break;
    }
    if (pair == 0 && (c < 0x20 || c >= 0x7F)) {
      out = {{'\\', static_cast<char>('0' + ((c >> 6) & 7)),
              static_cast<char>('0' + ((c >> 3) & 7)), static_cast<char>('0' + (c & 7))},
             4};
    } else if (pair != 0) {
      out = {{'\\', pair, 0, 0}, 2};
    } else {
      out = {{static_cast<char>(c), 0, 0, 0}, 1};
    }
  }
  return table;
}();

// The characters written as they are, for loops that test this rather than
// wait for the table's length.
inline constexpr std::array<bool, 256> kCStringCharAsItIs = [] {
  std::array<bool, 256> table{};
  for (std::size_t c = 0; c < 256; ++c) table[c] = kCStringChars[c].length == 1;
  return table;
}();

inline void AppendOctalEscape(std::string& out, unsigned char c) {
  out += '\\';
  out += static_cast<char>('0' + ((c >> 6) & 7));
  out += static_cast<char>('0' + ((c >> 3) & 7));
  out += static_cast<char>('0' + (c & 7));
}

inline void AppendCStringChar(std::string& out, unsigned char c) {
  const CStringChar& escaped = kCStringChars[c];
  out.append(escaped.text, escaped.length);
}

}  // namespace tagsmith
