// How bytes are written inside a generated C string literal or comment.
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

// C reads "??" and one of these nine characters (a trigraph) as another
// character before it reads escapes, in strict C89 and C99 and by default in
// some compilers: "??<" is "{", and "??/" a backslash that escapes what
// follows it.
inline bool IsTrigraphEnding(char c) {
  switch (c) {
    case '=':
    case '/':
    case '\'':
    case '(':
    case ')':
    case '!':
    case '<':
    case '>':
    case '-': return true;
    default: return false;
  }
}

// How a byte is written in a literal between the character written just
// before it (the opening quote at the start) and the first character written
// after it (0 when the literal ends there): as kCStringChars has it, except a
// question mark that would complete a trigraph, which is written "\?". The
// character before counts as written: the '?' of a "\?" is a question mark
// to C at that stage, so "\??<" needs its second question mark escaped too.
inline const CStringChar& CStringCharBetween(unsigned char c, char before, char after) {
  static constexpr CStringChar kEscapedQuestionMark{{'\\', '?', 0, 0}, 2};
  if (c == '?' && before == '?' && IsTrigraphEnding(after)) return kEscapedQuestionMark;
  return kCStringChars[c];
}

// The characters always written as they are, for loops that test this rather
// than wait for the table's length. A question mark is left to
// CStringCharBetween, which looks at its neighbours.
inline constexpr std::array<bool, 256> kCStringCharAsItIs = [] {
  std::array<bool, 256> table{};
  for (std::size_t c = 0; c < 256; ++c) table[c] = kCStringChars[c].length == 1 && c != '?';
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
// byte above 126 can neither end the literal early nor make it invalid, nor
// a trigraph change it. The apostrophe needs no escape there and stays as it
// is. Appends the byte at `i` of `bytes` to `out`, the literal's text so far;
// the next byte is written after it (an escape the author wrote, which
// passes unchanged, also starts with a backslash).
inline void AppendCStringTextChar(std::string& out, std::string_view bytes, std::size_t i) {
  const char c = bytes[i];
  if (c == '\'') {
    out += c;
    return;
  }
  char after = '\0';
  if (i + 1 < bytes.size()) {
    const char next = bytes[i + 1];
    after = next == '\'' ? next : kCStringChars[static_cast<unsigned char>(next)].text[0];
  }
  const CStringChar& escaped =
      CStringCharBetween(static_cast<unsigned char>(c), out.empty() ? '\0' : out.back(), after);
  out.append(escaped.text, escaped.length);
}

inline std::string CStringText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) AppendCStringTextChar(out, bytes, i);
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
    AppendCStringTextChar(out, value, i);
    ++i;
  }
  return out;
}

// Text placed inside a generated C comment: a "*/" would end the comment
// early, a "/*" would open a nested one, and a trigraph would still be read
// as its character ("??/" at a line end joins the next line to the comment).
// A backslash breaks each such pair; the reader sees it as the C text a
// string literal would hold. Whatever follows the text must not be a
// trigraph ending.
inline std::string CCommentText(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == '?' && !safe.empty() && safe.back() == '?' && IsTrigraphEnding(next)) safe += '\\';
    safe += c;
    if ((c == '*' && next == '/') || (c == '/' && next == '*')) safe += '\\';
  }
  return safe;
}

}  // namespace tagsmith
