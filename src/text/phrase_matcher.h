// The system phrase matcher: walks the phrase state machine over a run of
// characters and tells a sink, in order, what each stretch of the run became:
// held-back white space, a character that starts no phrase, or a phrase.
// What is written for each is the sink's business (macro names for text
// items, code bytes for soft pages), so both use this one matcher.
#pragma once

#include <span>

#include "common/chars.h"
#include "text/system_dictionary.h"

namespace tagsmith {

struct PhraseMatchOptions {
  // Compare every character exactly (files that are not HTML): only lower
  // case input matches the phrases' letters.
  bool caseSensitiveConversionFlag = false;
  // Hold back at most one white-space character before each phrase attempt.
  bool minimizeWhiteSpaceFlag = false;
};

class PhraseSink {
 public:
  virtual ~PhraseSink() = default;
  // One character of the white space that stood before a phrase attempt and
  // is kept. Its eCharFlag_ExtendedString mark is the collected one.
  [[nodiscard]] virtual bool WriteWhiteSpace(const CharEntry& entry) = 0;
  // A character, never white space, that starts no phrase; as collected.
  [[nodiscard]] virtual bool WriteLiteral(const CharEntry& entry) = 0;
  // A recognised phrase (code 0x80..0xDF), standing for its input and for the
  // white space it swallowed.
  [[nodiscard]] virtual bool WritePhrase(unsigned char thePhraseCode) = 0;
};

// Matches the whole run: at each position the longest phrase that matches
// completely is written as a phrase; otherwise one character is written and
// matching goes on after it. Characters marked eCharFlag_ExtendedString never
// take part in a phrase. Stops at the first sink failure and returns it.
[[nodiscard]] bool MatchSystemPhrases(std::span<const CharEntry> theRun, const PhraseMatchOptions& options,
                                      PhraseSink& sink);

inline bool IsDictWhiteSpace(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace tagsmith
