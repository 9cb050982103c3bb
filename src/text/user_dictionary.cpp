#include "text/user_dictionary.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "common/c_escape.h"
#include "common/c_names.h"
#include "common/diagnostics.h"
#include "common/lines.h"
#include "common/output_files.h"
#include "text/phrase_matcher.h"
#include "text/system_dictionary.h"

namespace tagsmith {

namespace {

// A line of the dictionary file holds at most 253 characters and its line end.
constexpr std::size_t kUserDictLineSize = 255;

using LineFunction = std::function<Result(const std::string& theMacroNamePtr,
                                          const CharEntries& thePhrasePtr, int thePhraseNumber)>;

bool IsUnquotedWhiteSpace(const CharEntry& e) {
  return !(e.fFlags & eCharFlag_QuotedText) && IsDictWhiteSpace(e.fCharacter);
}

std::string PhraseText(const CharEntries& thePhrase) {
  if (thePhrase.empty()) return "\"\"";
  std::string text;
  bool inQuote = false;
  for (std::size_t i = 0; i < thePhrase.size(); ++i) {
    const CharEntry& e = thePhrase[i];
    bool quoted = e.fFlags & eCharFlag_QuotedText;
    if (quoted != inQuote) {
      text += '"';
      inQuote = quoted;
    }
    // The next character counts only where it goes into the same literal.
    char after = '\0';
    if (quoted && i + 1 < thePhrase.size() && (thePhrase[i + 1].fFlags & eCharFlag_QuotedText))
      after = kCStringChars[thePhrase[i + 1].fCharacter].text[0];
    const CStringChar& escaped =
        CStringCharBetween(e.fCharacter, text.empty() ? '\0' : text.back(), after);
    text.append(escaped.text, escaped.length);
  }
  if (inQuote) text += '"';
  return text;
}

void WriteTabs(OutputFile* file, int count) {
  for (int i = 0; i < count; ++i) Fputc('\t', file);
}

// The page's dictionary file: the one in the current directory, else the one
// beside the source; its path is left in thePath. None when neither opens.
std::unique_ptr<ByteSource> OpenUserDictionary(Run& run, const std::string& theSourceFilePathPtr,
                                               std::string& thePath) {
  thePath = kUserDictionaryFileName;
  if (std::unique_ptr<ByteSource> source = run.platform.OpenRead(thePath)) return source;
  const std::size_t slash = theSourceFilePathPtr.rfind('/');
  thePath = (slash == std::string::npos ? "" : theSourceFilePathPtr.substr(0, slash + 1)) +
            kUserDictionaryFileName;
  return run.platform.OpenRead(thePath);
}

// The macro names of a line become "#define" lines and the words of the
// phrase's C text: each must be a C name. The line's own name has the form
// of one already; it may still be a keyword.
Result CheckMacroNames(Run& run, const std::string& theMacroName, const CharEntries& thePhrase,
                       const std::string& theLine) {
  if (IsCKeyword(theMacroName)) {
    ConsolePrintf(run,
                  "A C keyword was given as a macro name in the user dictionary file: \"%s\"\n%s\n",
                  theMacroName.c_str(), theLine.c_str());
    return Result::Failed;
  }
  std::string word;
  for (std::size_t i = 0; i <= thePhrase.size(); ++i) {
    if (i < thePhrase.size() && !(thePhrase[i].fFlags & eCharFlag_QuotedText) &&
        !IsUnquotedWhiteSpace(thePhrase[i])) {
      word += static_cast<char>(thePhrase[i].fCharacter);
      continue;
    }
    if (!word.empty() && !IsCName(word)) {
      ConsolePrintf(run,
                    "A phrase names \"%s\", which is not a C macro name, in the user dictionary "
                    "file:\n%s\n",
                    CStringText(word).c_str(), theLine.c_str());
      return Result::Failed;
    }
    word.clear();
  }
  return Result::Ok;
}

// Calls the line function for every keyword line of the dictionary file.
Result ProcessUserDictionary(Run& run, std::unique_ptr<ByteSource> source,
                             const LineFunction& lineFunction) {
  if (!source) {
    ConsolePrintf(run, "Cannot open the User Dictionary file \"%s\" for reading\n",
                  kUserDictionaryFileName);
    return Result::Failed;
  }
  InputFile file(std::move(source), true);
  int phraseNumber = 0;
  std::string line;
  std::string keyword;
  CharEntries value;
  for (;;) {
    ReadResult result = ReadLine(file, line, kUserDictLineSize);
    if (result == ReadResult_EndOfFile) return Result::Ok;
    if (result == ReadResult_NoEndOfLine) {
      ConsolePrintf(
          run,
          "A line is too long or there is a missing end of line character in the user dictionary "
          "file:\n%s\n",
          line.c_str());
      return Result::Failed;
    }
    if (result == ReadResult_IOError) {
      ConsolePrintf(run, "An error occurred when reading the user dictionary file\n");
      return Result::Failed;
    }
    switch (ParseLine(line, keyword, value)) {
      case ParseLineResult_Comment: break;
      case ParseLineResult_OK: {
        RETURN_IF_FAILED(CheckMacroNames(run, keyword, value, line));
        const Result result = lineFunction(keyword, value, phraseNumber);
        ++phraseNumber;
        RETURN_IF_FAILED(result);
        break;
      }
      case ParseLineResult_MissingOrIllegalKeyword:
        ConsolePrintf(
            run, "A missing or malformed keyword was detected in the user dictionary file:\n%s\n",
            line.c_str());
        return Result::Failed;
      case ParseLineResult_MissingOrIllegalValue:
        ConsolePrintf(run,
                      "A malformed value string (missing quote or a newline following a backslash) "
                      "was detected "
                      "in the user dictionary file:\n%s\n",
                      line.c_str());
        return Result::Failed;
    }
  }
}

struct DictionaryFiles {
  std::unique_ptr<OutputFile> definesFilePtr;  // WvUsrDct.h
  std::unique_ptr<OutputFile> outputFilePtr;   // WvUsrDct.c
};

Result BuildUserDictEntry(Run& run, UserDictionary& userDict, DictionaryFiles& files,
                          std::unordered_set<std::string>& theNamesSeen,
                          const std::string& theMacroNamePtr, const CharEntries& thePhrasePtr,
                          int thePhraseNumber) {
  if (thePhraseNumber >= kUserPhraseCodeCount) {
    // A further code would fall below 0x80, where it reads as text, or
    // repeat one given already.
    ConsolePrintf(run,
                  "The user dictionary file holds more than %d phrases, as many as there are "
                  "two-byte codes\n",
                  kUserPhraseCodeCount);
    return Result::Failed;
  }
  if (!theNamesSeen.insert(theMacroNamePtr).second) {
    // A second definition would redefine the macro in the defines file and
    // leave one of the two phrases without a usable name.
    ConsolePrintf(run, "A macro name was defined twice in the user dictionary file: \"%s\"\n",
                  theMacroNamePtr.c_str());
    return Result::Failed;
  }
  UserDictEntry entry;
  entry.fMacroNamePtr = theMacroNamePtr;
  entry.fPhrasePtr = thePhrasePtr;
  entry.fPhraseCode[0] = static_cast<unsigned char>(0xFF - thePhraseNumber / 256);
  entry.fPhraseCode[1] = static_cast<unsigned char>(thePhraseNumber % 256);
  userDict.entries.push_back(entry);

  const int tabLength = run.settings.tabLength;
  std::string phrase = PhraseText(thePhrasePtr);
  OutputFile* defines = files.definesFilePtr.get();
  Fprintf(defines, "#define %s\t", theMacroNamePtr.c_str());
  WriteTabs(defines, GetTabCount(tabLength, 8, theMacroNamePtr));
  Fprintf(defines, "\"\\%03o\\%03o\"\t/* ", entry.fPhraseCode[0], entry.fPhraseCode[1]);
  Fputs(CCommentText(phrase), defines);
  Fputs(" */\n", defines);

  OutputFile* output = files.outputFilePtr.get();
  Fprintf(output, "\t/* \\%03o\\%03o -- %s\t", entry.fPhraseCode[0], entry.fPhraseCode[1],
          theMacroNamePtr.c_str());
  WriteTabs(output, GetTabCount(tabLength, 15, theMacroNamePtr));
  Fputs("*/ ", output);
  Fputs(phrase, output);
  Fputs(",\n", output);
  return Result::Ok;
}

// Phrase lengths in the order the phrases depend on each other: a phrase's
// length is known once the lengths of the user phrases it names are. A name
// that neither dictionary resolves, or a chain of names that comes back to
// itself, leaves a phrase unresolved, without a message. A user phrase that
// cannot be resolved leaves its name to the system dictionary, as
// GetPhraseLength does. Each phrase is read once, so that a dictionary of
// tens of thousands of phrases, in any order, loads at once.
void ResolvePhraseLengths(UserDictionary& userDict) {
  std::vector<UserDictEntry>& entries = userDict.entries;
  const std::size_t n = entries.size();
  std::unordered_map<std::string_view, std::size_t> byName;
  byName.reserve(n);
  for (std::size_t k = 0; k < n; ++k) byName.try_emplace(entries[k].fMacroNamePtr, k);

  // Each phrase as its count of quoted characters and its names.
  struct Parts {
    int quoted = 0;
    std::vector<std::string> names;
  };
  std::vector<Parts> parts(n);
  std::vector<std::size_t> waitingFor(n, 0);  // user phrases named and not yet finished
  std::vector<std::vector<std::size_t>> namedBy(n);
  for (std::size_t k = 0; k < n; ++k) {
    const CharEntries& phrase = entries[k].fPhrasePtr;
    for (std::size_t i = 0; i < phrase.size();) {
      if (phrase[i].fFlags & eCharFlag_QuotedText) {
        ++parts[k].quoted;
        ++i;
      } else if (IsDictWhiteSpace(phrase[i].fCharacter)) {
        ++i;
      } else {
        std::string name;
        while (i < phrase.size() && !(phrase[i].fFlags & eCharFlag_QuotedText) &&
               !IsDictWhiteSpace(phrase[i].fCharacter)) {
          name += static_cast<char>(phrase[i++].fCharacter);
        }
        if (auto it = byName.find(name); it != byName.end()) {
          ++waitingFor[k];
          namedBy[it->second].push_back(k);
        }
        parts[k].names.push_back(std::move(name));
      }
    }
  }

  std::vector<bool> finished(n, false);
  auto finish = [&](std::size_t k) {
    int length = parts[k].quoted;
    for (const std::string& name : parts[k].names) {
      int nameLength = 0;
      auto it = byName.find(name);
      if (it != byName.end() && finished[it->second] && entries[it->second].fPhaseLength > 0) {
        nameLength = entries[it->second].fPhaseLength;
      } else if (!GetSystemPhraseLength(name, nameLength)) {
        length = 0;
        break;
      }
      length += nameLength;
    }
    entries[k].fPhaseLength = entries[k].fPhrasePtr.empty() ? 0 : length;
    finished[k] = true;
  };
  std::vector<std::size_t> ready;
  for (std::size_t k = 0; k < n; ++k) {
    if (waitingFor[k] == 0) ready.push_back(k);
  }
  while (!ready.empty()) {
    const std::size_t k = ready.back();
    ready.pop_back();
    finish(k);
    for (std::size_t dependent : namedBy[k]) {
      if (--waitingFor[dependent] == 0) ready.push_back(dependent);
    }
  }
  // What is left names itself through others: unresolved, unless the
  // system dictionary knows every name in it.
  for (std::size_t k = 0; k < n; ++k) {
    if (!finished[k]) finish(k);
  }
}

// The replacement of an occurrence: the name, with a space before it unless
// white space (or the start of the text) is there, and a separator after it
// unless white space follows.
void AppendReplacement(CharEntries& theBuffer, const UserDictEntry& theEntry, bool theSpaceBefore,
                       bool theSpaceAfter) {
  if (theSpaceBefore) theBuffer.push_back({' ', eCharFlag_None});
  for (std::size_t i = 0; i < theEntry.fMacroNamePtr.size(); ++i) {
    theBuffer.push_back(
        {static_cast<unsigned char>(theEntry.fMacroNamePtr[i]),
         static_cast<unsigned char>(i == 0 ? eCharFlag_CountAsPhrase : eCharFlag_None)});
  }
  if (theSpaceAfter) theBuffer.push_back({' ', eCharFlag_LineBreakOK});
}

Result ReportNoRoom(Run& run) {
  run.roomRanOutFlag = true;
  ConsolePrintf(run, "%s", kNoMoreRoomMessage);
  return Result::Failed;
}

// Stretches [from, to) of a text.
using ChangedSpans = std::vector<std::pair<std::size_t, std::size_t>>;

Result UseUserDictEntry(Run& run, CharEntries& theBuffer, std::size_t thePosition,
                        std::size_t phraseLength, const UserDictEntry& theEntry,
                        std::size_t theCapacity) {
  std::size_t after = thePosition + phraseLength;
  bool spaceBefore = thePosition > 0 && !IsUnquotedWhiteSpace(theBuffer[thePosition - 1]);
  bool spaceAfter = !(after < theBuffer.size() && IsUnquotedWhiteSpace(theBuffer[after]));
  std::size_t replacementLength =
      theEntry.fMacroNamePtr.size() + (spaceBefore ? 1 : 0) + (spaceAfter ? 1 : 0);
  if (replacementLength > phraseLength &&
      theBuffer.size() + (replacementLength - phraseLength) > theCapacity) {
    return ReportNoRoom(run);
  }
  CharEntries replacement;
  replacement.reserve(replacementLength);
  AppendReplacement(replacement, theEntry, spaceBefore, spaceAfter);
  auto at = theBuffer.begin() + static_cast<std::ptrdiff_t>(thePosition);
  theBuffer.erase(at, at + static_cast<std::ptrdiff_t>(phraseLength));
  theBuffer.insert(theBuffer.begin() + static_cast<std::ptrdiff_t>(thePosition),
                   replacement.begin(), replacement.end());
  return Result::Ok;
}

// One entry's occurrences replaced one at a time in place; the search goes on
// from the occurrence's position plus the name's length.
Result ReplaceInPlace(Run& run, const UserDictEntry& entry, CharEntries& theBuffer,
                      std::size_t theCapacity, ChangedSpans& theChanged) {
  std::size_t position = 0;
  for (;;) {
    std::size_t matchedLength = 0;
    position = FindPhrase(theBuffer, position, entry.fPhrasePtr, &matchedLength);
    if (position >= theBuffer.size()) return Result::Ok;
    // A later occurrence may begin in this one's name: the whole text.
    theChanged.assign(1, {0, theBuffer.size() + entry.fMacroNamePtr.size() + 2});
    RETURN_IF_FAILED(UseUserDictEntry(run, theBuffer, position, matchedLength, entry, theCapacity));
    position += entry.fMacroNamePtr.size();
  }
}

// The same result in one sweep that copies the text once into theRebuilt.
// The search goes on from the end of the replaced text instead: what lies
// between the position plus the name's length and there is the name's last
// character (when a space went before it) and the separator, and neither
// can begin an occurrence unless the name has one character, whose first
// character is then its last (see ReplaceInPlace).
Result ReplaceInOneSweep(Run& run, const UserDictEntry& entry, CharEntries& theBuffer,
                         std::size_t theCapacity, CharEntries& theRebuilt,
                         ChangedSpans& theChanged) {
  std::size_t matchedLength = 0;
  std::size_t position = FindPhrase(theBuffer, 0, entry.fPhrasePtr, &matchedLength);
  if (position >= theBuffer.size()) return Result::Ok;
  theRebuilt.clear();
  std::size_t copied = 0;
  bool failed = false;
  while (position < theBuffer.size()) {
    theRebuilt.insert(theRebuilt.end(), theBuffer.begin() + static_cast<std::ptrdiff_t>(copied),
                      theBuffer.begin() + static_cast<std::ptrdiff_t>(position));
    copied = position;
    // The text as it stands now: theRebuilt, then theBuffer from `copied`.
    const std::size_t after = position + matchedLength;
    const bool spaceBefore = !theRebuilt.empty() && !IsUnquotedWhiteSpace(theRebuilt.back());
    const bool spaceAfter = !(after < theBuffer.size() && IsUnquotedWhiteSpace(theBuffer[after]));
    const std::size_t replacementLength =
        entry.fMacroNamePtr.size() + (spaceBefore ? 1 : 0) + (spaceAfter ? 1 : 0);
    const std::size_t size = theRebuilt.size() + (theBuffer.size() - copied);
    if (replacementLength > matchedLength &&
        size + (replacementLength - matchedLength) > theCapacity) {
      failed = Failed(ReportNoRoom(run));
      break;
    }
    const std::size_t start = theRebuilt.size();
    AppendReplacement(theRebuilt, entry, spaceBefore, spaceAfter);
    theChanged.emplace_back(start, theRebuilt.size());
    copied = after;
    position = FindPhrase(theBuffer, after, entry.fPhrasePtr, &matchedLength);
  }
  theRebuilt.insert(theRebuilt.end(), theBuffer.begin() + static_cast<std::ptrdiff_t>(copied),
                    theBuffer.end());
  theBuffer.swap(theRebuilt);
  return FailedIf(failed);
}

// One entry's occurrences replaced; theChanged receives the stretches of
// the new text that replaced something.
Result ReplaceOccurrences(Run& run, const UserDictEntry& entry, CharEntries& theBuffer,
                          std::size_t theCapacity, CharEntries& theRebuilt,
                          ChangedSpans& theChanged) {
  theChanged.clear();
  return entry.fMacroNamePtr.size() > 1
             ? ReplaceInOneSweep(run, entry, theBuffer, theCapacity, theRebuilt, theChanged)
             : ReplaceInPlace(run, entry, theBuffer, theCapacity, theChanged);
}

Result LoadUserDictionary(Run& run, UserDictionary& userDict, std::unique_ptr<ByteSource> source) {
  bool error = false;
  DictionaryFiles files;
  std::unordered_set<std::string> namesSeen;
  if (!run.settings.justGenerateObjectListFlag) {
    files.definesFilePtr = OpenOutputFile(run, kUserDictionaryDefinesFileName, true, false);
    files.outputFilePtr = OpenOutputFile(run, kUserDictionaryTableFileName, true, true);
    error = !files.definesFilePtr || !files.outputFilePtr;
  }
  if (!error) {
    Fprintf(files.outputFilePtr.get(), "%schar *gUserPhrasesEnglish[] = {\n",
            run.settings.leadInObjectStringPtr.c_str());
    error = Failed(ProcessUserDictionary(
        run, std::move(source),
        [&](const std::string& name, const CharEntries& phrase, int phraseNumber) {
          return BuildUserDictEntry(run, userDict, files, namesSeen, name, phrase, phraseNumber);
        }));
  }
  if (files.definesFilePtr) {
    Fputs("\n", files.definesFilePtr.get());
    CloseDestinationFile(run, files.definesFilePtr, false);
  }
  if (files.outputFilePtr) {
    Fputs("};\n", files.outputFilePtr.get());
    CloseDestinationFile(run, files.outputFilePtr, true);
  }
  if (error) {
    // A later page starts again from the file rather than from half a list.
    userDict.entries.clear();
    return Result::Failed;
  }
  ResolvePhraseLengths(userDict);
  // The index of an empty list (the system phrases alone) is the one the
  // dictionary was built with.
  if (!userDict.entries.empty()) {
    userDict.IndexPhraseLengths();
    userDict.IndexPhrases();
  }
  userDict.loaded = true;
  return Result::Ok;
}

}  // namespace

Result ReadUserDictionary(Run& run, UserDictionary& userDict,
                          const std::string& theSourceFilePathPtr) {
  if (NeedsReading(userDict)) {
    std::string path;
    std::unique_ptr<ByteSource> source = OpenUserDictionary(run, theSourceFilePathPtr, path);
    const auto& read = userDict.emptyFilesRead;
    if (!source || std::find(read.begin(), read.end(), path) == read.end()) {
      RETURN_IF_FAILED(LoadUserDictionary(run, userDict, std::move(source)));
      ++userDict.filesRead;
      if (userDict.entries.empty()) userDict.emptyFilesRead.push_back(path);
    }
  }
  if (run.dictionaryLookedFor) run.dictionaryLookedFor();
  return Result::Ok;
}

bool NeedsReading(const UserDictionary& userDict) {
  if (!userDict.loaded) return true;
  if (!userDict.entries.empty()) return false;
  // An empty file in the current directory is every page's dictionary.
  const auto& read = userDict.emptyFilesRead;
  return std::find(read.begin(), read.end(), kUserDictionaryFileName) == read.end();
}

bool GetUserPhraseLength(const UserDictionary& userDict, std::string_view theMacroNamePtr,
                         int& theLength) {
  for (const UserDictEntry& e : userDict.entries) {
    if (e.fMacroNamePtr != theMacroNamePtr) continue;
    if (e.fPhaseLength <= 0) return false;
    theLength = e.fPhaseLength;
    return true;
  }
  return false;
}

bool GetPhraseLength(const UserDictionary& userDict, std::string_view theMacroNamePtr,
                     int& theLength) {
  return GetUserPhraseLength(userDict, theMacroNamePtr, theLength) ||
         GetSystemPhraseLength(theMacroNamePtr, theLength);
}

std::string_view UserDictionary::SlotName(const PhraseLengthSlot& slot) const {
  const auto phrase = static_cast<std::size_t>(slot.phrase);
  if (phrase < kSystemPhraseCount) return kSystemMacroNames[phrase];
  return entries[phrase - kSystemPhraseCount].fMacroNamePtr;
}

void UserDictionary::IndexPhraseLengths() {
  std::size_t size = 256;
  while (size < 2 * (kSystemPhraseCount + entries.size())) size *= 2;
  lengthSlots_.assign(size, PhraseLengthSlot{});
  const std::size_t mask = size - 1;
  auto put = [&](std::string_view name, std::size_t phrase, int length) {
    const MacroNameKey key(name);
    std::size_t i = key.Hash() & mask;
    for (; lengthSlots_[i].phrase >= 0; i = (i + 1) & mask) {
      if (SlotName(lengthSlots_[i]) == name) break;
    }
    lengthSlots_[i] = {key.head, key.tail, name.size(), static_cast<int>(phrase), length};
  };
  for (std::size_t code = 0; code < kSystemPhraseCount; ++code) {
    put(kSystemMacroNames[code], code, gSystemDictEntries[code].fPhaseLength);
  }
  // As GetPhraseLength: the first entry of a name decides, and only when it
  // is resolved does it stand before a system phrase of the same name.
  std::unordered_set<std::string_view> names;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const UserDictEntry& e = entries[k];
    const bool firstOfName = names.insert(e.fMacroNamePtr).second;
    if (firstOfName && e.fPhaseLength > 0)
      put(e.fMacroNamePtr, kSystemPhraseCount + k, e.fPhaseLength);
  }
  for (std::size_t code = 0; code < kSystemPhraseCount; ++code) {
    if (!FindPhraseLength(kSystemMacroNames[code], systemPhraseLengths_[code]))
      systemPhraseLengths_[code] = 0;
  }
}

bool UserDictionary::FindPhraseLength(const MacroNameKey& theKey, std::string_view theMacroNamePtr,
                                      int& theLength) const {
  const std::size_t mask = lengthSlots_.size() - 1;
  for (std::size_t i = theKey.Hash() & mask; lengthSlots_[i].phrase >= 0; i = (i + 1) & mask) {
    const PhraseLengthSlot& slot = lengthSlots_[i];
    if (slot.head == theKey.head && slot.tail == theKey.tail && slot.nameLength == theKey.length &&
        (theKey.IsWholeName() || SlotName(slot) == theMacroNamePtr)) {
      theLength = slot.length;
      return true;
    }
  }
  return false;
}

std::size_t FindPhrase(const CharEntries& theBuffer, std::size_t theStart,
                       const CharEntries& thePhrase, std::size_t* theMatchedLength) {
  if (thePhrase.empty()) return theBuffer.size();
  // Unquoted characters of the text other than separators are macro names:
  // a phrase may take a name only whole, never its head or its tail.
  auto inName = [&](std::size_t k) {
    return k < theBuffer.size() && !(theBuffer[k].fFlags & eCharFlag_QuotedText) &&
           theBuffer[k].fCharacter != ' ';
  };
  const bool startsWithName = !(thePhrase.front().fFlags & eCharFlag_QuotedText);
  const bool endsWithName = !(thePhrase.back().fFlags & eCharFlag_QuotedText);
  // Where the phrase's first entry is no parting space, only a position whose
  // entry equals it can begin an occurrence.
  const CharEntry first = thePhrase.front();
  const bool firstCompared = !(first.fCharacter == ' ' && !(first.fFlags & eCharFlag_QuotedText));
  const unsigned char firstFlagMask =
      eCharFlag_QuotedText | (startsWithName ? eCharFlag_CountAsPhrase : 0);
  const unsigned char firstFlags =
      (first.fFlags & eCharFlag_QuotedText) | (startsWithName ? eCharFlag_CountAsPhrase : 0);
  for (std::size_t i = theStart; i < theBuffer.size(); ++i) {
    if (firstCompared && (theBuffer[i].fCharacter != first.fCharacter ||
                          (theBuffer[i].fFlags & firstFlagMask) != firstFlags)) {
      continue;
    }
    if (startsWithName && !(theBuffer[i].fFlags & eCharFlag_CountAsPhrase)) continue;
    std::size_t b = i;
    std::size_t j = 0;
    for (; j < thePhrase.size(); ++j) {
      const CharEntry& p = thePhrase[j];
      // The spaces that part the pieces of a phrase stand where the text has
      // a separator; after quoted text the text has none before a name.
      bool partingSpace = p.fCharacter == ' ' && !(p.fFlags & eCharFlag_QuotedText);
      bool atSeparator = b < theBuffer.size() && theBuffer[b].fCharacter == ' ' &&
                         !(theBuffer[b].fFlags & eCharFlag_QuotedText);
      if (partingSpace && !atSeparator) continue;
      if (b >= theBuffer.size() || theBuffer[b].fCharacter != p.fCharacter ||
          (theBuffer[b].fFlags & eCharFlag_QuotedText) != (p.fFlags & eCharFlag_QuotedText)) {
        break;
      }
      ++b;
    }
    if (j == thePhrase.size() && !(endsWithName && inName(b))) {
      if (theMatchedLength != nullptr) *theMatchedLength = b - i;
      return i;
    }
  }
  return theBuffer.size();
}

Result MatchEveryUserDictEntry(Run& run, const UserDictionary& userDict, CharEntries& theBuffer,
                               std::size_t theCapacity) {
  CharEntries rebuilt;
  ChangedSpans changed;
  for (const UserDictEntry& entry : userDict.entries) {
    RETURN_IF_FAILED(ReplaceOccurrences(run, entry, theBuffer, theCapacity, rebuilt, changed));
  }
  return Result::Ok;
}

// An entry the index does not mark cannot occur in the text as it stands
// when its turn comes, so skipping it changes nothing. A replacement brings
// new neighbours (the name, its spaces), which may give later entries their
// key: the text around each replacement is marked again from the next entry
// on.
Result MatchUserDictEntries(Run& run, const UserDictionary& userDict, CharEntries& theBuffer,
                            std::size_t theCapacity) {
  const std::vector<UserDictEntry>& entries = userDict.entries;
  if (entries.empty()) return Result::Ok;
  const UserPhraseIndex& index = userDict.PhraseIndex();
  // An index of other entries than these would leave out some; and reading
  // the text for keys costs more than searching for a few phrases.
  if (index.PhraseCount() != entries.size() || entries.size() < kIndexedPhrasesFrom)
    return MatchEveryUserDictEntry(run, userDict, theBuffer, theCapacity);
  std::vector<std::uint64_t> marks((entries.size() + 63) / 64, 0);
  index.MarkCandidates(theBuffer, 0, theBuffer.size(), 0, marks);
  CharEntries rebuilt;
  ChangedSpans changed;
  for (std::size_t word = 0; word < marks.size(); ++word) {
    // Bits of this word may be set by a replacement in it, so it is read anew.
    while (marks[word] != 0) {
      const auto bit = static_cast<std::size_t>(std::countr_zero(marks[word]));
      marks[word] &= marks[word] - 1;
      const std::size_t k = word * 64 + bit;
      RETURN_IF_FAILED(
          ReplaceOccurrences(run, entries[k], theBuffer, theCapacity, rebuilt, changed));
      for (const auto& [from, to] : changed)
        index.MarkCandidates(theBuffer, from, to, k + 1, marks);
    }
  }
  return Result::Ok;
}

void UserDictionary::IndexPhrases() {
  phraseIndex_.Clear();
  for (const UserDictEntry& e : entries) phraseIndex_.Add(e.fPhrasePtr);
  phraseIndex_.Build();
}

void WritePhrase(OutputFile* theStreamPtr, const CharEntries& thePhrase) {
  Fputs(PhraseText(thePhrase), theStreamPtr);
}

int GetTabCount(int theTabLength, int theFixedLength, std::string_view theMacroNamePtr) {
  if (theTabLength <= 0) return 0;  // no column to align to
  int nameLength = static_cast<int>(theMacroNamePtr.size());
  return (2 * theTabLength - (theFixedLength + 19) % theTabLength - nameLength + 18) /
             theTabLength -
         1;
}

}  // namespace tagsmith
