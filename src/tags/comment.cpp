#include "tags/comment.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/diagnostics.h"
#include "common/text.h"

namespace tagsmith {

namespace {

// Sorted, so that a name is found by binary search.
constexpr std::array<std::string_view, 63> kCommentTagNames = {
    "WVBUFFERDISPLAY",        "WVDATAZEROTERMINATED",     "WVDISPLAYTEXT",
    "WVDYNAMICDISPLAY",       "WVDZT",                    "WVEND",
    "WVENDFORM",              "WVENDIMAGEMAPAREAS",       "WVENDSELECT",
    "WVFILE",                 "WVFORMCHECKBOXDYN",        "WVFORMHEADER",
    "WVFORMIMAGEMAP",         "WVFORMINPUT",              "WVFORMITEM",
    "WVFORMMULTISELECT",      "WVFORMMULTISELECTDYN",     "WVFORMNAMEDSUBMIT",
    "WVFORMRADIOBUTTONDYN",   "WVFORMRADIOGROUPDYN",      "WVFORMSINGLESELECT",
    "WVFORMSINGLESELECTDYN",  "WVFORMTEXTAREA",           "WVFORMTEXTAREABUF",
    "WVFORMTEXTDYN",          "WVFORMVARIABLESELECT",     "WVFORMVARIABLESELECTDYN",
    "WVFORMVARVALUESELECT",   "WVFORMVARVALUESELECTDYN",  "WVFULLURL",
    "WVHDZT",                 "WVHIDDENDATAZEROTERMINATED", "WVHOSTNAME",
    "WVHTMLREFERER",          "WVIMAGEMAPCIRCLE",         "WVIMAGEMAPPOLYGON",
    "WVIMAGEMAPRECTANGLE",    "WVIMAGESOURCE",            "WVINDEXDISPLAY_0",
    "WVINDEXDISPLAY_1",       "WVINDEXDISPLAY_2",         "WVINDEXDISPLAY_3",
    "WVINDEXDISPLAY_4",       "WVINDEXDISPLAY_5",         "WVITEMGROUP",
    "WVLASTITEMINGROUP",      "WVMULTISELECTOPTION",      "WVNAMEDDISPLAYTEXT",
    "WVNAMEDINDIRECT",        "WVPAGEHEADER",             "WVQUERYDISPLAY",
    "WVRADIOBUTTONGROUP",     "WVREPEATGROUP",            "WVREPEATGROUPDYNAMIC",
    "WVREPEATGROUPSTRUCTURED", "WVREPEATGROUPWHILE",      "WVSAMPLE",
    "WVSINGLESELECTOPTION",   "WVSLAVEIDENTITY",          "WVSNMPDISPLAY",
    "WVURLSTATE",             "WVUSEID",                  "WVUSEIDENTIFIER",
};

}  // namespace

bool IsCommentTagName(std::string_view theUpperCaseName) {
  return std::binary_search(kCommentTagNames.begin(), kCommentTagNames.end(), theUpperCaseName);
}

Result ProcessComment(PageContext& cx, eTokenCode& theTokenCode, char& theTokenValue) {
  // The opener and the white space after it, kept in case the comment is
  // ordinary text that passes through.
  std::string lineBuffer = "<!--";
  for (;;) {
    theTokenCode = cx.tokenizer.GetToken(eDetectSet_Html, cx.Modes(), theTokenValue);
    if (theTokenCode != eTokenCode_WhiteSpace && theTokenCode != eTokenCode_EOL) break;
    lineBuffer.push_back(theTokenValue);
  }

  if (theTokenCode == eTokenCode_String) {
    std::string written(cx.tokenizer.StringBuffer());
    if (IsCommentTagName(UpperCased(written))) {
      // The comment tag language is not part of this version yet: refuse the
      // page rather than pass a tag through as text.
      PrintLineErr(cx.run, 1, "tag <!-- %s --> is not handled by this version\n", written.c_str());
      return Result::Failed;
    }
  }

  // An ordinary comment: it passes through into the page text, unless sample
  // text is being dropped or the file only describes variables.
  if (cx.page.ignoreHtmlFlag || cx.page.variableAccessStructuresFlag) return Result::Ok;
  RETURN_IF_FAILED(ProcessNullTerminatedItemString(cx.text, lineBuffer));
  if (theTokenCode == eTokenCode_CommentEnd) return ProcessCommentEnd(cx);
  if (theTokenCode == eTokenCode_EOF) return Result::Ok;
  RETURN_IF_FAILED(ProcessNullTerminatedItemString(cx.text, cx.tokenizer.StringBuffer()));
  cx.page.currentParseMode = eParseMode_HtmlComment;
  return Result::Ok;
}

Result ProcessCommentEnd(PageContext& cx) {
  cx.page.currentParseMode = eParseMode_NormalHtml;
  return ProcessNullTerminatedItemString(cx.text, cx.tokenizer.StringBuffer());
}

}  // namespace tagsmith
