// What a size report (tagsmith --size-report) counts of each converted page:
// the flash its text items take, stored and as the server sends them, and
// its item records by kind. Nothing is counted unless a report is asked for.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>

namespace tagsmith {

struct PageFlashSize {
  std::string source;  // the source file, as named to the converter
  // Text items as stored: one byte for each character, system phrase code
  // and escape byte, two for each user phrase code, one for each terminator.
  std::int64_t storedTextBytes = 0;
  // The same items as the server sends them: phrases expanded, escape bytes
  // and terminators left out.
  std::int64_t expandedTextBytes = 0;
  std::int64_t textItems = 0;
  // Records that the page's item lists refer to, each once however many
  // lists name it, by item type (an eWvItemType).
  std::array<std::int64_t, 64> recordsByType{};
  // The records counted so far, by type and name, while the page converts.
  std::set<std::string> countedRecords;
};

}  // namespace tagsmith
