// Line-oriented input shared by the setup file, batch files and the user
// dictionary file: the line reader and the KEYWORD value line parser.
#pragma once

#include <cstddef>
#include <string>

#include "common/chars.h"
#include "common/io.h"

namespace tagsmith {

enum ReadResult {
  ReadResult_MoreToRead = 0,
  ReadResult_NoEndOfLine = 1,
  ReadResult_EndOfFile = 2,
  ReadResult_IOError = 3,
};

// Reads one line of at most size - 1 characters, its line feed included.
ReadResult ReadLine(InputFile& file, std::string& line, std::size_t size);

enum ParseLineResult {
  ParseLineResult_Comment = 0,
  ParseLineResult_OK = 1,
  ParseLineResult_MissingOrIllegalKeyword = 2,
  ParseLineResult_MissingOrIllegalValue = 3,
};

// `line` must end in a line feed. The keyword is returned as written; the
// value as character entries, quoted characters flagged eCharFlag_QuotedText.
ParseLineResult ParseLine(const std::string& line, std::string& keyword, CharEntries& value);

// `pos` is on the character after a backslash; returns the character the
// sequence stands for (0 for a line feed there) and leaves `pos` on the
// sequence's last character.
unsigned char CondenseEscapeSequence(const std::string& text, std::size_t& pos);

}  // namespace tagsmith
