// Token codes shared by the tokenizer, the page driver, the
// comment parser and the soft page compressor.
#pragma once

#include "model/parse_mode.h"

namespace tagsmith {

enum eTokenCode : unsigned char {
  eTokenCode_BeginningStartIgnoreTag = 0,
  eTokenCode_BodyEnd = 1,
  eTokenCode_BodyStart = 2,
  eTokenCode_CommentEnd = 3,
  eTokenCode_EndIgnore = 4,
  eTokenCode_CommentStart = 5,
  eTokenCode_EOF = 6,
  eTokenCode_EOL = 7,
  eTokenCode_FormStart = 8,
  eTokenCode_FormEnd = 9,
  eTokenCode_HtmlEnd = 10,
  eTokenCode_InputStart = 11,
  eTokenCode_OptionStart = 12,
  eTokenCode_OptionStartKeywords = 13,
  eTokenCode_OptionEnd = 14,
  eTokenCode_SelectEnd = 15,
  eTokenCode_SelectStart = 16,
  eTokenCode_String = 17,
  eTokenCode_TextareaEnd = 18,
  eTokenCode_TextareaStart = 19,
  eTokenCode_WhiteSpace = 20,
  eTokenCode_WholeStartIgnoreTag = 21,
  eTokenCode_WholeEndIgnore = 22,
  eTokenCode_EndOfList = 23,
  // "<SCRIPT" and "<STYLE", with or without the ">", in page text; and the
  // end tag of the one the text is in.
  eTokenCode_ScriptStart = 24,
  eTokenCode_StyleStart = 25,
  eTokenCode_RawTextEnd = 26,
};

// Which tags the tokenizer recognises: ordinary pages, soft pages, and
// documents in which nothing is a tag.
enum eDetectSet : unsigned char {
  eDetectSet_Html = 0,
  eDetectSet_SoftPage = 1,
  eDetectSet_None = 2,
};

}  // namespace tagsmith
