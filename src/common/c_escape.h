// How bytes are written inside a generated C string literal.
#pragma once

#include <array>
#include <string>
#include <string_view>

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

inline bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }
inline bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Bytes taken from outside (a file name, a keyword value) placed between the
// quotes of a generated C string literal, so that a quote, a line end or a
// byte above 126 can neither end the literal early nor make it invalid. The
// apostrophe needs no escape there and stays as it is.
inline void AppendCStringTextChar(std::string& out, char c) {
  if (c == '\'') {
    out += c;
  } else {
    AppendCStringChar(out, static_cast<unsigned char>(c));
  }
}

inline std::string CStringText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) AppendCStringTextChar(out, c);
  return out;
}

// The length of the C escape sequence that starts with the backslash at
// `at`, or 0 when C would refuse it or read it out of a char's range.
inline std::size_t ValidEscapeLength(std::string_view text, std::size_t at) {
  if (at + 1 >= text.size()) return 0;
  const char c = text[at + 1];
  if (std::string_view("abfnrtv'\"?\\").find(c) != std::string_view::npos) return 2;
  if (IsOctalDigit(c)) {
    std::size_t end = at + 1;
    while (end < text.size() && end < at + 4 && IsOctalDigit(text[end])) ++end;
    return end - at == 4 && text[at + 1] > '3' ? 0 : end - at;
  }
  if (c == 'x') {
    std::size_t end = at + 2;
    while (end < text.size() && IsHexDigit(text[end])) ++end;
    return end - at == 3 || end - at == 4 ? end - at : 0;
  }
  return 0;
}

// A keyword value written between the quotes of a C string literal. An
// escape the page author wrote that C reads as one character ("\n", "\"",
// "\101") passes unchanged, as the author meant it; any other byte is
// written as CStringText writes it, a stray backslash as a backslash pair.
inline std::string CStringValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size();) {
    if (value[i] == '\\') {
      if (const std::size_t length = ValidEscapeLength(value, i); length != 0) {
        out.append(value.substr(i, length));
        i += length;
        continue;
      }
    }
    AppendCStringTextChar(out, value[i]);
    ++i;
  }
  return out;
}

}  // namespace tagsmith
