#include "text/text_item.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/c_escape.h"
#include "common/diagnostics.h"
#include "model/items.h"
#include "text/flash_size.h"
#include "text/phrase_matcher.h"
#include "text/system_dictionary.h"

namespace tagsmith {

namespace {

constexpr unsigned char kCollectedFlags = eCharFlag_QuotedText | eCharFlag_CountAsData;

enum ItemBreakFlags : unsigned char {
  ItemBreakFlags_NoBreak = 0,
  ItemBreakFlags_BreakAfterLine = 1,   // the item ends after the line being built
  ItemBreakFlags_BreakBeforeLine = 2,  // the item ends before the next line is written
};

std::size_t Multiplier(const Run& run) {
  return run.settings.bufferSizeMultiplier > 0
             ? static_cast<std::size_t>(run.settings.bufferSizeMultiplier)
             : 0;
}

// ---------------------------------------------------------------------------
// Compression: what the phrase matcher reports becomes entries of the
// compressed run; a macro name stands apart from what follows it by a
// separator, a space that belongs to no string piece.

// The macro name of each system phrase as entries of the compressed run:
// the first character marked eCharFlag_CountAsPhrase, the others unmarked.
struct MacroNameEntries {
  std::array<CharEntry, 24> entries;
  std::size_t length;
};
constexpr std::array<MacroNameEntries, kSystemPhraseCount> kMacroNameEntries = [] {
  std::array<MacroNameEntries, kSystemPhraseCount> names{};
  for (std::size_t code = 0; code < kSystemPhraseCount; ++code) {
    const std::string_view name = kSystemMacroNames[code];
    if (name.empty() || name.size() > names[code].entries.size()) throw "macro name does not fit";
    for (std::size_t i = 0; i < name.size(); ++i) {
      names[code].entries[i] = {
          static_cast<unsigned char>(name[i]),
          static_cast<unsigned char>(i == 0 ? eCharFlag_CountAsPhrase : eCharFlag_None)};
    }
    names[code].length = name.size();
  }
  return names;
}();

// The same names as text, each in a field of the same size, so that a name is
// copied with one fixed-size copy.
struct PaddedMacroName {
  std::array<char, 24> text;
  std::size_t length;
};
constexpr std::array<PaddedMacroName, kSystemPhraseCount> kPaddedMacroNames = [] {
  std::array<PaddedMacroName, kSystemPhraseCount> names{};
  for (std::size_t code = 0; code < kSystemPhraseCount; ++code) {
    const std::string_view name = kSystemMacroNames[code];
    for (std::size_t i = 0; i < name.size(); ++i) names[code].text[i] = name[i];
    names[code].length = name.size();
  }
  return names;
}();

// Appends to the compressed run, which holds `capacity` entries at most.
// The vector keeps its storage from item to item. While the run is matched
// the vector is longer than what was written, so that entries are stored
// through a pointer; it is cut to what was written when the writer goes.
class PostDictWriter final : public PhraseSink {
 public:
  PostDictWriter(Run& run, CharEntries& buffer, std::size_t capacity, std::size_t runLength,
                 PhrasePositions& phrasePositions)
      : run_(run),
        buffer_(buffer),
        capacity_(capacity),
        phrasePositions_(phrasePositions),
        data_(buffer.data()),
        size_(buffer.size()) {
    phrasePositions_.clear();
    // A character becomes at most two entries, a phrase its name and a
    // separator: room for that is taken at once, so that a run rarely grows.
    // What the vector holds is written over, and only the entries added to
    // it are cleared first.
    const std::size_t needed = 2 * runLength + kNameRoom;
    if (size_ < needed) Grow(needed);
  }
  ~PostDictWriter() override { buffer_.resize(put_); }
  PostDictWriter(const PostDictWriter&) = delete;
  PostDictWriter& operator=(const PostDictWriter&) = delete;

  Result WriteWhiteSpace(const CharEntry& entry) override {
    RETURN_IF_FAILED(SeeIfNonQuotedSpaceRequired());
    return BumpPostSysDictBufferPutPtr(
        {entry.fCharacter, static_cast<unsigned char>(kCollectedFlags | eCharFlag_LineBreakOK |
                                                      (entry.fFlags & eCharFlag_ExtendedString))});
  }
  Result WriteLiteral(const CharEntry& entry) override {
    RETURN_IF_FAILED(SeeIfNonQuotedSpaceRequired());
    return BumpPostSysDictBufferPutPtr(entry);
  }
  // Literals as collected, in one copy.
  Result WriteLiterals(const CharEntry* first, std::size_t count) {
    if (count == 0) return Result::Ok;
    RETURN_IF_FAILED(SeeIfNonQuotedSpaceRequired());
    const std::size_t n = std::min(count, Room());
    if (put_ + n > size_) Grow(put_ + n);
    std::memcpy(data_ + put_, first, n * sizeof(CharEntry));
    put_ += n;
    return n < count ? ReportFull() : Result::Ok;
  }
  Result WritePhrase(unsigned char thePhraseCode) override {
    RETURN_IF_FAILED(SeeIfNonQuotedSpaceRequired());
    return SendOutMacroIdentifier(thePhraseCode);
  }

 private:
  // Every name fits in this many entries, which are copied at once.
  static constexpr std::size_t kNameRoom = std::tuple_size_v<decltype(MacroNameEntries::entries)>;

  std::size_t Room() const { return capacity_ - put_; }
  // Makes the vector at least `theSize` entries long (more, to grow rarely).
  void Grow(std::size_t theSize) {
    buffer_.resize(std::max(theSize, 2 * buffer_.size()));
    data_ = buffer_.data();
    size_ = buffer_.size();
  }
  Result ReportFull() {
    run_.roomRanOutFlag = true;
    PrintErr(run_, "%s", kNoMoreRoomMessage);
    return Result::Failed;
  }
  Result BumpPostSysDictBufferPutPtr(CharEntry entry) {
    if (Room() == 0) return ReportFull();
    if (put_ == size_) Grow(put_ + 1);
    data_[put_++] = entry;
    return Result::Ok;
  }
  Result SeeIfNonQuotedSpaceRequired() {
    if (!nonQuotedSpaceRequiredFlag_) return Result::Ok;
    nonQuotedSpaceRequiredFlag_ = false;
    return BumpPostSysDictBufferPutPtr({' ', eCharFlag_LineBreakOK});
  }
  Result SendOutMacroIdentifier(unsigned char thePhraseCode) {
    const MacroNameEntries& name = kMacroNameEntries[thePhraseCode - kFirstSystemPhraseCode];
    phrasePositions_.push_back(put_ * 256 + thePhraseCode);
    // Short of room, as much of the name as fits, so that running out of
    // room stops where it did. The whole field is copied; what lies past the
    // name is written over or cut off later.
    const std::size_t n = std::min(name.length, Room());
    if (put_ + kNameRoom > size_) Grow(put_ + kNameRoom);
    std::memcpy(data_ + put_, name.entries.data(), sizeof name.entries);
    put_ += n;
    if (n < name.length) return ReportFull();
    nonQuotedSpaceRequiredFlag_ = true;
    return Result::Ok;
  }

  Run& run_;
  CharEntries& buffer_;
  const std::size_t capacity_;
  PhrasePositions& phrasePositions_;
  // buffer_'s entries, size_ of them, of which put_ are written.
  CharEntry* data_;
  std::size_t size_;
  std::size_t put_ = 0;
  bool nonQuotedSpaceRequiredFlag_ = false;
};

// ---------------------------------------------------------------------------
// Items.

void StartNullTerminatedItem(TextItemContext& context, const CharEntry& theFirstEntry) {
  Page& page = context.page;
  StartItem(context.run, page, context.tag, context.run.settings.leadInCharStringPtr,
            page.allowMultipleNtcLinesFlag ? std::string_view()
                                           : std::string_view(context.tag.wvIdentifierToken),
            true);
  Fputc('\n', context.run.PageFile());
  if (page.allowMultipleNtcLinesFlag) {
    ItemInfo& entry = page.CurrentEntry();
    entry.fIdentifierPtr.clear();
    entry.fItemNumber = page.currentItemNumber;
    entry.fItemType = (theFirstEntry.fFlags & eCharFlag_ExtendedString)
                          ? eWvItemType_ExtendedAscii
                          : eWvItemType_DataZeroTerminated;
  }
}

Result WriteNullTerminatedItemTermination(TextItemContext& context) {
  Fputs(";\n\n", context.run.PageFile());
  if (PageFlashSize* size = context.run.pageFlashSize; size != nullptr) {
    ++size->storedTextBytes;
    ++size->textItems;
  }
  if (context.page.parsingJavaScript) {
    // Another record refers to the script text; it takes no list entry.
    ++context.page.currentItemNumber;
    return Result::Ok;
  }
  return FinishItem(context.run, context.page, context.tag, true, true);
}

// ---------------------------------------------------------------------------
// Layout: the compressed run in lines of C text, each a sequence of quoted
// string pieces and macro names, cut at the last place recorded as fit.

static_assert(!kCStringCharAsItIs['\n'], "the line layout tests for a line feed among escapes");

// The entries of a macro name after its first carry no flag at all.
bool ContinuesMacroName(const CharEntry& e) {
  return !(e.fFlags & (eCharFlag_QuotedText | eCharFlag_CountAsPhrase)) &&
         !IsDictWhiteSpace(e.fCharacter);
}

class LineBuilder {
 public:
  LineBuilder(TextItemContext& context, CharEntries& post, std::string& lineStorage,
              const PhrasePositions* phrasePositions, bool valueModeFlag)
      : context_(context),
        run_(context.run),
        page_(context.page),
        post_(post),
        lineStorage_(lineStorage),
        phrasePositions_(phrasePositions),
        valueModeFlag_(valueModeFlag) {
    inExtendedAsciiRunFlag =
        !valueModeFlag && !post.empty() && (post[0].fFlags & eCharFlag_ExtendedString);
    // A line is full once it reaches the width less five characters, the tab
    // that starts it counted.
    const long long width = run_.settings.allowedCharactersPerLine;
    const long long tab = run_.settings.tabLength;
    fullLength_ = width - 5 - tab;
    fullBeforeExtendedLength_ = width - 10 - tab;
    if (lineStorage_.size() < 256) lineStorage_.resize(256);
  }

  Result WriteAllLines() {
    while (postSysDictCurrentIndex < post_.size()) RETURN_IF_FAILED(BuildAndWriteLine());
    return Result::Ok;
  }

 private:
  Result BuildAndWriteLine();
  Result WriteLine();
  // A system macro name found through the matcher's positions is also
  // given back, for writing it in one piece.
  int PhraseLengthAt(std::size_t theIndex, const PaddedMacroName*& theSystemName);
  int LookUpPhraseLength(std::size_t theIndex);
  // The item's budget and whether it has no line yet; value mode keeps its
  // own, so that an item open meanwhile is left alone.
  int& CharsAvailable() {
    return valueModeFlag_ ? valueCharsAvailable_ : page_.charsAvailableInItem;
  }
  bool& FirstLine() { return valueModeFlag_ ? valueFirstLine_ : page_.firstLineFlag; }

  TextItemContext& context_;
  Run& run_;
  Page& page_;
  CharEntries& post_;
  std::string& lineStorage_;  // room for the line; lineLength_ characters are used
  // The system macro names of the run, when they are known; the one
  // expected to be asked about next (any one would do).
  const PhrasePositions* const phrasePositions_;
  std::size_t phrasePositionIndex_ = 0;
  const bool valueModeFlag_;
  int valueCharsAvailable_ = kValueModeBytes;
  bool valueFirstLine_ = true;
  long long fullLength_ = 0;
  long long fullBeforeExtendedLength_ = 0;

  // The line just built, for WriteLine: see BuildAndWriteLine.
  std::size_t postSysDictCurrentIndex = 0;  // next entry to lay out
  std::size_t lineLength_ = 0;
  bool inQuotedTextFlag_ = false;
  int bytesInLineForItem = 0;
  std::size_t lineBufferBreakIndex = 0;
  std::size_t postSysDictBreakIndex = 0;
  bool inQuotedTextAtBreakFlag = false;
  int bytesInLineForItemAtBreak = 0;
  bool inExtendedAsciiRunFlag = false;
  unsigned char itemBreakFlags = ItemBreakFlags_NoBreak;
};

// The expanded length of the macro whose name starts at the entry; 0 for a
// name neither dictionary knows.
inline int LineBuilder::PhraseLengthAt(std::size_t theIndex,
                                       const PaddedMacroName*& theSystemName) {
  if (phrasePositions_ != nullptr) {
    // Lines go forward, and back only to a cut point in the line.
    const std::size_t* const positions = phrasePositions_->data();
    const std::size_t n = phrasePositions_->size();
    std::size_t k = phrasePositionIndex_;
    // Mostly the names are asked about in order: the one expected is it.
    if (k >= n || positions[k] / 256 != theIndex) {
      while (k < n && positions[k] / 256 < theIndex) ++k;
      while (k > 0 && positions[k - 1] / 256 >= theIndex) --k;
      phrasePositionIndex_ = k;
    }
    if (k < n && positions[k] / 256 == theIndex) {
      const auto code = static_cast<unsigned char>(positions[k] % 256);
      phrasePositionIndex_ = k + 1;
      theSystemName = &kPaddedMacroNames[code - kFirstSystemPhraseCode];
      return context_.userDict.SystemPhraseLength(code);
    }
  }
  return LookUpPhraseLength(theIndex);
}

// PhraseLengthAt for a name the matcher's positions do not tell: by the
// name itself.
int LineBuilder::LookUpPhraseLength(std::size_t theIndex) {
  MacroNameKey key;
  std::size_t end = theIndex;
  for (; end < post_.size() && !IsDictWhiteSpace(post_[end].fCharacter) &&
         !(post_[end].fFlags & eCharFlag_QuotedText);
       ++end) {
    key.Add(post_[end].fCharacter);
  }
  std::string longName;
  if (!key.IsWholeName()) {
    for (std::size_t i = theIndex; i < end; ++i) longName += static_cast<char>(post_[i].fCharacter);
  }
  int phraseLength = 0;
  return context_.userDict.FindPhraseLength(key, longName, phraseLength) ? phraseLength : 0;
}

// note [line steps]: the loop below takes one entry per step. Two kinds of
// entry are taken in stretches by short loops that do exactly what the full
// step does for each of them: characters of a string piece (the bulk of page
// text; the piece is opened first if need be), and the later characters of a
// macro name (entries without flags, outside pieces and extended runs). A
// system macro name that the matcher's positions identify is taken whole in
// its first step, as the steps of its characters would take it: a line never
// ends inside a name.
// The state of the line is kept in local variables while the line is built,
// so that storing a character does not make the compiler read the builder's
// state again.
Result LineBuilder::BuildAndWriteLine() {
  if (valueModeFlag_) {
    FirstLine() = true;
  } else if (!page_.inItemFlag) {
    StartNullTerminatedItem(context_, post_[postSysDictCurrentIndex]);
  }

  CharEntry* const entries = post_.data();
  const std::size_t count = post_.size();
  const long long fullLength = fullLength_;
  const long long fullBeforeExtendedLength = fullBeforeExtendedLength_;
  char* line = lineStorage_.data();
  std::size_t roomEnd = lineStorage_.size() - 8;  // every step stores at most eight characters
  std::size_t index = postSysDictCurrentIndex;
  std::size_t length = 0;
  bool lineStartFlag = true;  // nothing written in the line yet
  bool inQuotedTextFlag = false;
  int bytes = 0;
  // The last cut point: line length, entry, quote state and byte count
  // there. A cut at the line's start counts as none.
  std::size_t breakLength = 0;
  std::size_t breakIndex = 0;
  bool breakInQuotedTextFlag = false;
  int breakBytes = 0;
  auto saveCurrentCharacterPosition = [&] {
    breakLength = length;
    breakIndex = index;
    breakInQuotedTextFlag = inQuotedTextFlag;
    breakBytes = bytes;
  };
  auto lineIsFull = [&] {
    const bool moreFlag = index < count;
    // A name cut in two would be two names to the C compiler.
    if (moreFlag && ContinuesMacroName(entries[index])) return false;
    if (static_cast<long long>(length) >= fullLength) return true;
    // An isolated extended character needs eight characters: do not start it.
    return static_cast<long long>(length) >= fullBeforeExtendedLength && moreFlag &&
           (entries[index].fFlags & eCharFlag_ExtendedChar);
  };
  // A system macro name whole, from its padded text: no line ends inside it.
  auto putSystemName = [&](const PaddedMacroName& name) {
    if (length + name.text.size() > roomEnd) {
      lineStorage_.resize(2 * lineStorage_.size() + name.text.size());
      line = lineStorage_.data();
      roomEnd = lineStorage_.size() - 8;
    }
    std::memcpy(line + length, name.text.data(), name.text.size());
    length += name.length;
    index += name.length;
    lineStartFlag = false;
  };
  // Whether the character needed an escape. `next` is the entry written
  // after it in the same string piece, or `count` for none: a question mark
  // is escaped where it would complete a trigraph.
  auto putEscaped = [&](unsigned char c, std::size_t next) {
    if (kCStringCharAsItIs[c]) {
      line[length++] = static_cast<char>(c);
      return false;
    }
    char before = '\0';
    char after = '\0';
    if (c == '?') {
      if (length > 0) before = line[length - 1];
      if (next < count && (entries[next].fFlags & eCharFlag_QuotedText))
        after = kCStringChars[entries[next].fCharacter].text[0];
    }
    const CStringChar& escaped = CStringCharBetween(c, before, after);
    std::memcpy(line + length, escaped.text, sizeof escaped.text);
    length += escaped.length;
    return escaped.length > 1;
  };

  // Only the full step changes the extended run state, and then it ends the line.
  const unsigned char plainMask = eCharFlag_QuotedText | eCharFlag_CountAsData |
                                  eCharFlag_CountAsPhrase | eCharFlag_ExtendedChar |
                                  eCharFlag_ExtendedString;
  const unsigned char plainFlags =
      static_cast<unsigned char>(eCharFlag_QuotedText | eCharFlag_CountAsData |
                                 (inExtendedAsciiRunFlag ? eCharFlag_ExtendedString : 0));
  bool lineEndFlag = false;
  while (!lineEndFlag) {
    if (length > roomEnd) {
      lineStorage_.resize(2 * lineStorage_.size());
      line = lineStorage_.data();
      roomEnd = lineStorage_.size() - 8;
    }
    CharEntry& e = entries[index];
    if ((e.fFlags & plainMask) == plainFlags) {
      if (!inQuotedTextFlag) {
        // A string piece opens, as the full step opens it.
        saveCurrentCharacterPosition();
        line[length++] = '"';
        inQuotedTextFlag = true;
      }
      // Characters of the open string piece. Each counts one byte, so only
      // where the last cut point lies is kept in the loop.
      const std::size_t from = index;
      std::size_t cutIndex = 0;  // none in the stretch
      std::size_t cutLength = 0;
      for (;;) {
        const CharEntry entry = entries[index];
        const unsigned char c = entry.fCharacter;
        ++index;
        bool endFlag = index >= count;
        // A line feed, which ends the line, is always escaped.
        if (putEscaped(c, index)) endFlag = endFlag || c == '\n';
        if ((entry.fFlags & eCharFlag_LineBreakOK) || endFlag) {
          cutIndex = index;
          cutLength = length;
        }
        if (endFlag) {
          lineEndFlag = true;
          break;
        }
        // From this length on the line may be full: the test follows the loop.
        if (static_cast<long long>(length) >= fullBeforeExtendedLength ||
            (entries[index].fFlags & plainMask) != plainFlags || length > roomEnd)
          break;
      }
      bytes += static_cast<int>(index - from);
      lineStartFlag = false;
      if (cutIndex != 0) {
        breakLength = cutLength;
        breakIndex = cutIndex;
        breakInQuotedTextFlag = true;
        breakBytes = bytes - static_cast<int>(index - cutIndex);
      }
      if (!lineEndFlag && static_cast<long long>(length) >= fullBeforeExtendedLength &&
          lineIsFull())
        lineEndFlag = true;
      continue;
    }
    if (e.fFlags == eCharFlag_None && !inQuotedTextFlag && !inExtendedAsciiRunFlag &&
        !IsDictWhiteSpace(e.fCharacter)) {
      // The later characters of a macro name.
      for (;;) {
        putEscaped(entries[index].fCharacter, count);
        ++index;
        lineStartFlag = false;
        if (index >= count) {
          saveCurrentCharacterPosition();
          lineEndFlag = true;
          break;
        }
        if (static_cast<long long>(length) >= fullBeforeExtendedLength && lineIsFull()) {
          lineEndFlag = true;
          break;
        }
        const CharEntry next = entries[index];
        if (next.fFlags != eCharFlag_None || IsDictWhiteSpace(next.fCharacter) || length > roomEnd)
          break;
      }
      continue;
    }

    if (inQuotedTextFlag && !inExtendedAsciiRunFlag &&
        !(e.fFlags & (eCharFlag_QuotedText | eCharFlag_ExtendedString))) {
      // The open string piece ends, as the full step ends it.
      line[length++] = '"';
      inQuotedTextFlag = false;
      if (e.fCharacter != ' ') line[length++] = ' ';
      saveCurrentCharacterPosition();
    }
    if (!inQuotedTextFlag && !inExtendedAsciiRunFlag) {
      // Between string pieces: the separator after a macro name, and a system
      // macro name that the matcher's positions identify, as the full step
      // takes them.
      bool takenFlag = false;
      if (e.fFlags == eCharFlag_LineBreakOK && e.fCharacter == ' ') {
        ++index;
        if (!lineStartFlag) {
          line[length++] = ' ';
          saveCurrentCharacterPosition();
        }
        takenFlag = true;
      } else if (e.fFlags == eCharFlag_CountAsPhrase && phrasePositions_ != nullptr) {
        const PaddedMacroName* systemName = nullptr;
        const int phraseLength = PhraseLengthAt(index, systemName);
        if (systemName != nullptr) {
          bytes += phraseLength;
          putSystemName(*systemName);
          takenFlag = true;
        }
      }
      if (takenFlag) {
        if (index >= count) {
          saveCurrentCharacterPosition();
          lineEndFlag = true;
        } else if (static_cast<long long>(length) >= fullBeforeExtendedLength && lineIsFull()) {
          lineEndFlag = true;
        }
        continue;
      }
    }

    // The full step.
    const bool extendedString = e.fFlags & eCharFlag_ExtendedString;
    if (valueModeFlag_ && extendedString) {
      // A value has no extended runs: its characters are escaped one by one.
      for (std::size_t i = index; i < count && (entries[i].fFlags & eCharFlag_ExtendedString);
           ++i) {
        entries[i].fFlags = static_cast<unsigned char>(
            (entries[i].fFlags & ~eCharFlag_ExtendedString) | eCharFlag_ExtendedChar);
      }
    } else if (extendedString != inExtendedAsciiRunFlag) {
      // A run of extended characters is an item of its own.
      saveCurrentCharacterPosition();
      inExtendedAsciiRunFlag = extendedString;
      itemBreakFlags |= ItemBreakFlags_BreakAfterLine;
      break;
    } else {
      const bool quoted = e.fFlags & eCharFlag_QuotedText;
      if (quoted && !inQuotedTextFlag) {
        saveCurrentCharacterPosition();
        line[length++] = '"';
        inQuotedTextFlag = true;
      } else if (!quoted && inQuotedTextFlag) {
        line[length++] = '"';
        inQuotedTextFlag = false;
        if (e.fCharacter != ' ') line[length++] = ' ';
        saveCurrentCharacterPosition();
      }

      if (e.fFlags & eCharFlag_CountAsData) ++bytes;
      const PaddedMacroName* systemName = nullptr;
      if (e.fFlags & eCharFlag_CountAsPhrase) bytes += PhraseLengthAt(index, systemName);

      if (e.fFlags & eCharFlag_ExtendedChar) {
        // The escape byte first, always in octal, which the server reads as
        // one byte whatever its value; the character follows as an ordinary one.
        const unsigned char escapeByte =
            static_cast<unsigned char>(run_.settings.extendedAsciiEscapeChar & 0xFF);
        line[length++] = '\\';
        line[length++] = static_cast<char>('0' + ((escapeByte >> 6) & 7));
        line[length++] = static_cast<char>('0' + ((escapeByte >> 3) & 7));
        line[length++] = static_cast<char>('0' + (escapeByte & 7));
        saveCurrentCharacterPosition();
        lineStartFlag = false;
        e.fFlags = static_cast<unsigned char>((e.fFlags & ~eCharFlag_ExtendedChar) |
                                              eCharFlag_LineBreakOK);
      } else if (lineStartFlag && !inQuotedTextFlag && e.fCharacter == ' ') {
        ++index;  // a separator never begins a line
      } else if (systemName != nullptr) {
        // The whole name at once: no line ends inside a name.
        putSystemName(*systemName);
      } else {
        putEscaped(e.fCharacter, (e.fFlags & eCharFlag_QuotedText) ? index + 1 : count);
        if (e.fCharacter == '\n') lineEndFlag = true;
        ++index;
        if (e.fFlags & eCharFlag_LineBreakOK) saveCurrentCharacterPosition();
        lineStartFlag = false;
      }
    }
    if (lineEndFlag || index >= count) {
      // A line that ends with its text, or with a line feed, is written whole.
      saveCurrentCharacterPosition();
      lineEndFlag = true;
    } else if (static_cast<long long>(length) >= fullBeforeExtendedLength && lineIsFull()) {
      // (A line shorter than that is never full, as in the loops above.)
      lineEndFlag = true;
    }
  }

  postSysDictCurrentIndex = index;
  lineLength_ = length;
  inQuotedTextFlag_ = inQuotedTextFlag;
  bytesInLineForItem = bytes;
  lineBufferBreakIndex = breakLength;
  postSysDictBreakIndex = breakIndex;
  inQuotedTextAtBreakFlag = breakInQuotedTextFlag;
  bytesInLineForItemAtBreak = breakBytes;
  return WriteLine();
}

Result LineBuilder::WriteLine() {
  const bool cutFlag = lineBufferBreakIndex > 0;
  const std::size_t length = cutFlag ? lineBufferBreakIndex : lineLength_;
  const int bytes = cutFlag ? bytesInLineForItemAtBreak : bytesInLineForItem;
  const bool quoteOpenFlag = cutFlag ? inQuotedTextAtBreakFlag : inQuotedTextFlag_;

  // What remains after a line that ended with a macro name may be just its
  // separator: a line with nothing in it is not written.
  const bool emptyFlag = length == 0 && bytes == 0 && !quoteOpenFlag;
  if (!emptyFlag &&
      (bytes > CharsAvailable() || (itemBreakFlags & ItemBreakFlags_BreakBeforeLine))) {
    if (valueModeFlag_) {
      PrintLineErr(run_, 1,
                   "value of \"<OPTION >\" tag too long -- try increasing the size of an item "
                   "(\"MaxBytesInItem\")\n");
      return Result::Failed;
    }
    const TagValues& tag = context_.tag;
    if ((!tag.nameToken.empty() && !page_.header.pageStructuredAccessFlag) ||
        (!page_.allowMultipleNtcLinesFlag && !tag.wvIdentifierToken.empty() &&
         !page_.forceStaticFlag)) {
      PrintLineErr(run_, 1,
                   "item too long -- try increasing the maximum size of an item "
                   "(\"MaxBytesInItem\") or break the "
                   "item into pieces (possibly in a group)\n");
      return Result::Failed;
    }
    // An item without a line stays: ending it would leave an empty
    // initializer, and the line would not fit into the next item either.
    if (!FirstLine()) {
      RETURN_IF_FAILED(WriteNullTerminatedItemTermination(context_));
      StartNullTerminatedItem(context_,
                              post_[postSysDictCurrentIndex > 0 ? postSysDictCurrentIndex - 1 : 0]);
      itemBreakFlags &= static_cast<unsigned char>(~ItemBreakFlags_BreakBeforeLine);
    }
  }

  std::string_view text(lineStorage_.data(), length);
  if (!quoteOpenFlag && !text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (emptyFlag) {
    // nothing to write
  } else if (valueModeFlag_) {
    // Lines of a long value follow each other in the one token.
    if (!context_.builder.tempToken.empty()) context_.builder.tempToken += ' ';
    context_.builder.tempToken.append(text);
    if (quoteOpenFlag) context_.builder.tempToken += '"';
  } else {
    OutputFile* out = run_.PageFile();
    if (out != nullptr) {
      char* to = out->Reserve(text.size() + 3);
      std::size_t n = 0;
      if (!FirstLine()) to[n++] = '\n';
      to[n++] = '\t';
      std::memcpy(to + n, text.data(), text.size());
      n += text.size();
      if (quoteOpenFlag) to[n++] = '"';
      out->Commit(n);
    }
    FirstLine() = false;
  }

  CharsAvailable() -= bytes;
  if (cutFlag) postSysDictCurrentIndex = postSysDictBreakIndex;
  lineBufferBreakIndex = 0;
  bytesInLineForItem = 0;
  if (itemBreakFlags & ItemBreakFlags_BreakAfterLine) {
    itemBreakFlags = static_cast<unsigned char>((itemBreakFlags & ~ItemBreakFlags_BreakAfterLine) |
                                                ItemBreakFlags_BreakBeforeLine);
  }
  return Result::Ok;
}

}  // namespace

namespace {

// Marks a character above 127 that was just collected at `theIndex`: with
// the last one close enough before it, both and all between form an
// extended run; otherwise it stands alone.
void MarkExtendedCharacter(TextItemContext& context, std::size_t theIndex) {
  TextItemBuilder& builder = context.builder;
  const Settings& settings = context.run.settings;
  CharEntry* pre = builder.preDictBufferPtr.data();
  if (context.page.allowMultipleNtcLinesFlag && context.page.wvParseLevel >= 1 &&
      builder.extendedAsciiCharacterFoundFlag && settings.extendedAsciiGroupSize >= 0 &&
      theIndex - builder.lastExtendedAsciiCharacterIndex <=
          static_cast<std::size_t>(settings.extendedAsciiGroupSize)) {
    for (std::size_t i = builder.lastExtendedAsciiCharacterIndex; i <= theIndex; ++i) {
      pre[i].fFlags = static_cast<unsigned char>((pre[i].fFlags & ~eCharFlag_ExtendedChar) |
                                                 eCharFlag_ExtendedString);
    }
  } else {
    pre[theIndex].fFlags |= eCharFlag_ExtendedChar;
  }
  builder.extendedAsciiCharacterFoundFlag = true;
  builder.lastExtendedAsciiCharacterIndex = theIndex;
}

void OpenRunIfNone(TextItemBuilder& builder) {
  if (builder.runOpenFlag) return;
  // InitializeDictionaryProcessing
  builder.runOpenFlag = true;
  builder.preDictBufferPutIndex = 0;
  builder.extendedAsciiCharacterFoundFlag = false;
  builder.lastExtendedAsciiCharacterIndex = 0;
}

// Room for `theCount` more entries of the run, which holds `theCapacity` at
// most (the caller has checked that they fit).
void MakeRoomInRun(TextItemBuilder& builder, std::size_t theCount, std::size_t theCapacity) {
  CharEntries& pre = builder.preDictBufferPtr;
  const std::size_t needed = builder.preDictBufferPutIndex + theCount;
  if (needed <= pre.size()) return;
  pre.resize(std::min(theCapacity, std::max({needed, 2 * pre.size(), std::size_t{4096}})));
}

Result ReportPreDictBufferFull(Run& run) {
  run.roomRanOutFlag = true;
  PrintErr(run, "%s", kTextBufferFullMessage);
  return Result::Failed;
}

}  // namespace

Result AddCharacterToRun(TextItemContext& context, unsigned char theCharacter,
                         bool theLineBreakFlag) {
  TextItemBuilder& builder = context.builder;
  OpenRunIfNone(builder);
  if (IsDictWhiteSpace(theCharacter) && context.tag.wvTrimLeadingFlag &&
      !builder.leadingTrimmedFlag)
    return Result::Ok;
  builder.leadingTrimmedFlag = true;

  const std::size_t capacity = kPreDictEntriesPerUnit * Multiplier(context.run);
  if (builder.preDictBufferPutIndex >= capacity) return ReportPreDictBufferFull(context.run);
  MakeRoomInRun(builder, 1, capacity);
  const std::size_t index = builder.preDictBufferPutIndex++;
  builder.preDictBufferPtr[index] = {
      theCharacter,
      static_cast<unsigned char>(kCollectedFlags | (theLineBreakFlag ? eCharFlag_LineBreakOK : 0))};
  if (theCharacter > 127) MarkExtendedCharacter(context, index);
  return Result::Ok;
}

Result AddStringToRun(TextItemContext& context, std::string_view theText) {
  context.page.ignoreHtmlWhiteSpaceSinceEolFlag = false;
  context.page.ignoreHtmlWhiteSpaceThroughEolFlag = false;
  if (theText.empty()) return Result::Ok;
  // What adding the characters one by one does, in one step: leading white
  // space may be dropped, the rest is stored as far as it fits, and the last
  // character allows a line cut.
  TextItemBuilder& builder = context.builder;
  OpenRunIfNone(builder);
  std::size_t first = 0;
  if (context.tag.wvTrimLeadingFlag && !builder.leadingTrimmedFlag) {
    while (first < theText.size() && IsDictWhiteSpace(static_cast<unsigned char>(theText[first])))
      ++first;
    if (first == theText.size()) return Result::Ok;
  }
  builder.leadingTrimmedFlag = true;

  const std::size_t capacity = kPreDictEntriesPerUnit * Multiplier(context.run);
  const std::size_t start = builder.preDictBufferPutIndex;
  const std::size_t room = start < capacity ? capacity - start : 0;
  const std::size_t count = theText.size() - first;
  const std::size_t stored = std::min(count, room);
  MakeRoomInRun(builder, stored, capacity);
  CharEntry* const out = builder.preDictBufferPtr.data() + start;
  const char* const in = theText.data() + first;
  unsigned char extended = 0;
  for (std::size_t i = 0; i < stored; ++i) {
    const auto c = static_cast<unsigned char>(in[i]);
    out[i] = {c, kCollectedFlags};
    extended |= c;
  }
  builder.preDictBufferPutIndex = start + stored;
  if (extended & 0x80) {
    for (std::size_t i = start; i < start + stored; ++i) {
      if (builder.preDictBufferPtr[i].fCharacter > 127) MarkExtendedCharacter(context, i);
    }
  }
  if (stored < count) return ReportPreDictBufferFull(context.run);
  out[stored - 1].fFlags |= eCharFlag_LineBreakOK;
  return Result::Ok;
}

Result FinishNullTerminatedItem(TextItemContext& context, bool theValueModeFlag) {
  Run& run = context.run;
  Page& page = context.page;
  TextItemBuilder& builder = context.builder;
  if (theValueModeFlag) {
    builder.tempToken.clear();
  } else {
    page.ignoreHtmlWhiteSpaceSinceEolFlag = false;
    page.ignoreHtmlWhiteSpaceThroughEolFlag = false;
  }
  if (!builder.runOpenFlag) return Result::Ok;

  const std::size_t capacity = kPostDictEntriesPerUnit * Multiplier(run);
  const std::size_t collected = builder.preDictBufferPutIndex;
  // The compressed run; the matcher writes over what it holds.
  CharEntries& post = builder.postDictBufferPtr;
  bool error = false;
  if (page.wvParseLevel >= 1) {
    PostDictWriter writer(run, post, capacity, collected, builder.phrasePositions);
    error = Failed(MatchSystemPhrasesWith(
        std::span<const CharEntry>(builder.preDictBufferPtr.data(), collected),
        {page.caseSensitiveConversionFlag, run.settings.minimizeWhiteSpaceFlag,
         builder.extendedAsciiCharacterFoundFlag},
        writer));
  } else if (collected > capacity) {
    error = Failed(ReportPreDictBufferFull(run));
  } else {
    post.assign(builder.preDictBufferPtr.begin(),
                builder.preDictBufferPtr.begin() + static_cast<std::ptrdiff_t>(collected));
  }
  PurgeNullTerminatedItem(builder);
  if (error) return Result::Failed;

  if (page.wvParseLevel >= 1)
    RETURN_IF_FAILED(MatchUserDictEntries(run, context.userDict, post, capacity));
  if (context.tag.wvTrimTrailingFlag) {
    while (!post.empty() && IsDictWhiteSpace(post.back().fCharacter)) post.pop_back();
  }

  if (context.run.pageFlashSize != nullptr && !theValueModeFlag)
    CountRunFlashBytes(context.userDict, post, *context.run.pageFlashSize);

  // Without user phrases the matcher's names are where it left them.
  const bool positionsFlag = page.wvParseLevel >= 1 && context.userDict.entries.empty();
  LineBuilder lines(context, post, builder.lineBuffer,
                    positionsFlag ? &builder.phrasePositions : nullptr, theValueModeFlag);
  RETURN_IF_FAILED(lines.WriteAllLines());
  if (!theValueModeFlag && !post.empty()) return WriteNullTerminatedItemTermination(context);
  return Result::Ok;
}

void PurgeNullTerminatedItem(TextItemBuilder& builder) {
  builder.runOpenFlag = false;
  builder.preDictBufferPutIndex = 0;
}

}  // namespace tagsmith
