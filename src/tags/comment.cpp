#include "tags/comment.h"

#include <cassert>
#include <string>
#include <string_view>

#include "common/c_escape.h"
#include "common/diagnostics.h"
#include "common/text.h"
#include "tags/handlers.h"
#include "tags/keyword_values.h"
#include "tags/tag_checks.h"

namespace tagsmith {

namespace {

// The length of a text printed with "%.*s".
int PrintfLength(std::string_view text) { return static_cast<int>(text.size()); }

// GETTYPE STATIC: the value the tag gives as GETPTR becomes a variable of the
// page, defined here, which the item then reads directly.
void DefineStaticItem(PageContext& cx, const TagParseInfo& theTagInfo) {
  Run& run = cx.run;
  TagValues& tag = cx.tag;
  ++cx.page.staticItemCount;
  const std::string name =
      "Pg" + run.source.pageNameBuffer + "_StaticItem_" + std::to_string(cx.page.staticItemCount);
  // Of the type the item reads through its access (tag_checks.h).
  const char* numericType = StaticValueTypeOf(theTagInfo, tag).fTypeName;
  tag.getType = eVarWvType_Direct;
  OutputFile* out = run.PageFile();
  Fputs("static ", out);
  if (numericType == nullptr) {
    Fprintf(out, "char %s[] = \"%s\";\n", name.c_str(), CStringValue(tag.wvGetPtrToken).c_str());
  } else {
    Fprintf(out, "%s%s = %s;\n", numericType, name.c_str(),
            tag.wvGetPtrToken.empty() ? "0" : tag.wvGetPtrToken.c_str());
  }
  tag.wvGetPtrToken = name;
}

// WvDataZeroTerminated and WvDzt: the text up to WvEnd becomes one text item,
// named by the tag's identifier when it gives one. PARSE chooses how the text
// is read: below 2 everything up to WvEnd is text.
Result StartStaticText(PageContext& cx) {
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  ItemInfo& entry = page.CurrentEntry();
  if (entry.fIdentifierPtr.empty()) {
    tag.wvIdentifierToken = BuildDefaultItemIdentifier(cx.run, entry.fItemNumber + 1);
    // The named indirect item declares the text before it is defined, which
    // C allows only for a text that is not static.
    page.forceStaticFlag = !WantsNamedIndirect(page, tag, false);
  } else {
    tag.wvIdentifierToken = entry.fIdentifierPtr;
  }
  RETURN_IF_FAILED(CreateNamedIndirect(cx, entry.fItemType, tag.wvIdentifierToken, true, false));
  cx.builder.leadingTrimmedFlag = false;
  page.ignoreHtmlWhiteSpaceThroughEolFlag = false;
  int level = 0;
  if (!ConvertsToInteger(tag.wvParseLevelToken, level)) {
    PrintLineErr(cx.run, 1, "cannot convert ParseLevel attribute value to number, value is \"%s\" ",
                 tag.wvParseLevelToken.c_str());
    return Result::Failed;
  }
  page.wvParseLevel = level;
  if (level < 2) page.currentParseMode = eParseMode_Raw;
  return Result::Ok;
}

}  // namespace

void ResetKeywordValues(TagValues& tag) {
  // Every tag starts from here: the strings are cleared or refilled in place,
  // keeping their room, the points are filled, and the rest is one copy.
  static constexpr TagCodeValues kCodeDefaults{};
  AllTagTokens::Reset(tag);
  static_cast<TagCodeValues&>(tag) = kCodeDefaults;
  tag.TagPointValues::Reset();
  assert(tag == TagValues{});
}

const TagParseInfo* CurrentTagParseInfos(const Page& page) {
  if (page.ignoreHtmlFlag) {
    // Sample text: tags of the page, and in a selection list or an image
    // map its own tags.
    if (page.currentParseMode == eParseMode_SingleSelect) return gSingleSelectSampleTagParseInfos;
    if (page.currentParseMode == eParseMode_MultiSelect) return gMultiSelectSampleTagParseInfos;
    if (page.currentParseMode == eParseMode_ImageMap) return gFormImageMapSampleTagParseInfos;
    return gNormalTagParseInfos;
  }
  switch (page.currentParseMode) {
    case eParseMode_ImageMap: return gFormImageMapTagParseInfos;
    case eParseMode_SingleSelect: return gSingleSelectTagParseInfos;
    case eParseMode_MultiSelect: return gMultiSelectTagParseInfos;
    case eParseMode_Raw: return gRawEndTagParseInfos;
    case eParseMode_HtmlComment:
    case eParseMode_NormalHtml:
    case eParseMode_TextArea: break;
  }
  return page.variableAccessStructuresFlag ? gVariableAccessTagParseInfos : gNormalTagParseInfos;
}

Result ParseTag(PageContext& cx, const TagParseInfo& theTagInfo) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  page.forceStaticFlag = false;
  const unsigned char flags = theTagInfo.fTagFlags;
  const bool commentFlag = (flags & eTagFlags_WvComment) != 0;
  // The tag as written, for messages: the keywords are read from the source
  // file past it, and it stays in the tokenizer until the next token.
  const std::string_view written = cx.tokenizer.StringBuffer();

  ResetKeywordValues(tag);
  eKeywordType kind = eKeywordType_EndOfTag;
  Result result = Result::Ok;
  do {
    result = GetKeywordToken(cx, kind, theTagInfo);
  } while (!Failed(result) && kind != eKeywordType_EndOfTag &&
           kind != eKeywordType_EndOfCommentTag);
  if (!Failed(result) && tag.wvIndependentFlag && tag.wvIdentifierToken.empty()) {
    PrintLineErr(run, 1, "\"WvIndependent\" keyword, but no \"WvIdentifier\" or \"WvId\" keyword");
    result = Result::Failed;
  }
  if (!Failed(result)) result = CheckTagValues(cx, theTagInfo);
  if (Failed(result)) {
    if (commentFlag) {
      PrintErr(run, " in <!-- %.*s --> tag\n", PrintfLength(written), written.data());
    } else {
      PrintErr(run, " in %.*s > tag\n", PrintfLength(written), written.data());
    }
    return result;
  }
  if (commentFlag != (kind == eKeywordType_EndOfCommentTag)) {
    PrintLineErr(run, 1, "expected \"%s>\" instead of \"%s>\" for termination of \"%.*s\" tag\n",
                 commentFlag ? "--" : "", commentFlag ? "" : "--", PrintfLength(written),
                 written.data());
    return Result::Failed;
  }
  // Script attributes collected into the page text become an item of
  // their own, which the tag's record refers to.
  if (page.parsingJavaScript) RETURN_IF_FAILED(FinishNullTerminatedItem(cx.text, false));
  if (tag.getType == eVarWvType_Static) DefineStaticItem(cx, theTagInfo);

  {
    ItemInfo& entry = page.CurrentEntry();
    entry.fItemNumber = page.currentItemNumber;
    entry.fItemType = theTagInfo.fItemType;
    entry.fIdentifierPtr = tag.wvIdentifierToken;
  }

  const bool staticTextFlag = (flags & eTagFlags_StaticText) != 0;
  // A static text item named by the tag takes the entry just filled instead
  // of a place of its own; so does one that a named indirect item refers to,
  // under the default name the tag gives it.
  const bool countFlag =
      !staticTextFlag || (tag.wvIdentifierToken.empty() && !WantsNamedIndirect(page, tag, false));
  if (!staticTextFlag) {
    page.wvCommentFlag = commentFlag;
    result = theTagInfo.fProcessFunc(cx);
    page.ignoreHtmlWhiteSpaceThroughEolFlag = true;
  } else {
    result = StartStaticText(cx);
  }
  page.parsingJavaScript = false;
  RETURN_IF_FAILED(result);

  if ((flags & eTagFlags_FormList) != 0)
    RETURN_IF_FAILED(AddItemToFormList(cx, page.CurrentEntry().fItemType));
  RETURN_IF_FAILED(FinishItem(run, page, tag, (flags & eTagFlags_BothLists) != 0, countFlag));
  // INDEPENDENT is the tag's own item's: the page text after the tag takes
  // its places in the list again.
  tag.wvIndependentFlag = false;
  if (!page.variableAccessStructuresFlag && (flags & eTagFlags_Sample) != 0 &&
      !tag.wvNoSampleFlag) {
    page.ignoreHtmlFlag = true;
    page.ignoredFirstHtmlItemFlag = false;
  }
  return Result::Ok;
}

Result ProcessComment(PageContext& cx, eTokenCode& theTokenCode, char& theTokenValue) {
  Page& page = cx.page;
  // The opener and the white space after it, kept in case the comment is
  // ordinary text that passes through.
  std::string lineBuffer = "<!--";
  for (;;) {
    theTokenCode = cx.tokenizer.GetToken(eDetectSet_Html, cx.Modes(), theTokenValue);
    if (theTokenCode != eTokenCode_WhiteSpace && theTokenCode != eTokenCode_EOL) break;
    lineBuffer.push_back(theTokenValue);
  }

  if (theTokenCode == eTokenCode_String) {
    // Upper case on the stack; a longer name, which no tag has, in a string.
    const std::string_view written = cx.tokenizer.StringBuffer();
    char room[32];
    std::string longName;
    std::string_view name;
    if (written.size() <= sizeof room) {
      for (std::size_t i = 0; i < written.size(); ++i) room[i] = ToUpperAscii(written[i]);
      name = std::string_view(room, written.size());
    } else {
      longName = UpperCased(written);
      name = longName;
    }
    if (const TagParseInfo* info = FindTagParseInfo(CurrentTagParseInfos(page), name)) {
      // Any recognised tag ends a sample region.
      page.ignoreHtmlFlag = false;
      if (page.currentParseMode == eParseMode_SingleSelect ||
          page.currentParseMode == eParseMode_MultiSelect) {
        PurgeNullTerminatedItem(cx.builder);
      }
      RETURN_IF_FAILED(FinishNullTerminatedItem(cx.text, false));
      return ParseTag(cx, *info);
    }
    for (const TagParseInfo* const* table = gTagParseInfoPtrs; *table != nullptr; ++table) {
      if (FindTagParseInfo(*table, name) != nullptr) {
        PrintLineErr(cx.run, 1, "tag <!-- %s --> unexpected -- out of context\n",
                     std::string(cx.tokenizer.StringBuffer()).c_str());
        return Result::Failed;
      }
    }
  }

  // An ordinary comment: it passes through into the page text, unless sample
  // text is being dropped or the file only describes variables. The end of a
  // script or a style sheet right after its opener ends the comment too.
  const bool rawTextEndFlag = theTokenCode == eTokenCode_RawTextEnd;
  if (rawTextEndFlag) page.rawTextElement = eRawTextElement_None;
  if (page.ignoreHtmlFlag || page.variableAccessStructuresFlag) return Result::Ok;
  RETURN_IF_FAILED(ProcessNullTerminatedItemString(cx.text, lineBuffer));
  if (theTokenCode == eTokenCode_CommentEnd) return ProcessCommentEnd(cx);
  if (theTokenCode == eTokenCode_EOF) return Result::Ok;
  RETURN_IF_FAILED(ProcessNullTerminatedItemString(cx.text, cx.tokenizer.StringBuffer()));
  if (!rawTextEndFlag) page.currentParseMode = eParseMode_HtmlComment;
  return Result::Ok;
}

Result ProcessCommentEnd(PageContext& cx) {
  // A comment inside a selection list leaves the list open.
  const SelectState& list = cx.page.select;
  cx.page.currentParseMode = !list.openFlag            ? eParseMode_NormalHtml
                             : list.multipleSelectFlag ? eParseMode_MultiSelect
                                                       : eParseMode_SingleSelect;
  return ProcessNullTerminatedItemString(cx.text, cx.tokenizer.StringBuffer());
}

}  // namespace tagsmith
