#include "text/user_dictionary.h"

#include <functional>
#include <memory>

#include "common/lines.h"
#include "common/output_files.h"
#include "text/c_escape.h"
#include "text/phrase_matcher.h"
#include "text/system_dictionary.h"

namespace tagsmith {

namespace {

// A line of the dictionary file holds at most 253 characters and its line end.
constexpr std::size_t kUserDictLineSize = 255;

using LineFunction = std::function<bool(const std::string& theMacroNamePtr, const CharEntries& thePhrasePtr,
                                        int thePhraseNumber)>;

bool IsUnquotedWhiteSpace(const CharEntry& e) {
  return !(e.fFlags & eCharFlag_QuotedText) && IsDictWhiteSpace(e.fCharacter);
}

std::string PhraseText(const CharEntries& thePhrase) {
  if (thePhrase.empty()) return "\"\"";
  std::string text;
  bool inQuote = false;
  for (const CharEntry& e : thePhrase) {
    bool quoted = e.fFlags & eCharFlag_QuotedText;
    if (quoted != inQuote) {
      text += '"';
      inQuote = quoted;
    }
    AppendCStringChar(text, e.fCharacter);
  }
  if (inQuote) text += '"';
  return text;
}

// The phrase stands inside a C comment in the defines file: a quoted "*/"
// would end that comment early, and a "/*" would open a nested one.
std::string CommentSafe(const std::string& text) {
  std::string safe;
  for (std::size_t i = 0; i < text.size(); ++i) {
    safe += text[i];
    if (i + 1 < text.size() && ((text[i] == '*' && text[i + 1] == '/') || (text[i] == '/' && text[i + 1] == '*'))) {
      safe += '\\';
    }
  }
  return safe;
}

void WriteTabs(OutputFile* file, int count) {
  for (int i = 0; i < count; ++i) Fputc('\t', file);
}

// Calls the line function for every keyword line of the dictionary file.
bool ProcessUserDictionary(Run& run, const std::string& theSourceFilePathPtr, const LineFunction& lineFunction) {
  std::unique_ptr<ByteSource> source = run.platform.OpenRead(kUserDictionaryFileName);
  if (!source) {
    std::size_t slash = theSourceFilePathPtr.rfind('/');
    std::string directory = slash == std::string::npos ? "" : theSourceFilePathPtr.substr(0, slash + 1);
    source = run.platform.OpenRead(directory + kUserDictionaryFileName);
  }
  if (!source) {
    ConsolePrintf(run, "Cannot open the User Dictionary file \"%s\" for reading\n", kUserDictionaryFileName);
    return true;
  }
  InputFile file(std::move(source), true);
  int phraseNumber = 0;
  std::string line;
  std::string keyword;
  CharEntries value;
  for (;;) {
    ReadResult result = ReadLine(file, line, kUserDictLineSize);
    if (result == ReadResult_EndOfFile) return false;
    if (result == ReadResult_NoEndOfLine) {
      ConsolePrintf(run,
                    "A line is too long or there is a missing end of line character in the user dictionary "
                    "file:\n%s\n",
                    line.c_str());
      return true;
    }
    if (result == ReadResult_IOError) {
      ConsolePrintf(run, "An error occurred when reading the user dictionary file\n");
      return true;
    }
    switch (ParseLine(line, keyword, value)) {
      case ParseLineResult_Comment:
        break;
      case ParseLineResult_OK: {
        bool error = lineFunction(keyword, value, phraseNumber);
        ++phraseNumber;
        if (error) return true;
        break;
      }
      case ParseLineResult_MissingOrIllegalKeyword:
        ConsolePrintf(run, "A missing or malformed keyword was detected in the user dictionary file:\n%s\n",
                      line.c_str());
        return true;
      case ParseLineResult_MissingOrIllegalValue:
        ConsolePrintf(run,
                      "A malformed value string (missing quote or a newline following a backslash) was detected "
                      "in the user dictionary file:\n%s\n",
                      line.c_str());
        return true;
    }
  }
}

struct DictionaryFiles {
  std::unique_ptr<OutputFile> definesFilePtr;  // WvUsrDct.h
  std::unique_ptr<OutputFile> outputFilePtr;   // WvUsrDct.c
};

bool BuildUserDictEntry(Run& run, UserDictionary& userDict, DictionaryFiles& files,
                        const std::string& theMacroNamePtr, const CharEntries& thePhrasePtr, int thePhraseNumber) {
  for (const UserDictEntry& e : userDict.entries) {
    if (e.fMacroNamePtr == theMacroNamePtr) {
      // A second definition would redefine the macro in the defines file and
      // leave one of the two phrases without a usable name.
      ConsolePrintf(run, "A macro name was defined twice in the user dictionary file: \"%s\"\n",
                    theMacroNamePtr.c_str());
      return true;
    }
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
  Fputs(CommentSafe(phrase), defines);
  Fputs(" */\n", defines);

  OutputFile* output = files.outputFilePtr.get();
  Fprintf(output, "\t/* \\%03o\\%03o -- %s\t", entry.fPhraseCode[0], entry.fPhraseCode[1], theMacroNamePtr.c_str());
  WriteTabs(output, GetTabCount(tabLength, 15, theMacroNamePtr));
  Fputs("*/ ", output);
  Fputs(phrase, output);
  Fputs(",\n", output);
  return false;
}

// The phrase's expanded length, when every name in it is known by now.
void ResolveDictEntry(UserDictEntry& theEntry, const UserDictionary& userDict) {
  const CharEntries& phrase = theEntry.fPhrasePtr;
  int length = 0;
  for (std::size_t i = 0; i < phrase.size();) {
    if (phrase[i].fFlags & eCharFlag_QuotedText) {
      ++length;
      ++i;
    } else if (IsDictWhiteSpace(phrase[i].fCharacter)) {
      ++i;
    } else {
      std::string name;
      while (i < phrase.size() && !(phrase[i].fFlags & eCharFlag_QuotedText) &&
             !IsDictWhiteSpace(phrase[i].fCharacter)) {
        name += static_cast<char>(phrase[i++].fCharacter);
      }
      int nameLength = 0;
      if (!GetPhraseLength(userDict, name, nameLength)) return;
      length += nameLength;
    }
  }
  theEntry.fPhaseLength = length;
}

int CountUnresolved(const UserDictionary& userDict) {
  int count = 0;
  for (const UserDictEntry& e : userDict.entries) {
    if (!e.fPhrasePtr.empty() && e.fPhaseLength == 0) ++count;
  }
  return count;
}

// Passes in file order until every phrase is resolved or a pass resolves
// nothing new: a phrase that names a later entry gets its length in a later
// pass; undefined or circular names stay unresolved, without a message.
void ResolvePhraseLengths(UserDictionary& userDict) {
  int previous = static_cast<int>(userDict.entries.size());
  for (;;) {
    for (UserDictEntry& e : userDict.entries) ResolveDictEntry(e, userDict);
    int unresolved = CountUnresolved(userDict);
    if (unresolved == 0 || unresolved >= previous) return;
    previous = unresolved;
  }
}

bool UseUserDictEntry(Run& run, CharEntries& theBuffer, std::size_t thePosition, std::size_t phraseLength,
                      const UserDictEntry& theEntry, std::size_t theCapacity) {
  std::size_t after = thePosition + phraseLength;
  bool spaceBefore = thePosition > 0 && !IsUnquotedWhiteSpace(theBuffer[thePosition - 1]);
  bool spaceAfter = !(after < theBuffer.size() && IsUnquotedWhiteSpace(theBuffer[after]));
  std::size_t replacementLength = theEntry.fMacroNamePtr.size() + (spaceBefore ? 1 : 0) + (spaceAfter ? 1 : 0);
  if (replacementLength > phraseLength && theBuffer.size() + (replacementLength - phraseLength) > theCapacity) {
    ConsolePrintf(run, "no more room in a buffer -- try increasing the the buffer size multiplier\n");
    return true;
  }
  CharEntries replacement;
  replacement.reserve(replacementLength);
  if (spaceBefore) replacement.push_back({' ', eCharFlag_None});
  for (std::size_t i = 0; i < theEntry.fMacroNamePtr.size(); ++i) {
    replacement.push_back({static_cast<unsigned char>(theEntry.fMacroNamePtr[i]),
                           static_cast<unsigned char>(i == 0 ? eCharFlag_CountAsPhrase : eCharFlag_None)});
  }
  if (spaceAfter) replacement.push_back({' ', eCharFlag_LineBreakOK});
  auto at = theBuffer.begin() + static_cast<std::ptrdiff_t>(thePosition);
  theBuffer.erase(at, at + static_cast<std::ptrdiff_t>(phraseLength));
  theBuffer.insert(theBuffer.begin() + static_cast<std::ptrdiff_t>(thePosition), replacement.begin(),
                   replacement.end());
  return false;
}

}  // namespace

bool ReadUserDictionary(Run& run, UserDictionary& userDict, const std::string& theSourceFilePathPtr) {
  if (!userDict.entries.empty()) return false;
  bool error = false;
  DictionaryFiles files;
  if (!run.settings.justGenerateObjectListFlag) {
    files.definesFilePtr = OpenOutputFile(run, kUserDictionaryDefinesFileName, true, false);
    files.outputFilePtr = OpenOutputFile(run, kUserDictionaryTableFileName, true, true);
    error = !files.definesFilePtr || !files.outputFilePtr;
  }
  if (!error) {
    Fprintf(files.outputFilePtr.get(), "%schar *gUserPhrasesEnglish[] = {\n",
            run.settings.leadInObjectStringPtr.c_str());
    error = ProcessUserDictionary(run, theSourceFilePathPtr,
                                  [&](const std::string& name, const CharEntries& phrase, int phraseNumber) {
                                    return BuildUserDictEntry(run, userDict, files, name, phrase, phraseNumber);
                                  });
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
    return true;
  }
  ResolvePhraseLengths(userDict);
  return false;
}

bool GetUserPhraseLength(const UserDictionary& userDict, std::string_view theMacroNamePtr, int& theLength) {
  for (const UserDictEntry& e : userDict.entries) {
    if (e.fMacroNamePtr != theMacroNamePtr) continue;
    if (e.fPhaseLength <= 0) return false;
    theLength = e.fPhaseLength;
    return true;
  }
  return false;
}

bool GetPhraseLength(const UserDictionary& userDict, std::string_view theMacroNamePtr, int& theLength) {
  return GetUserPhraseLength(userDict, theMacroNamePtr, theLength) ||
         GetSystemPhraseLength(theMacroNamePtr, theLength);
}

std::size_t FindPhrase(const CharEntries& theBuffer, std::size_t theStart, const CharEntries& thePhrase,
                       std::size_t* theMatchedLength) {
  if (thePhrase.empty()) return theBuffer.size();
  // Unquoted characters of the text other than separators are macro names:
  // a phrase may take a name only whole, never its head or its tail.
  auto inName = [&](std::size_t k) {
    return k < theBuffer.size() && !(theBuffer[k].fFlags & eCharFlag_QuotedText) && theBuffer[k].fCharacter != ' ';
  };
  const bool startsWithName = !(thePhrase.front().fFlags & eCharFlag_QuotedText);
  const bool endsWithName = !(thePhrase.back().fFlags & eCharFlag_QuotedText);
  for (std::size_t i = theStart; i < theBuffer.size(); ++i) {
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

bool MatchUserDictEntries(Run& run, const UserDictionary& userDict, CharEntries& theBuffer, std::size_t theCapacity) {
  for (const UserDictEntry& entry : userDict.entries) {
    std::size_t position = 0;
    for (;;) {
      std::size_t matchedLength = 0;
      position = FindPhrase(theBuffer, position, entry.fPhrasePtr, &matchedLength);
      if (position >= theBuffer.size()) break;
      if (UseUserDictEntry(run, theBuffer, position, matchedLength, entry, theCapacity)) return true;
      position += entry.fMacroNamePtr.size();
    }
  }
  return false;
}

void WritePhrase(OutputFile* theStreamPtr, const CharEntries& thePhrase) { Fputs(PhraseText(thePhrase), theStreamPtr); }

int GetTabCount(int theTabLength, int theFixedLength, std::string_view theMacroNamePtr) {
  if (theTabLength <= 0) return 0;  // no column to align to
  int nameLength = static_cast<int>(theMacroNamePtr.size());
  return (2 * theTabLength - (theFixedLength + 19) % theTabLength - nameLength + 18) / theTabLength - 1;
}

}  // namespace tagsmith
