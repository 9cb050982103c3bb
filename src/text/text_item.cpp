#include "text/text_item.h"

#include "common/diagnostics.h"
#include "html/items.h"
#include "text/c_escape.h"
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
  return run.settings.bufferSizeMultiplier > 0 ? static_cast<std::size_t>(run.settings.bufferSizeMultiplier) : 0;
}

// ---------------------------------------------------------------------------
// Compression: what the phrase matcher reports becomes entries of the
// compressed run; a macro name stands apart from what follows it by a
// separator, a space that belongs to no string piece.

class PostDictWriter final : public PhraseSink {
 public:
  PostDictWriter(Run& run, CharEntries& buffer, std::size_t capacity)
      : run_(run), buffer_(buffer), capacity_(capacity) {}

  bool WriteWhiteSpace(const CharEntry& entry) override {
    if (SeeIfNonQuotedSpaceRequired()) return true;
    return BumpPostSysDictBufferPutPtr(
        {entry.fCharacter, static_cast<unsigned char>(kCollectedFlags | eCharFlag_LineBreakOK |
                                                      (entry.fFlags & eCharFlag_ExtendedString))});
  }
  bool WriteLiteral(const CharEntry& entry) override {
    if (SeeIfNonQuotedSpaceRequired()) return true;
    return BumpPostSysDictBufferPutPtr(entry);
  }
  bool WritePhrase(unsigned char thePhraseCode) override {
    if (SeeIfNonQuotedSpaceRequired()) return true;
    return SendOutMacroIdentifier(SystemPhraseForCode(thePhraseCode).fMacroIdentifierPtr);
  }

 private:
  bool BumpPostSysDictBufferPutPtr(CharEntry entry) {
    if (buffer_.size() >= capacity_) {
      PrintErr(run_, "no more room in a buffer -- try increasing the the buffer size multiplier\n");
      return true;
    }
    buffer_.push_back(entry);
    return false;
  }
  bool SeeIfNonQuotedSpaceRequired() {
    if (!nonQuotedSpaceRequiredFlag_) return false;
    nonQuotedSpaceRequiredFlag_ = false;
    return BumpPostSysDictBufferPutPtr({' ', eCharFlag_LineBreakOK});
  }
  bool SendOutMacroIdentifier(std::string_view theMacroIdentifierPtr) {
    for (std::size_t i = 0; i < theMacroIdentifierPtr.size(); ++i) {
      CharEntry e{static_cast<unsigned char>(theMacroIdentifierPtr[i]),
                  static_cast<unsigned char>(i == 0 ? eCharFlag_CountAsPhrase : eCharFlag_None)};
      if (BumpPostSysDictBufferPutPtr(e)) return true;
    }
    nonQuotedSpaceRequiredFlag_ = true;
    return false;
  }

  Run& run_;
  CharEntries& buffer_;
  const std::size_t capacity_;
  bool nonQuotedSpaceRequiredFlag_ = false;
};

// ---------------------------------------------------------------------------
// Items.

void StartNullTerminatedItem(TextItemContext& context, const CharEntry& theFirstEntry) {
  Page& page = context.page;
  StartItem(context.run, page, context.tag, context.run.settings.leadInCharStringPtr,
            page.allowMultipleNtcLinesFlag ? std::string_view() : std::string_view(context.tag.wvIdentifierToken),
            true);
  Fputc('\n', context.run.PageFile());
  if (page.allowMultipleNtcLinesFlag) {
    ItemInfo& entry = page.CurrentEntry();
    entry.fIdentifierPtr.clear();
    entry.fItemNumber = page.currentItemNumber;
    entry.fItemType = (theFirstEntry.fFlags & eCharFlag_ExtendedString) ? eWvItemType_ExtendedAscii
                                                                         : eWvItemType_DataZeroTerminated;
  }
}

bool WriteNullTerminatedItemTermination(TextItemContext& context) {
  Fputs(";\n\n", context.run.PageFile());
  if (context.page.parsingJavaScript) {
    // Another record refers to the script text; it takes no list entry.
    ++context.page.currentItemNumber;
    return false;
  }
  return FinishItem(context.run, context.page, context.tag, true, true);
}

// ---------------------------------------------------------------------------
// Layout: the compressed run in lines of C text, each a sequence of quoted
// string pieces and macro names, cut at the last place recorded as fit.

class LineBuilder {
 public:
  LineBuilder(TextItemContext& context, CharEntries& post, bool valueModeFlag)
      : context_(context), run_(context.run), page_(context.page), post_(post), valueModeFlag_(valueModeFlag) {
    inExtendedAsciiRunFlag = !valueModeFlag && !post.empty() && (post[0].fFlags & eCharFlag_ExtendedString);
  }

  [[nodiscard]] bool WriteAllLines() {
    bool error = false;
    while (!error && postSysDictCurrentIndex < post_.size()) error = BuildAndWriteLine();
    return error;
  }

 private:
  [[nodiscard]] bool BuildAndWriteLine();
  [[nodiscard]] bool WriteLine();
  void SaveCurrentCharacterPosition(std::size_t theOffset);
  bool LineIsFull() const;
  // The item's budget and whether it has no line yet; value mode keeps its
  // own, so that an item open meanwhile is left alone.
  int& CharsAvailable() { return valueModeFlag_ ? valueCharsAvailable_ : page_.charsAvailableInItem; }
  bool& FirstLine() { return valueModeFlag_ ? valueFirstLine_ : page_.firstLineFlag; }

  TextItemContext& context_;
  Run& run_;
  Page& page_;
  CharEntries& post_;
  const bool valueModeFlag_;
  int valueCharsAvailable_ = kValueModeBytes;
  bool valueFirstLine_ = true;

  std::size_t postSysDictCurrentIndex = 0;  // next entry to lay out
  std::string lineBuffer;
  bool lineStartFlag = true;  // nothing written in the line yet
  bool inQuotedTextFlag = false;
  int bytesInLineForItem = 0;
  // The last cut point: line length, entry, quote state and byte count
  // there. A cut at the line's start counts as none.
  std::size_t lineBufferBreakIndex = 0;
  std::size_t postSysDictBreakIndex = 0;
  bool inQuotedTextAtBreakFlag = false;
  int bytesInLineForItemAtBreak = 0;
  bool inExtendedAsciiRunFlag = false;
  unsigned char itemBreakFlags = ItemBreakFlags_NoBreak;
};

void LineBuilder::SaveCurrentCharacterPosition(std::size_t theOffset) {
  lineBufferBreakIndex = lineBuffer.size();
  postSysDictBreakIndex = postSysDictCurrentIndex + theOffset;
  inQuotedTextAtBreakFlag = inQuotedTextFlag;
  bytesInLineForItemAtBreak = bytesInLineForItem;
}

// The entries of a macro name after its first carry no flag at all.
bool ContinuesMacroName(const CharEntry& e) {
  return !(e.fFlags & (eCharFlag_QuotedText | eCharFlag_CountAsPhrase)) && !IsDictWhiteSpace(e.fCharacter);
}

bool LineBuilder::LineIsFull() const {
  // A name cut in two would be two names to the C compiler.
  if (postSysDictCurrentIndex < post_.size() && ContinuesMacroName(post_[postSysDictCurrentIndex])) return false;
  const long length = static_cast<long>(lineBuffer.size()) + run_.settings.tabLength;
  const long allowed = run_.settings.allowedCharactersPerLine;
  if (length >= allowed - 5) return true;
  // An isolated extended character needs eight characters: do not start it.
  return length >= allowed - 10 && postSysDictCurrentIndex < post_.size() &&
         (post_[postSysDictCurrentIndex].fFlags & eCharFlag_ExtendedChar);
}

bool LineBuilder::BuildAndWriteLine() {
  if (valueModeFlag_) {
    FirstLine() = true;
  } else if (!page_.inItemFlag) {
    StartNullTerminatedItem(context_, post_[postSysDictCurrentIndex]);
  }
  inQuotedTextFlag = false;
  lineStartFlag = true;
  lineBuffer.clear();

  bool lineEndFlag = false;
  while (!lineEndFlag) {
    CharEntry& e = post_[postSysDictCurrentIndex];
    const bool extendedString = e.fFlags & eCharFlag_ExtendedString;
    if (valueModeFlag_ && extendedString) {
      // A value has no extended runs: its characters are escaped one by one.
      for (std::size_t i = postSysDictCurrentIndex;
           i < post_.size() && (post_[i].fFlags & eCharFlag_ExtendedString); ++i) {
        post_[i].fFlags = static_cast<unsigned char>((post_[i].fFlags & ~eCharFlag_ExtendedString) |
                                                     eCharFlag_ExtendedChar);
      }
    } else if (extendedString != inExtendedAsciiRunFlag) {
      // A run of extended characters is an item of its own.
      SaveCurrentCharacterPosition(0);
      inExtendedAsciiRunFlag = extendedString;
      itemBreakFlags |= ItemBreakFlags_BreakAfterLine;
      break;
    } else {
      const bool quoted = e.fFlags & eCharFlag_QuotedText;
      if (quoted && !inQuotedTextFlag) {
        SaveCurrentCharacterPosition(0);
        lineBuffer += '"';
        inQuotedTextFlag = true;
      } else if (!quoted && inQuotedTextFlag) {
        lineBuffer += '"';
        inQuotedTextFlag = false;
        if (e.fCharacter != ' ') lineBuffer += ' ';
        SaveCurrentCharacterPosition(0);
      }

      if (e.fFlags & eCharFlag_CountAsData) ++bytesInLineForItem;
      if (e.fFlags & eCharFlag_CountAsPhrase) {
        std::string name;
        for (std::size_t i = postSysDictCurrentIndex; i < post_.size() &&
                                                      !IsDictWhiteSpace(post_[i].fCharacter) &&
                                                      !(post_[i].fFlags & eCharFlag_QuotedText);
             ++i) {
          name += static_cast<char>(post_[i].fCharacter);
        }
        int length = 0;
        if (GetPhraseLength(context_.userDict, name, length)) bytesInLineForItem += length;
      }

      if (e.fFlags & eCharFlag_ExtendedChar) {
        // The escape byte first; the character follows as an ordinary one.
        AppendOctalEscape(lineBuffer, static_cast<unsigned char>(run_.settings.extendedAsciiEscapeChar & 0xFF));
        SaveCurrentCharacterPosition(0);
        lineStartFlag = false;
        e.fFlags = static_cast<unsigned char>((e.fFlags & ~eCharFlag_ExtendedChar) | eCharFlag_LineBreakOK);
      } else if (lineStartFlag && !inQuotedTextFlag && e.fCharacter == ' ') {
        ++postSysDictCurrentIndex;  // a separator never begins a line
      } else {
        AppendCStringChar(lineBuffer, e.fCharacter);
        if (e.fCharacter == '\n') lineEndFlag = true;
        ++postSysDictCurrentIndex;
        if (e.fFlags & eCharFlag_LineBreakOK) SaveCurrentCharacterPosition(0);
        lineStartFlag = false;
      }
    }
    if (lineEndFlag || postSysDictCurrentIndex >= post_.size()) {
      // A line that ends with its text, or with a line feed, is written whole.
      SaveCurrentCharacterPosition(0);
      lineEndFlag = true;
    } else if (LineIsFull()) {
      lineEndFlag = true;
    }
  }
  return WriteLine();
}

bool LineBuilder::WriteLine() {
  const bool cutFlag = lineBufferBreakIndex > 0;
  const std::size_t length = cutFlag ? lineBufferBreakIndex : lineBuffer.size();
  const int bytes = cutFlag ? bytesInLineForItemAtBreak : bytesInLineForItem;
  const bool quoteOpenFlag = cutFlag ? inQuotedTextAtBreakFlag : inQuotedTextFlag;

  // What remains after a line that ended with a macro name may be just its
  // separator: a line with nothing in it is not written.
  const bool emptyFlag = length == 0 && bytes == 0 && !quoteOpenFlag;
  if (!emptyFlag && (bytes > CharsAvailable() || (itemBreakFlags & ItemBreakFlags_BreakBeforeLine))) {
    if (valueModeFlag_) {
      PrintLineErr(run_, 1,
                   "value of \"<OPTION >\" tag too long -- try increasing the size of an item (\"MaxBytesInItem\")\n");
      return true;
    }
    const TagValues& tag = context_.tag;
    if ((!tag.nameToken.empty() && !page_.pageStructuredAccessFlag) ||
        (!page_.allowMultipleNtcLinesFlag && !tag.wvIdentifierToken.empty() && !page_.forceStaticFlag)) {
      PrintLineErr(run_, 1,
                   "item too long -- try increasing the maximum size of an item (\"MaxBytesInItem\") or break the "
                   "item into pieces (possibly in a group)\n");
      return true;
    }
    // An item without a line stays: ending it would leave an empty
    // initializer, and the line would not fit into the next item either.
    if (!FirstLine()) {
      if (WriteNullTerminatedItemTermination(context_)) return true;
      StartNullTerminatedItem(context_, post_[postSysDictCurrentIndex > 0 ? postSysDictCurrentIndex - 1 : 0]);
      itemBreakFlags &= static_cast<unsigned char>(~ItemBreakFlags_BreakBeforeLine);
    }
  }

  std::string_view text(lineBuffer.data(), length);
  if (!quoteOpenFlag && !text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (emptyFlag) {
    // nothing to write
  } else if (valueModeFlag_) {
    // Lines of a long value follow each other in the one token.
    if (!context_.builder.tempToken.empty()) context_.builder.tempToken += ' ';
    context_.builder.tempToken.append(text);
    if (quoteOpenFlag) context_.builder.tempToken += '"';
  } else {
    if (!FirstLine()) Fputc('\n', run_.PageFile());
    FirstLine() = false;
    Fprintf(run_.PageFile(), "\t%.*s", static_cast<int>(text.size()), text.data());
    if (quoteOpenFlag) Fputc('"', run_.PageFile());
  }

  CharsAvailable() -= bytes;
  if (cutFlag) postSysDictCurrentIndex = postSysDictBreakIndex;
  lineBufferBreakIndex = 0;
  bytesInLineForItem = 0;
  if (itemBreakFlags & ItemBreakFlags_BreakAfterLine) {
    itemBreakFlags = static_cast<unsigned char>((itemBreakFlags & ~ItemBreakFlags_BreakAfterLine) |
                                                ItemBreakFlags_BreakBeforeLine);
  }
  return false;
}

}  // namespace

bool ProcessNullTerminatedItemCharacter(TextItemContext& context, unsigned char theCharacter, bool theLineBreakFlag) {
  TextItemBuilder& builder = context.builder;
  const Settings& settings = context.run.settings;
  if (!builder.runOpenFlag) {
    // InitializeDictionaryProcessing
    builder.runOpenFlag = true;
    builder.preDictBufferPtr.clear();
    builder.extendedAsciiCharacterFoundFlag = false;
    builder.lastExtendedAsciiCharacterIndex = 0;
  }
  if (IsDictWhiteSpace(theCharacter) && builder.wvTrimLeadingFlag && !builder.leadingTrimmedFlag) return false;
  builder.leadingTrimmedFlag = true;

  CharEntries& pre = builder.preDictBufferPtr;
  if (pre.size() >= kPreDictEntriesPerUnit * Multiplier(context.run)) {
    PrintErr(context.run,
             "no more room in a buffer -- try increasing the buffer size multiplier (\"BufferSizeMultiplier\")\n");
    return true;
  }
  pre.push_back({theCharacter, static_cast<unsigned char>(kCollectedFlags |
                                                          (theLineBreakFlag ? eCharFlag_LineBreakOK : 0))});
  if (theCharacter > 127) {
    const std::size_t index = pre.size() - 1;
    if (context.page.allowMultipleNtcLinesFlag && context.page.wvParseLevel >= 1 &&
        builder.extendedAsciiCharacterFoundFlag && settings.extendedAsciiGroupSize >= 0 &&
        index - builder.lastExtendedAsciiCharacterIndex <= static_cast<std::size_t>(settings.extendedAsciiGroupSize)) {
      // Close enough to the last one: both, and all between, form a run.
      for (std::size_t i = builder.lastExtendedAsciiCharacterIndex; i <= index; ++i) {
        pre[i].fFlags = static_cast<unsigned char>((pre[i].fFlags & ~eCharFlag_ExtendedChar) |
                                                   eCharFlag_ExtendedString);
      }
    } else {
      pre[index].fFlags |= eCharFlag_ExtendedChar;
    }
    builder.extendedAsciiCharacterFoundFlag = true;
    builder.lastExtendedAsciiCharacterIndex = index;
  }
  return false;
}

bool ProcessNullTerminatedItemString(TextItemContext& context, std::string_view theText) {
  context.page.ignoreHtmlWhiteSpaceSinceEolFlag = false;
  context.page.ignoreHtmlWhiteSpaceThroughEolFlag = false;
  for (std::size_t i = 0; i < theText.size(); ++i) {
    if (ProcessNullTerminatedItemCharacter(context, static_cast<unsigned char>(theText[i]), i + 1 == theText.size())) {
      return true;
    }
  }
  return false;
}

bool FinishNullTerminatedItem(TextItemContext& context, bool theValueModeFlag) {
  Run& run = context.run;
  Page& page = context.page;
  TextItemBuilder& builder = context.builder;
  if (theValueModeFlag) {
    builder.tempToken.clear();
  } else {
    page.ignoreHtmlWhiteSpaceSinceEolFlag = false;
    page.ignoreHtmlWhiteSpaceThroughEolFlag = false;
  }
  if (!builder.runOpenFlag) return false;

  const std::size_t capacity = kPostDictEntriesPerUnit * Multiplier(run);
  CharEntries post;
  bool error = false;
  if (page.wvParseLevel >= 1) {
    PostDictWriter writer(run, post, capacity);
    error = MatchSystemPhrases(builder.preDictBufferPtr,
                               {page.caseSensitiveConversionFlag, run.settings.minimizeWhiteSpaceFlag}, writer);
  } else if (builder.preDictBufferPtr.size() > capacity) {
    PrintErr(run, "no more room in a buffer -- try increasing the buffer size multiplier (\"BufferSizeMultiplier\")\n");
    error = true;
  } else {
    post = builder.preDictBufferPtr;
  }
  PurgeNullTerminatedItem(builder);
  if (error) return true;

  if (page.wvParseLevel >= 1 && MatchUserDictEntries(run, context.userDict, post, capacity)) return true;
  if (builder.wvTrimTrailingFlag) {
    while (!post.empty() && IsDictWhiteSpace(post.back().fCharacter)) post.pop_back();
  }

  LineBuilder lines(context, post, theValueModeFlag);
  if (lines.WriteAllLines()) return true;
  if (!theValueModeFlag && !post.empty()) return WriteNullTerminatedItemTermination(context);
  return false;
}

void PurgeNullTerminatedItem(TextItemBuilder& builder) {
  builder.runOpenFlag = false;
  builder.preDictBufferPtr.clear();
}

}  // namespace tagsmith
