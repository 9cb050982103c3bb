#include "text/flash_size.h"

#include <string>
#include <string_view>
#include <unordered_set>

#include "text/phrase_matcher.h"
#include "text/system_dictionary.h"

namespace tagsmith {

namespace {

bool IsSystemMacroName(std::string_view theName) {
  static const std::unordered_set<std::string_view> names(kSystemMacroNames.begin(),
                                                          kSystemMacroNames.end());
  return names.count(theName) != 0;
}

}  // namespace

void CountRunFlashBytes(const UserDictionary& userDict, std::span<const CharEntry> theRun,
                        PageFlashSize& theSize) {
  std::int64_t stored = 0;
  std::int64_t expanded = 0;
  std::string name;
  for (std::size_t i = 0; i < theRun.size(); ++i) {
    const CharEntry& e = theRun[i];
    if (e.fFlags & eCharFlag_QuotedText) {
      stored += (e.fFlags & eCharFlag_ExtendedChar) ? 2 : 1;
      ++expanded;
    } else if (e.fFlags & eCharFlag_CountAsPhrase) {
      // A macro name runs on in unflagged characters up to a space.
      name.assign(1, static_cast<char>(e.fCharacter));
      while (i + 1 < theRun.size() && theRun[i + 1].fFlags == eCharFlag_None &&
             theRun[i + 1].fCharacter != ' ') {
        name += static_cast<char>(theRun[++i].fCharacter);
      }
      // The run holds only the names of system phrases and of user phrases
      // (a user phrase named as a system one would not compile).
      stored += IsSystemMacroName(name) ? 1 : 2;
      int length = 0;
      if (userDict.FindPhraseLength(name, length)) expanded += length;
    }
  }
  theSize.storedTextBytes += stored;
  theSize.expandedTextBytes += expanded;
}

DictionaryTableSize CountDictionaryTable(const UserDictionary& userDict) {
  std::unordered_set<std::string_view> userNames;
  for (const UserDictEntry& entry : userDict.entries) userNames.insert(entry.fMacroNamePtr);
  DictionaryTableSize size;
  for (const UserDictEntry& entry : userDict.entries) {
    const CharEntries& phrase = entry.fPhrasePtr;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
      if (phrase[i].fFlags & eCharFlag_QuotedText) {
        ++size.phraseBytes;
        continue;
      }
      if (IsDictWhiteSpace(phrase[i].fCharacter)) continue;
      std::string name;
      for (; i < phrase.size() && !(phrase[i].fFlags & eCharFlag_QuotedText) &&
             !IsDictWhiteSpace(phrase[i].fCharacter);
           ++i) {
        name += static_cast<char>(phrase[i].fCharacter);
      }
      --i;
      // A name the firmware defines elsewhere takes what its own definition
      // says; it is not counted.
      if (IsSystemMacroName(name)) {
        size.phraseBytes += 1;
      } else if (userNames.count(name) != 0) {
        size.phraseBytes += 2;
      }
    }
    ++size.phrases;
  }
  size.terminatorBytes = size.phrases;
  size.pointerBytes = size.phrases * kPhrasePointerBytes;
  return size;
}

}  // namespace tagsmith
