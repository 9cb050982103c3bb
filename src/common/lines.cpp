/*
 * Reads text one line at a time and splits a line into a keyword and a value whose characters
 * carry a quoted flag. ReadLine's result tells how the read ended. ParseLine takes one such line
 * and walks it with a single index, which it lends to CondenseEscapeSequence at each backslash.
 */
#include "common/lines.h"

#include "common/text.h"

namespace tagsmith {

ReadResult ReadLine(InputFile& file, std::string& line, std::size_t size) {
  line.clear();
  // With size 5 at most 4 characters are taken; the rest of a longer line waits for the next call.
  // A size below 2 reads nothing and looks like the end of the file.
  while (line.size() + 1 < size) {
    int c = file.Getc();
    if (c == InputFile::kEOF) break;
    line.push_back(static_cast<char>(c));
    if (c == '\n') return ReadResult_MoreToRead;
  }
  if (line.empty()) return file.HadError() ? ReadResult_IOError : ReadResult_EndOfFile;
  return ReadResult_NoEndOfLine;
}

unsigned char CondenseEscapeSequence(const std::string& text, std::size_t& pos) {
  char c = pos < text.size() ? text[pos] : '\n';
  if (c >= '0' && c <= '7') {
    unsigned value = 0;
    for (int digits = 0; digits < 3 && pos < text.size() && text[pos] >= '0' && text[pos] <= '7';
         ++digits, ++pos) {
      value = value * 8 + static_cast<unsigned>(text[pos] - '0');
    }
    // The loop took at least one digit, so this cannot go below zero; the caller's own increment
    // then steps past the sequence.
    --pos;  // stay on the last digit
    // Octal 101 gives 1, 8, 65, an 'A'; octal 400 is 256 and wraps to 0.
    return static_cast<unsigned char>(value % 256);
  }
  switch (c) {
    case '\n': return 0;
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    default: return static_cast<unsigned char>(c);
  }
}

namespace {

bool IsLineWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

ParseLineResult ParseLine(const std::string& line, std::string& keyword, CharEntries& value) {
  keyword.clear();
  value.clear();
  std::size_t pos = 0;
  // Past the end reads as a line feed, so looking one character ahead needs no bounds check.
  auto at = [&](std::size_t i) { return i < line.size() ? line[i] : '\n'; };

  while (IsLineWhiteSpace(at(pos))) ++pos;
  if (at(pos) == '/' || at(pos) == '\n') return ParseLineResult_Comment;
  if (!IsAsciiLetter(at(pos))) return ParseLineResult_MissingOrIllegalKeyword;
  keyword.push_back(at(pos++));
  while (IsOKNameChar(static_cast<unsigned char>(at(pos)))) keyword.push_back(at(pos++));
  while (at(pos) == ' ' || at(pos) == '\t' || at(pos) == '=') ++pos;

  bool quoted = false;
  bool inComment = false;
  ParseLineResult result = ParseLineResult_OK;
  for (; at(pos) != '\n'; ++pos) {
    char c = at(pos);
    if (c == '\t') c = ' ';
    if (inComment) {
      if (c == '*' && at(pos + 1) == '/') {
        inComment = false;
        ++pos;
      }
      continue;
    }
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    if (c == '\\') {
      ++pos;
      unsigned char e = CondenseEscapeSequence(line, pos);
      // Zero comes from a backslash before the line feed and equally from an octal zero; both
      // reject the value.
      if (e == 0) {
        result = ParseLineResult_MissingOrIllegalValue;
        break;
      }
      value.push_back(
          {e, static_cast<unsigned char>(quoted ? eCharFlag_QuotedText : eCharFlag_None)});
      continue;
    }
    if (!quoted && c == '/') {
      if (at(pos + 1) == '/') break;
      if (at(pos + 1) == '*') {
        inComment = true;
        ++pos;
        continue;
      }
    }
    value.push_back({static_cast<unsigned char>(c),
                     static_cast<unsigned char>(quoted ? eCharFlag_QuotedText : eCharFlag_None)});
  }
  if (result == ParseLineResult_OK && quoted) result = ParseLineResult_MissingOrIllegalValue;
  // Only unquoted trailing blanks go; a quoted one stops the trimming.
  while (!value.empty() && !(value.back().fFlags & eCharFlag_QuotedText) &&
         IsLineWhiteSpace(static_cast<char>(value.back().fCharacter))) {
    value.pop_back();
  }
  return result;
}

}  // namespace tagsmith
