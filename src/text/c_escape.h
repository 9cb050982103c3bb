// How a page character is written inside a C string literal.
#pragma once

#include <string>

namespace tagsmith {

// Octal for characters above 127 (a hex escape would swallow a following hex
// digit), the usual backslash pairs for the nine characters that need one,
// every other character as it is.
inline void AppendOctalEscape(std::string& out, unsigned char c) {
  out += '\\';
  out += static_cast<char>('0' + ((c >> 6) & 7));
  out += static_cast<char>('0' + ((c >> 3) & 7));
  out += static_cast<char>('0' + (c & 7));
}

inline void AppendCStringChar(std::string& out, unsigned char c) {
  if (c > 127) {
    AppendOctalEscape(out, c);
    return;
  }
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
  if (pair != 0) out += '\\';
  out += pair != 0 ? pair : static_cast<char>(c);
}

}  // namespace tagsmith
