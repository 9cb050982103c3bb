#include "html/convert_html.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/diagnostics.h"
#include "common/internal_error.h"
#include "common/output_files.h"
#include "cwriter/structured_access.h"
#include "html/page_tables.h"
#include "tags/comment.h"
#include "tags/handlers.h"
#include "tags/page_context.h"
#include "tags/select_tags.h"

namespace tagsmith {

namespace {

// Blanks and line ends reach the page text unless one of the white-space
// rules drops them. At parse level 0 only the rest of a form tag's line is
// dropped, even inside sample text and text areas.
bool WhiteSpaceKept(const PageContext& cx) {
  const Page& p = cx.page;
  bool suppressed = p.variableAccessStructuresFlag && p.allowMultipleNtcLinesFlag;
  if (p.ignoreHtmlWhiteSpaceThroughEolFlag) return false;
  if (p.wvParseLevel == 0) return true;
  return !p.ignoreHtmlWhiteSpaceSinceEolFlag && !p.ignoreHtmlFlag && !suppressed &&
         p.wvParseLevel > 0 && p.currentParseMode != eParseMode_TextArea;
}

// Leaves the selection-list and text-area modes when a token ends them.
Result ProcessSpecialModes(PageContext& cx, eTokenCode theTokenCode) {
  Page& p = cx.page;
  if (p.currentParseMode == eParseMode_TextArea && theTokenCode == eTokenCode_TextareaEnd) {
    p.currentParseMode = eParseMode_NormalHtml;
  }
  // A selection list ends at the first token that cannot stand in it, and
  // the token is then read as usual. "</OPTION>" only closes its option. The
  // end of the file ends a list also from within a comment inside it.
  const bool inListFlag =
      p.currentParseMode == eParseMode_SingleSelect || p.currentParseMode == eParseMode_MultiSelect;
  const bool listEndsFlag = inListFlag && theTokenCode != eTokenCode_OptionEnd &&
                            ModeTerminatingTokenDiscovered(gSelectTokens, theTokenCode);
  if (p.select.openFlag && (listEndsFlag || theTokenCode == eTokenCode_EOF)) {
    const Result result = ProcessPreviousSelectItem(cx, true, false);
    p.currentParseMode = eParseMode_NormalHtml;
    p.ignoreHtmlFlag = false;
    return result;
  }
  return Result::Ok;
}

// The HTML form tags that start a form or a form element: their attributes
// are read like the keywords of a comment tag.
Result ProcessHtmlFormTag(PageContext& cx, const TagParseInfo& theTagInfo, bool theMinimizeFlag) {
  RETURN_IF_FAILED(FinishNullTerminatedItem(cx.text, false));
  RETURN_IF_FAILED(ParseTag(cx, theTagInfo));
  // The rest of the tag's line is dropped with the tag.
  if (theMinimizeFlag && cx.run.settings.minimizeWhiteSpaceFlag) {
    cx.page.ignoreHtmlWhiteSpaceThroughEolFlag = true;
  }
  return Result::Ok;
}

// The three kinds of token that are page text.
Result ProcessEolToken(PageContext& cx) {
  Page& p = cx.page;
  bool failed =
      WhiteSpaceKept(cx) && Failed(ProcessNullTerminatedItemCharacter(cx.text, '\n', true));
  p.ignoreHtmlWhiteSpaceThroughEolFlag = false;
  p.ignoreHtmlWhiteSpaceSinceEolFlag = cx.run.settings.ignoreWhiteSpaceAfterEolFlag;
  return FailedIf(failed);
}

Result ProcessWhiteSpaceToken(PageContext& cx, char theTokenValue) {
  if (!WhiteSpaceKept(cx)) return Result::Ok;
  return ProcessNullTerminatedItemCharacter(cx.text, static_cast<unsigned char>(theTokenValue),
                                            true);
}

Result ProcessStringToken(PageContext& cx, std::string_view theText) {
  const Page& p = cx.page;
  if (p.ignoreHtmlFlag || (p.variableAccessStructuresFlag && p.allowMultipleNtcLinesFlag) ||
      p.currentParseMode == eParseMode_TextArea) {
    return Result::Ok;
  }
  return ProcessNullTerminatedItemString(cx.text, theText);
}

// Takes the page text tokens from the tokenizer as they are read (see
// Tokenizer::GetTokenCollecting); they leave the modes alone, and no special
// mode ends with one of them.
struct PageTextCollector {
  PageContext& cx;
  bool failedFlag = false;

  Result WhiteSpace(char theTokenValue) { return Noted(ProcessWhiteSpaceToken(cx, theTokenValue)); }
  Result LineEnd() { return Noted(ProcessEolToken(cx)); }
  Result Run(std::string_view theText) { return Noted(ProcessStringToken(cx, theText)); }
  Result Noted(Result result) {
    failedFlag = Failed(result);
    return result;
  }
};

Result ProcessToken(PageContext& cx, eTokenCode& theTokenCode, char& theTokenValue,
                    bool& theEndOfFileFlag) {
  Page& p = cx.page;
  switch (theTokenCode) {
    case eTokenCode_CommentStart: return ProcessComment(cx, theTokenCode, theTokenValue);
    case eTokenCode_CommentEnd: return ProcessCommentEnd(cx);
    case eTokenCode_EOF:
      RETURN_IF_FAILED(FinishNullTerminatedItem(cx.text, false));
      theEndOfFileFlag = true;
      return Result::Ok;
    case eTokenCode_EOL: return ProcessEolToken(cx);
    case eTokenCode_WhiteSpace: return ProcessWhiteSpaceToken(cx, theTokenValue);
    case eTokenCode_String: return ProcessStringToken(cx, cx.tokenizer.StringBuffer());
    case eTokenCode_FormStart: return ProcessHtmlFormTag(cx, gHtmlFormStartTagParseInfo, true);
    case eTokenCode_InputStart: return ProcessHtmlFormTag(cx, gHtmlFormInputTagParseInfo, true);
    case eTokenCode_SelectStart: return ProcessHtmlFormTag(cx, gHtmlFormSelectTagParseInfo, false);
    case eTokenCode_TextareaStart:
      return ProcessHtmlFormTag(cx, gHtmlFormTextAreaTagParseInfo, false);
    case eTokenCode_OptionStartKeywords: return ParseTag(cx, gHtmlSelectOptionTagParseInfo);
    case eTokenCode_OptionStart:
      ResetKeywordValues(cx.tag);
      p.wvCommentFlag = false;
      return ProcessHtmlSelectOption(cx);
    // A script or a style sheet is page text to its end tag.
    case eTokenCode_ScriptStart:
    case eTokenCode_StyleStart:
      p.rawTextElement =
          theTokenCode == eTokenCode_ScriptStart ? eRawTextElement_Script : eRawTextElement_Style;
      return ProcessStringToken(cx, cx.tokenizer.StringBuffer());
    case eTokenCode_RawTextEnd:
      p.rawTextElement = eRawTextElement_None;
      // A comment opened inside the script ends with it.
      if (p.currentParseMode == eParseMode_HtmlComment && !p.ignoreHtmlFlag)
        return ProcessCommentEnd(cx);
      return ProcessStringToken(cx, cx.tokenizer.StringBuffer());
    case eTokenCode_FormEnd:
      if (p.inFormFlag) {
        p.inFormFlag = false;
        return ProcessNullTerminatedItemString(cx.text, "</FORM>");
      }
      PrintLineErr(cx.run, 1, "\"</FORM>\" tag was detected when not in a form\n");
      return Result::Failed;
    case eTokenCode_SelectEnd:
    case eTokenCode_TextareaEnd:
    // A stray "</OPTION>" is treated like the other closing tags of form
    // elements: the generated element writes its own closing text.
    case eTokenCode_OptionEnd:
      p.ignoreHtmlWhiteSpaceThroughEolFlag = cx.run.settings.minimizeWhiteSpaceFlag;
      return Result::Ok;
    case eTokenCode_BeginningStartIgnoreTag:
    case eTokenCode_BodyEnd:
    case eTokenCode_BodyStart:
    case eTokenCode_EndIgnore:
    case eTokenCode_HtmlEnd:
    case eTokenCode_WholeStartIgnoreTag:
    case eTokenCode_WholeEndIgnore:
    case eTokenCode_EndOfList: break;
  }
  // The page tokenizer never produces the remaining codes.
  TAGSMITH_INTERNAL_ERROR("impossible token code %d", theTokenCode);
}

class PageConverter {
 public:
  PageConverter(Run& run, UserDictionary& userDict) : cx_(run, userDict) {}

  Result Convert(const std::string& theSourceFilePathPtr, const FileType& type) {
    Run& run = cx_.run;
    Page& page = cx_.page;
    RETURN_IF_FAILED(CheckBufferSizeMultiplier(run));
    RETURN_IF_FAILED(CheckPageEncoding(run));
    RETURN_IF_FAILED(ReadUserDictionary(run, cx_.userDict, theSourceFilePathPtr));
    // A variable access file describes no object of its own, so nothing may
    // name one for it in the master object list.
    if (type.fWvDataTypePtr != nullptr) {
      page.objectNameIndex = run.collected.objectNames.size();
      RETURN_IF_FAILED(StoreObjectName(run, "Pg" + run.source.pageNameBuffer));
    }

    page.variableAccessStructuresFlag = std::strcmp(type.fSuffixPtr, ".var") == 0;
    const bool pdf =
        type.fWvDataTypePtr != nullptr && std::strcmp(type.fWvDataTypePtr, "eWvDataTypePdf") == 0;
    if (type.fWvDataTypePtr != nullptr) {
      Fprintf(run.PageFile(), "extern %swvObjectDescription Pg%s;\n\n",
              run.settings.leadInObjectStringPtr.c_str(), run.source.pageNameBuffer.c_str());
      page.caseSensitiveConversionFlag = std::strcmp(type.fWvDataTypePtr, "eWvDataTypeHtml") != 0;
    }
    // Page state starts at the defaults of a fresh Page; these depend on the
    // file and the settings.
    page.header.pageSoftPageFlag = page.variableAccessStructuresFlag;
    page.writeStubsFlag = run.VarFile() != nullptr;
    page.ignoreHtmlWhiteSpaceSinceEolFlag = run.settings.ignoreWhiteSpaceAfterEolFlag;
    page.header.pageObjectType = pdf ? eWvObjectTypeStatic : eWvObjectTypeDynamic;
    run.source.sourceLineNumber = 1;
    RETURN_IF_FAILED(AllocatePageLists(run, page));

    // Portable documents are sent as they are: nothing in them is a tag.
    const eDetectSet detectSet = pdf ? eDetectSet_None : eDetectSet_Html;
    bool endOfFile = false;
    PageTextCollector collector{cx_};
    while (!endOfFile) {
      char value = 0;
      eTokenCode code = cx_.tokenizer.GetTokenCollecting(detectSet, cx_.Modes(), value, collector);
      if (collector.failedFlag) return Result::Failed;
      RETURN_IF_FAILED(ProcessSpecialModes(cx_, code));
      RETURN_IF_FAILED(ProcessToken(cx_, code, value, endOfFile));
    }

    if (page.inFormFlag) {
      PrintErr(run, "no \"</FORM>\" tag was detected to terminate a form\n");
      return Result::Failed;
    }
    // An image map's last record is written by the end of its areas; the
    // form of the image map names it.
    if (page.currentParseMode == eParseMode_ImageMap) {
      PrintErr(run, "no \"<!-- WvEndImageMapAreas -->\" tag was detected\n");
      return Result::Failed;
    }
    if (page.ignoreHtmlFlag) {
      PrintErr(run, "no \"<!-- WvEnd -->\" tag was detected\n");
      return Result::Failed;
    }
    if (page.currentItemListIndex != 0) {
      PrintErr(run, "still within a group at end of HTML file\n");
      return Result::Failed;
    }
    // See note [structured access output].
    if (page.header.pageStructuredAccessFlag) WriteStructuredAccessEnd(run, page, cx_.tag);
    for (int form = 0; form < page.formCount; ++form) {
      RETURN_IF_FAILED(WriteFormTables(run, page, form));
    }
    if (type.fWvDataTypePtr != nullptr) return WritePageTables(run, page, type.fWvDataTypePtr);
    return Result::Ok;
  }

 private:
  PageContext cx_;
};

}  // namespace

Result ConvertHtmlFile(Run& run, UserDictionary& userDict, const std::string& theSourceFilePathPtr,
                       const FileType& type) {
  // The page's state and lists live exactly as long as this call.
  auto converter = std::make_unique<PageConverter>(run, userDict);
  if (!run.countFlashSizesFlag) return converter->Convert(theSourceFilePathPtr, type);
  run.collected.pageSizes.push_back({});
  run.pageFlashSize = &run.collected.pageSizes.back();
  run.pageFlashSize->source = theSourceFilePathPtr;
  const Result result = converter->Convert(theSourceFilePathPtr, type);
  run.pageFlashSize->countedRecords.clear();
  run.pageFlashSize = nullptr;
  return result;
}

}  // namespace tagsmith
