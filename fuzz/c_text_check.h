// Checks on generated C text for the fuzz targets: a text item's lines, and a
// user phrase written into the dictionary table or quoted in a comment, must
// be C that the firmware build accepts, whatever bytes the page or the phrase
// held.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tagsmith::fuzz {

inline bool IsNameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
inline bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }
inline bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }
inline bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "??" and one of the nine characters C may read it with as another
// character, before it reads escapes, anywhere in the text.
inline bool HasTrigraph(std::string_view text) {
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] == '?' && text[i + 1] == '?' &&
        std::string_view("=/'()!<>-").find(text[i + 2]) != std::string_view::npos)
      return true;
  }
  return false;
}

// One string literal at `i`: printable ASCII, a backslash only before one of
// the escape letters, one to three octal digits within a byte's range, or
// "x" and one or two hex digits (an author's own escapes in a keyword value
// pass as written), and no trigraph. Advances `i` past it.
inline bool ReadStringLiteral(std::string_view text, std::size_t& i) {
  if (i >= text.size() || text[i] != '"') return false;
  const std::size_t start = i;
  for (++i; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c >= 0x7F) return false;
    if (c == '"') {
      ++i;
      return !HasTrigraph(text.substr(start, i - start));
    }
    if (c != '\\') continue;
    if (++i >= text.size()) return false;
    const std::string_view letters = "abtnvfr\"'?\\";
    if (letters.find(text[i]) != std::string_view::npos) continue;
    std::size_t digits = 0;
    if (IsOctalDigit(text[i])) {
      while (digits < 3 && i + digits < text.size() && IsOctalDigit(text[i + digits])) ++digits;
      if (digits == 3 && text[i] > '3') return false;
    } else if (text[i] == 'x') {
      ++i;
      while (i + digits < text.size() && IsHexDigit(text[i + digits])) ++digits;
      if (digits == 0 || digits > 2) return false;
    } else {
      return false;
    }
    i += digits - 1;
  }
  return false;
}

// A sequence of string literals and macro names, one space at most between
// two of them, a space where two names meet; nothing before or after.
inline bool IsLiteralsAndNames(std::string_view text) {
  std::size_t i = 0;
  bool lastWasName = false;
  bool first = true;
  while (i < text.size()) {
    bool spaced = false;
    if (!first && text[i] == ' ') {
      spaced = true;
      ++i;
      if (i >= text.size()) return false;  // nothing may end a line but a piece
    }
    if (text[i] == '"') {
      if (!ReadStringLiteral(text, i)) return false;
      lastWasName = false;
    } else if (IsNameStart(text[i])) {
      if (lastWasName && !spaced) return false;
      while (i < text.size() && IsNameChar(text[i])) ++i;
      lastWasName = true;
    } else {
      return false;
    }
    first = false;
  }
  return true;
}

// Whether `check` holds for every line of a file, in order.
template <typename Check>
bool EveryLine(const std::string& file, Check check) {
  std::size_t start = 0;
  while (start < file.size()) {
    std::size_t end = file.find('\n', start);
    if (end == std::string::npos) end = file.size();
    const std::string_view line(file.data() + start, end - start);
    start = end + 1;
    if (!check(line)) return false;
  }
  return true;
}

// Every text item in a generated page file: a head line ending in "[] =",
// then lines that start with a tab, the last one ending in ";".
inline bool TextItemsAreWellFormed(const std::string& file) {
  bool inItem = false;
  return EveryLine(file, [&inItem](std::string_view line) {
    if (!inItem) {
      inItem = line.size() >= 4 && line.substr(line.size() - 4) == "[] =";
      return true;
    }
    if (line.empty() || line[0] != '\t') return false;
    line.remove_prefix(1);
    if (!line.empty() && line.back() == ';') {
      line.remove_suffix(1);
      inItem = false;
    }
    return IsLiteralsAndNames(line);
  });
}

// The phrases of the dictionary table: each line "\t/* codes -- NAME\t*/ "
// followed by the phrase and ",".
inline bool PhraseTableIsWellFormed(const std::string& file) {
  return EveryLine(file, [](std::string_view line) {
    if (line.substr(0, 4) != "\t/* ") return true;
    const std::size_t close = line.find("*/ ");
    if (close == std::string_view::npos || line.back() != ',') return false;
    return IsLiteralsAndNames(line.substr(close + 3, line.size() - close - 4));
  });
}

// The phrases quoted in the comments of the dictionary's defines file: the
// comment of each "#define" line, from its "\t/* " to the " */" that ends the
// line, holds no pair that would end it early or open another, and no
// trigraph.
inline bool DefineCommentsAreWellFormed(const std::string& file) {
  return EveryLine(file, [](std::string_view line) {
    if (line.substr(0, 8) != "#define ") return true;
    const std::size_t open = line.find("\t/* ");
    if (open == std::string_view::npos || line.size() < open + 8 ||
        line.substr(line.size() - 3) != " */")
      return false;
    const std::string_view comment = line.substr(open + 5, line.size() - 3 - open - 5);
    return comment.find("*/") == std::string_view::npos &&
           comment.find("/*") == std::string_view::npos && !HasTrigraph(comment);
  });
}

}  // namespace tagsmith::fuzz
