/*
 * Runs the matcher template through virtual sink calls.
 */
#include "text/phrase_matcher.h"

namespace tagsmith {

Result MatchSystemPhrases(std::span<const CharEntry> theRun, const PhraseMatchOptions& options,
                          PhraseSink& sink) {
  // PhraseSink has no WriteLiterals, so literals arrive singly.
  return MatchSystemPhrasesWith(theRun, options, sink);
}

}  // namespace tagsmith
