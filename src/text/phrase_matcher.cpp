#include "text/phrase_matcher.h"

#include <vector>

namespace tagsmith {

namespace {

char FoldCase(unsigned char c) {
  return static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
}

// One pass of the machine over one run. A phrase attempt starts at
// preDictBufferPhrasePtr, after the white space held back in
// whiteSpaceBuffer, and reads on from preDictBufferCurrentPtr.
class PhraseMatcher {
 public:
  PhraseMatcher(std::span<const CharEntry> theRun, const PhraseMatchOptions& options, PhraseSink& sink)
      : begin_(theRun.data()), end_(theRun.data() + theRun.size()), options_(options), sink_(sink) {}

  [[nodiscard]] bool MatchRun();

 private:
  struct MatchStep {
    const DictEvent* event = nullptr;
    bool foundFlag = false;
    bool continueFlag = true;  // false: white space was skipped, try the same event again
  };

  [[nodiscard]] bool ResetToInitialDictState(const CharEntry* thePosition);
  MatchStep MatchEvent();
  [[nodiscard]] bool ProcessMatchEvent(const DictEvent* theEvent);
  [[nodiscard]] bool ProcessNoMatchEvent();
  void CheckForWhiteSpace();
  [[nodiscard]] bool WriteWhiteSpaceBuffer();

  const CharEntry* const begin_;
  const CharEntry* const end_;
  const PhraseMatchOptions& options_;
  PhraseSink& sink_;

  const DictEvent* dictEventPtr = gState_Initial;
  const CharEntry* preDictBufferCurrentPtr = nullptr;
  const CharEntry* preDictBufferPhrasePtr = nullptr;
  unsigned char phraseCode = 0;
  // The end of the shorter phrase passed in this attempt, its code, and
  // whether it opened with held-back white space.
  const CharEntry* minorPhraseTerminationPtr = nullptr;
  unsigned char minorPhraseCode = 0;
  bool minorReduceWhiteSpaceFlag = false;
  bool whiteSpaceFoundFlag = false;
  bool whiteSpaceAllowedFlag = true;
  bool reduceWhiteSpaceFlag = false;
  // Unbounded, so that any run of white space is held back whole.
  std::vector<CharEntry> whiteSpaceBuffer;
};

bool PhraseMatcher::MatchRun() {
  bool error = ResetToInitialDictState(begin_);
  bool lastFoundFlag = false;
  while (!error && preDictBufferCurrentPtr < end_) {
    MatchStep step = MatchEvent();
    lastFoundFlag = step.foundFlag;
    if (!step.continueFlag) continue;
    error = step.foundFlag ? ProcessMatchEvent(step.event) : ProcessNoMatchEvent();
  }
  if (error || preDictBufferPhrasePtr >= end_) return error;
  // The run ended inside an attempt: a phrase whose state offers the end
  // first is complete; otherwise give back what was read, character by
  // character (a fallback phrase included), so that nothing is lost.
  if (lastFoundFlag && dictEventPtr->fMatchChar == kDictMatch_End) return ProcessMatchEvent(dictEventPtr);
  while (!error && preDictBufferPhrasePtr < end_) error = ProcessNoMatchEvent();
  return error;
}

bool PhraseMatcher::ResetToInitialDictState(const CharEntry* thePosition) {
  phraseCode = 0;
  minorPhraseTerminationPtr = nullptr;
  preDictBufferPhrasePtr = preDictBufferCurrentPtr = thePosition;
  dictEventPtr = gState_Initial;
  whiteSpaceAllowedFlag = true;
  reduceWhiteSpaceFlag = false;
  whiteSpaceBuffer.clear();
  while (preDictBufferCurrentPtr < end_ && IsDictWhiteSpace(preDictBufferCurrentPtr->fCharacter)) {
    whiteSpaceBuffer.push_back(*preDictBufferCurrentPtr++);
  }
  preDictBufferPhrasePtr = preDictBufferCurrentPtr;
  whiteSpaceFoundFlag = !whiteSpaceBuffer.empty();
  if (whiteSpaceFoundFlag && options_.minimizeWhiteSpaceFlag) {
    // A line end says more about the layout than a blank: keep it.
    CharEntry kept = whiteSpaceBuffer.front();
    for (const CharEntry& e : whiteSpaceBuffer) {
      if (e.fCharacter == '\n' || e.fCharacter == '\r') {
        kept = e;
        break;
      }
    }
    whiteSpaceBuffer.assign(1, kept);
  }
  if (preDictBufferCurrentPtr >= end_) return WriteWhiteSpaceBuffer();
  return false;
}

PhraseMatcher::MatchStep PhraseMatcher::MatchEvent() {
  MatchStep step;
  if (preDictBufferCurrentPtr < end_ && (preDictBufferCurrentPtr->fFlags & eCharFlag_ExtendedString)) return step;
  for (const DictEvent* e = dictEventPtr;; ++e) {
    step.event = e;
    if (e->fMatchChar == kDictMatch_End) {
      step.foundFlag = true;
      return step;
    }
    if (e->fMatchChar == kDictMatch_WhiteSpace) {
      if (!whiteSpaceAllowedFlag) {
        CheckForWhiteSpace();
        dictEventPtr = e;
        step.continueFlag = false;
        return step;
      }
      if (whiteSpaceFoundFlag) {
        step.foundFlag = true;
        return step;
      }
    } else if (preDictBufferCurrentPtr < end_) {
      unsigned char c = preDictBufferCurrentPtr->fCharacter;
      char compared = (e->fFlags & kDictEvent_Exact) || options_.caseSensitiveConversionFlag
                          ? static_cast<char>(c)
                          : FoldCase(c);
      if (compared == e->fMatchChar) {
        ++preDictBufferCurrentPtr;
        step.foundFlag = true;
        return step;
      }
    }
    if (e->fFlags & kDictEvent_LastInState) return step;
  }
}

bool PhraseMatcher::ProcessMatchEvent(const DictEvent* theEvent) {
  if (theEvent->fMacroIdentifierPtr != nullptr) phraseCode = theEvent->fPhraseCode;
  if (theEvent->fFlags & kDictEvent_SkipWhiteSpace) {
    CheckForWhiteSpace();
  } else {
    whiteSpaceAllowedFlag = false;
  }
  if (theEvent->fFlags & kDictEvent_LeadingWhiteSpace) reduceWhiteSpaceFlag = true;
  if (theEvent->fFlags & kDictEvent_Complete) {
    if (WriteWhiteSpaceBuffer()) return true;
    if (sink_.WritePhrase(phraseCode)) return true;
    return ResetToInitialDictState(preDictBufferCurrentPtr);
  }
  if (theEvent->fFlags & kDictEvent_Fallback) {
    minorPhraseTerminationPtr = preDictBufferCurrentPtr;
    minorPhraseCode = phraseCode;
    minorReduceWhiteSpaceFlag = reduceWhiteSpaceFlag;
  }
  dictEventPtr = &gDictEvents[static_cast<std::size_t>(theEvent->fNextState)];
  return false;
}

bool PhraseMatcher::ProcessNoMatchEvent() {
  reduceWhiteSpaceFlag = false;
  if (minorPhraseTerminationPtr != nullptr) {
    // The shorter phrase opens with the same held-back white space as the
    // longer one did (" align=" before a value that is no known one), so its
    // own leading blank replaces the last held-back character here too.
    reduceWhiteSpaceFlag = minorReduceWhiteSpaceFlag;
    if (WriteWhiteSpaceBuffer()) return true;
    if (sink_.WritePhrase(minorPhraseCode)) return true;
    return ResetToInitialDictState(minorPhraseTerminationPtr);
  }
  if (WriteWhiteSpaceBuffer()) return true;
  const CharEntry* first = preDictBufferPhrasePtr;
  if (!IsDictWhiteSpace(first->fCharacter) && sink_.WriteLiteral(*first)) return true;
  return ResetToInitialDictState(first + 1);
}

void PhraseMatcher::CheckForWhiteSpace() {
  whiteSpaceFoundFlag = false;
  while (preDictBufferCurrentPtr < end_ && IsDictWhiteSpace(preDictBufferCurrentPtr->fCharacter)) {
    ++preDictBufferCurrentPtr;
    whiteSpaceFoundFlag = true;
  }
  whiteSpaceAllowedFlag = true;
}

bool PhraseMatcher::WriteWhiteSpaceBuffer() {
  std::size_t count = whiteSpaceBuffer.size();
  if (reduceWhiteSpaceFlag && count > 0) --count;
  for (std::size_t i = 0; i < count; ++i) {
    if (sink_.WriteWhiteSpace(whiteSpaceBuffer[i])) return true;
  }
  whiteSpaceBuffer.clear();
  return false;
}

}  // namespace

bool MatchSystemPhrases(std::span<const CharEntry> theRun, const PhraseMatchOptions& options, PhraseSink& sink) {
  if (theRun.empty()) return false;
  PhraseMatcher matcher(theRun, options, sink);
  return matcher.MatchRun();
}

}  // namespace tagsmith
