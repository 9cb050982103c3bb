#include "softpage/compress_soft_page.h"

#include <algorithm>
#include <exception>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/diagnostics.h"
#include "softpage/soft_page_format.h"
#include "text/phrase_matcher.h"
#include "text/system_dictionary.h"
#include "tokenizer/tokenizer.h"

namespace tagsmith {

namespace {

// A user phrase as it would stand in a soft page after the system phrases
// were replaced: quoted characters as themselves (an extended one behind the
// escape byte), each system macro as its code byte, each user macro as its
// two code bytes; the spaces that separate the parts stand for nothing, just
// as the C compiler joins the parts in the expansion table. False when the
// phrase names a macro that neither dictionary knows, or when the entry's own
// code cannot stand in a soft page: such an entry is never used here.
// The first user entry of each macro name.
using UserPhraseNames = std::unordered_map<std::string_view, const UserDictEntry*>;

bool SoftPagePhraseBytes(const UserPhraseNames& theUserNames, const UserDictEntry& theEntry,
                         std::string& theBytes) {
  theBytes.clear();
  if (!IsUserPhraseLeadByte(theEntry.fPhraseCode[0])) return false;
  const CharEntries& phrase = theEntry.fPhrasePtr;
  for (std::size_t i = 0; i < phrase.size();) {
    const CharEntry& e = phrase[i];
    if (e.fFlags & eCharFlag_QuotedText) {
      if (e.fCharacter >= 0x80) theBytes.push_back(static_cast<char>(kSoftPageEscapeByte));
      theBytes.push_back(static_cast<char>(e.fCharacter));
      ++i;
      continue;
    }
    if (IsDictWhiteSpace(e.fCharacter)) {
      ++i;
      continue;
    }
    std::string name;
    while (i < phrase.size() && !(phrase[i].fFlags & eCharFlag_QuotedText) &&
           !IsDictWhiteSpace(phrase[i].fCharacter)) {
      name.push_back(static_cast<char>(phrase[i++].fCharacter));
    }
    if (auto user = theUserNames.find(name); user != theUserNames.end()) {
      theBytes.append(reinterpret_cast<const char*>(user->second->fPhraseCode), 2);
      continue;
    }
    bool found = false;
    for (std::size_t code = 0; code < kSystemPhraseCount && !found; ++code) {
      if (name == gSystemDictEntries[code].fMacroIdentifierPtr) {
        theBytes.push_back(static_cast<char>(kFirstSystemPhraseCode + code));
        found = true;
      }
    }
    if (!found) return false;
  }
  return !theBytes.empty();
}

// One soft page from its source to its ".htc" bytes.
class SoftPageCompressor final : public PhraseSink {
 public:
  // The page text and the output use the run's storage while the page lasts.
  SoftPageCompressor(Run& run, const UserDictionary& userDict) : run_(run), userDict_(userDict) {
    SwapStorage();
  }
  ~SoftPageCompressor() { SwapStorage(); }
  SoftPageCompressor(const SoftPageCompressor&) = delete;
  SoftPageCompressor& operator=(const SoftPageCompressor&) = delete;

  Result ReadPageText();
  Result CompressSystemPhrases();
  Result MatchUserDictEntries();
  Result WriteSoftPage();

  // What the system phrase matcher reports, as soft page bytes.
  Result WriteWhiteSpace(const CharEntry& entry) override;
  Result WriteLiteral(const CharEntry& entry) override;
  Result WriteLiterals(const CharEntry* first, std::size_t count);
  Result WritePhrase(unsigned char thePhraseCode) override;  // SendOutPhraseCode

  // The page text tokens of pass 1, as the tokenizer reads them.
  Result StoreWhiteSpaceToken(char theTokenValue) {
    return ignoreLevel_ == 0 ? StoreSoftPageCharacter(static_cast<unsigned char>(theTokenValue))
                             : Result::Ok;
  }
  Result StoreLineEndToken() {
    return ignoreLevel_ == 0 ? StoreSoftPageCharacter('\n') : Result::Ok;
  }
  Result StoreStringToken(std::string_view theText);

 private:
  Result StoreSoftPageCharacter(unsigned char theCharacter);
  Result StoreSoftPageString(std::string_view theText);

  Result BumpUserDictBufferPutPtr(unsigned char theByte) {
    if (userDictBufferPutIndex == userDictBufferPtr.size()) return ReportNoRoom();
    userDictBufferPtr[userDictBufferPutIndex++] = static_cast<char>(theByte);
    return Result::Ok;
  }
  Result ReportNoRoom() {
    run_.roomRanOutFlag = true;
    PrintErr(run_, "%s", kNoMoreRoomMessage);
    return Result::Failed;
  }

  void SwapStorage() {
    preDictBufferPtr.swap(run_.storage.collected);
    userDictBufferPtr.swap(run_.storage.bytes);
    userDictBufferPtr.clear();
  }

  std::size_t FindPhrase(std::size_t theStart, std::string_view thePhrase) const;
  Result UseUserDictEntry(std::string& theRebuilt, std::size_t thePhraseLength,
                          const UserDictEntry& theEntry);

  Run& run_;
  const UserDictionary& userDict_;
  // The page text of pass 1, at most 4000 x BUFFERSIZEMULTIPLIER characters:
  // the first preDictBufferPutIndex entries of preDictBufferPtr, whose
  // further elements are room for more.
  CharEntries preDictBufferPtr;
  std::size_t preDictBufferPutIndex = 0;
  std::size_t preDictBufferAvailable = 0;
  // Pass 1's state: the depth of sample text being left out, and whether a
  // field tag's attributes are being read.
  int ignoreLevel_ = 0;
  bool fieldTagFlag_ = false;
  // The compressed page of passes 2 and 3; in pass 2 the first
  // userDictBufferPutIndex bytes, the others room.
  std::string userDictBufferPtr;
  std::size_t userDictBufferPutIndex = 0;
  std::size_t userDictBufferAvailable = 0;
};

Result SoftPageCompressor::StoreSoftPageCharacter(unsigned char theCharacter) {
  return StoreSoftPageString(std::string_view(reinterpret_cast<const char*>(&theCharacter), 1));
}

Result SoftPageCompressor::StoreSoftPageString(std::string_view theText) {
  if (theText.size() > preDictBufferAvailable) return ReportNoRoom();
  // The room was reserved whole; the vector's size follows in steps.
  const std::size_t needed = preDictBufferPutIndex + theText.size();
  if (needed > preDictBufferPtr.size()) {
    preDictBufferPtr.resize(
        std::min(preDictBufferPtr.capacity(),
                 std::max({needed, 2 * preDictBufferPtr.size(), std::size_t{4096}})));
  }
  CharEntry* out = preDictBufferPtr.data() + preDictBufferPutIndex;
  for (std::size_t i = 0; i < theText.size(); ++i)
    out[i] = {static_cast<unsigned char>(theText[i]), eCharFlag_None};
  preDictBufferPutIndex = needed;
  preDictBufferAvailable -= theText.size();
  return Result::Ok;
}

Result SoftPageCompressor::StoreStringToken(std::string_view theText) {
  // The field's sample text begins after the ">" that ends its opening
  // tag. A run holds a ">" only as its last character, or as its first
  // when the tag ends with " >" and the sample follows at once.
  const std::size_t close = fieldTagFlag_ ? theText.find('>') : std::string_view::npos;
  bool failed = false;
  if (ignoreLevel_ == 0) {
    failed = Failed(StoreSoftPageString(
        theText.substr(0, close == std::string_view::npos ? close : close + 1)));
  }
  if (close != std::string_view::npos) {
    ++ignoreLevel_;
    fieldTagFlag_ = false;
  }
  return FailedIf(failed);
}

// Pass 1. A field tag (WVDF, WVDV, WVSNMP with attributes) keeps its opening
// and closing tags but not the sample text between them, which the device
// replaces by the live value; a sample block (WVSM) goes with its tags.
Result SoftPageCompressor::ReadPageText() {
  const long long size =
      static_cast<long long>(kSoftPageTextUnit) * run_.settings.bufferSizeMultiplier;
  const std::size_t capacity = size > 0 ? static_cast<std::size_t>(size) : 0;
  preDictBufferPtr.clear();
  try {
    preDictBufferPtr.reserve(capacity);
  } catch (const std::exception&) {  // bad_alloc, or length_error beyond any memory
    PrintErr(run_, "cannot allocate memory (%ld bytes) for reading Soft Page\n",
             static_cast<long>(size));
    return Result::Failed;
  }
  preDictBufferAvailable = capacity;
  preDictBufferPutIndex = 0;

  // Blanks, line ends and runs go to WhiteSpace, LineEnd and Run as they are
  // read; the tags come here.
  Tokenizer tokenizer(run_);
  const TokenizerModes modes;
  int& ignoreLevel = ignoreLevel_;
  for (;;) {
    char value = 0;
    struct Collector {
      SoftPageCompressor& compressor;
      bool failedFlag = false;
      Result WhiteSpace(char theValue) { return Noted(compressor.StoreWhiteSpaceToken(theValue)); }
      Result LineEnd() { return Noted(compressor.StoreLineEndToken()); }
      Result Run(std::string_view theText) { return Noted(compressor.StoreStringToken(theText)); }
      Result Noted(Result result) {
        failedFlag = Failed(result);
        return result;
      }
    } collector{*this};
    eTokenCode token = tokenizer.GetTokenCollecting(eDetectSet_SoftPage, modes, value, collector);
    if (collector.failedFlag) return Result::Failed;
    bool failed = false;
    switch (token) {
      case eTokenCode_BeginningStartIgnoreTag:
        if (ignoreLevel == 0) failed = Failed(StoreSoftPageString(tokenizer.StringBuffer()));
        fieldTagFlag_ = true;
        break;
      case eTokenCode_String: failed = Failed(StoreStringToken(tokenizer.StringBuffer())); break;
      case eTokenCode_EndIgnore:
      case eTokenCode_WholeEndIgnore:
        // A closing tag that closes nothing would take the level below 0 and
        // with it the rest of the page; it is reported and left out instead.
        if (ignoreLevel == 0) {
          PrintLineErr(run_, 0, "closing tag \"%s\" without its opening tag is ignored\n",
                       std::string(tokenizer.StringBuffer()).c_str());
          break;
        }
        --ignoreLevel;
        if (ignoreLevel == 0 && token == eTokenCode_EndIgnore)
          failed = Failed(StoreSoftPageString(tokenizer.StringBuffer()));
        break;
      case eTokenCode_WholeStartIgnoreTag: ++ignoreLevel; break;
      case eTokenCode_WhiteSpace: failed = Failed(StoreWhiteSpaceToken(value)); break;
      case eTokenCode_EOL: failed = Failed(StoreLineEndToken()); break;
      case eTokenCode_EOF:
        if (ignoreLevel > 0) {
          PrintLineErr(run_, 0,
                       "the page ends inside a sample block or a field tag's sample text, "
                       "which is left out\n");
        }
        return Result::Ok;
      default:
        // The soft page table yields no other token; keep the text anyway.
        if (ignoreLevel == 0) failed = Failed(StoreSoftPageString(tokenizer.StringBuffer()));
        break;
    }
    if (failed) return Result::Failed;
  }
}

Result SoftPageCompressor::WriteWhiteSpace(const CharEntry& entry) {
  return BumpUserDictBufferPutPtr(entry.fCharacter);
}

Result SoftPageCompressor::WriteLiteral(const CharEntry& entry) {
  if (entry.fCharacter >= 0x80) RETURN_IF_FAILED(BumpUserDictBufferPutPtr(kSoftPageEscapeByte));
  return BumpUserDictBufferPutPtr(entry.fCharacter);
}

Result SoftPageCompressor::WriteLiterals(const CharEntry* first, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    RETURN_IF_FAILED(WriteLiteral(first[i]));
  }
  return Result::Ok;
}

Result SoftPageCompressor::WritePhrase(unsigned char thePhraseCode) {
  return BumpUserDictBufferPutPtr(thePhraseCode);
}

// Pass 2. A character of the page text becomes at most two bytes (an
// extended one and its escape), and a user phrase's two code bytes stand for
// at least one character, so twice the text's length is room for any page:
// the text's own limit is the only one a page can reach.
Result SoftPageCompressor::CompressSystemPhrases() {
  const std::size_t capacity = 2 * preDictBufferPutIndex;
  try {
    userDictBufferPtr.resize(capacity);
  } catch (const std::exception&) {
    PrintErr(run_, "cannot allocate memory (%ld bytes) for soft page processing\n",
             static_cast<long>(capacity));
    return Result::Failed;
  }
  userDictBufferPutIndex = 0;
  PhraseMatchOptions options;
  options.minimizeWhiteSpaceFlag = run_.settings.minimizeWhiteSpaceFlag;
  const Result result = MatchSystemPhrasesWith(
      std::span<const CharEntry>(preDictBufferPtr.data(), preDictBufferPutIndex), options, *this);
  preDictBufferPutIndex = 0;
  userDictBufferPtr.resize(userDictBufferPutIndex);
  userDictBufferAvailable = capacity - userDictBufferPutIndex;
  return result;
}

// Searches token by token, so that a phrase is only found where a token
// starts: never inside an escaped character or a code written earlier.
std::size_t SoftPageCompressor::FindPhrase(std::size_t theStart, std::string_view thePhrase) const {
  const std::string_view page(userDictBufferPtr);
  for (std::size_t i = theStart; i + thePhrase.size() <= page.size();
       i += SoftPageTokenLength(static_cast<unsigned char>(page[i]))) {
    if (page.compare(i, thePhrase.size(), thePhrase) == 0) return i;
  }
  return std::string::npos;
}

// Appends the entry's code in place of an occurrence of its phrase; the text
// before the occurrence is already in theRebuilt.
Result SoftPageCompressor::UseUserDictEntry(std::string& theRebuilt, std::size_t thePhraseLength,
                                            const UserDictEntry& theEntry) {
  if (thePhraseLength < 2) {
    std::size_t growth = 2 - thePhraseLength;
    if (growth > userDictBufferAvailable) {
      run_.roomRanOutFlag = true;
      PrintErr(run_, "%s", kNoMoreRoomMessage);
      return Result::Failed;
    }
    userDictBufferAvailable -= growth;
  } else {
    userDictBufferAvailable += thePhraseLength - 2;
  }
  theRebuilt.append(reinterpret_cast<const char*>(theEntry.fPhraseCode), 2);
  return Result::Ok;
}

// Pass 3, entry by entry in file order: a later phrase may contain the code
// an earlier one left, and an earlier phrase wins where two overlap. Each
// entry's occurrences are replaced in one sweep over the page. With a large
// dictionary most phrases are not in the page: a phrase is only searched
// for when every pair of neighbouring bytes in it is in the page (every
// byte, for a phrase of one byte). Replacing keeps the pairs that went, and
// adds those around the code.
Result SoftPageCompressor::MatchUserDictEntries() {
  UserPhraseNames userNames;
  for (const UserDictEntry& u : userDict_.entries) userNames.try_emplace(u.fMacroNamePtr, &u);
  std::vector<bool> present(256 + 256 * 256);  // bytes, then pairs
  auto pair = [](unsigned char a, unsigned char b) { return 256 + a * 256u + b; };
  auto note = [&](const std::string& text, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      present[c] = true;
      if (i + 1 < text.size()) present[pair(c, static_cast<unsigned char>(text[i + 1]))] = true;
    }
  };
  auto mayOccur = [&](const std::string& bytes) {
    if (bytes.size() == 1) return static_cast<bool>(present[static_cast<unsigned char>(bytes[0])]);
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
      if (!present[pair(static_cast<unsigned char>(bytes[i]),
                        static_cast<unsigned char>(bytes[i + 1]))]) {
        return false;
      }
    }
    return true;
  };
  note(userDictBufferPtr, 0, userDictBufferPtr.size());
  std::string phrase;
  std::string rebuilt;
  std::vector<std::size_t> codes;  // where the codes went in rebuilt
  for (const UserDictEntry& entry : userDict_.entries) {
    if (!SoftPagePhraseBytes(userNames, entry, phrase) || !mayOccur(phrase)) continue;
    std::size_t position = FindPhrase(0, phrase);
    if (position == std::string::npos) continue;
    rebuilt.clear();
    rebuilt.reserve(userDictBufferPtr.size() + userDictBufferAvailable);
    codes.clear();
    std::size_t copied = 0;
    while (position != std::string::npos) {
      rebuilt.append(userDictBufferPtr, copied, position - copied);
      codes.push_back(rebuilt.size());
      RETURN_IF_FAILED(UseUserDictEntry(rebuilt, phrase.size(), entry));
      copied = position + phrase.size();
      position = FindPhrase(copied, phrase);
    }
    rebuilt.append(userDictBufferPtr, copied, std::string::npos);
    userDictBufferPtr.swap(rebuilt);
    for (std::size_t at : codes) note(userDictBufferPtr, at > 0 ? at - 1 : 0, at + 2);
  }
  return Result::Ok;
}

// The page's only write. The file is closed here, because only closing
// tells whether its bytes reached the disk.
Result SoftPageCompressor::WriteSoftPage() {
  OutputFile* file = run_.PageFile();
  if (file == nullptr || userDictBufferPtr.empty()) return Result::Ok;
  file->Write(userDictBufferPtr.data(), userDictBufferPtr.size());
  if (Failed(file->Close())) {
    PrintErr(run_, "can't write to file\n");
    return Result::Failed;
  }
  return Result::Ok;
}

}  // namespace

Result CompressSoftPageFile(Run& run, UserDictionary& userDict,
                            const std::string& theSourceFilePathPtr) {
  // A multiplier of 0 or less leaves no room, and a huge one asks for more
  // memory than any machine has: both are refused as they are for pages.
  RETURN_IF_FAILED(CheckBufferSizeMultiplier(run));
  RETURN_IF_FAILED(CheckPageEncoding(run));
  RETURN_IF_FAILED(ReadUserDictionary(run, userDict, theSourceFilePathPtr));
  SoftPageCompressor compressor(run, userDict);
  RETURN_IF_FAILED(compressor.ReadPageText());
  RETURN_IF_FAILED(compressor.CompressSystemPhrases());
  RETURN_IF_FAILED(compressor.MatchUserDictEntries());
  return compressor.WriteSoftPage();
}

}  // namespace tagsmith
