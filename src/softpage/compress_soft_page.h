// Soft pages: a page compressed into a run-time loaded ".htc" file (the byte
// format is in softpage/soft_page_format.h).
#pragma once

#include <cstddef>
#include <string>

#include "common/run.h"
#include "text/user_dictionary.h"

namespace tagsmith {

// The page text of one soft page holds at most this many characters for each
// unit of BUFFERSIZEMULTIPLIER.
inline constexpr std::size_t kSoftPageTextUnit = 4000;

// Compresses the open source (run.source) into the open ".htc" file
// (run.dest.destPageFilePtr; nothing is written when there is none) in three
// passes: the page text without the sample content of field tags and sample
// blocks, then system phrases as one-byte codes and extended characters
// behind the escape byte, then user phrases as their two-byte codes. The
// file is written in one piece at the end, so it stays empty after a failure.
// Reads the user dictionary first if the run has not read it yet. True on
// failure, with the reason reported.
Result CompressSoftPageFile(Run& run, UserDictionary& userDict,
                            const std::string& theSourceFilePathPtr);

}  // namespace tagsmith
