// What the page driver is inside of, which decides the tags that are
// recognised and how page text is treated.
#pragma once

namespace tagsmith {

enum eParseMode : unsigned char {
  eParseMode_HtmlComment = 0,
  eParseMode_ImageMap = 1,
  eParseMode_NormalHtml = 2,
  eParseMode_SingleSelect = 3,
  eParseMode_MultiSelect = 4,
  eParseMode_TextArea = 5,
  eParseMode_Raw = 6,
};

// A script or a style sheet, whose content is text up to its own end tag:
// the HTML form tags in it are no tags, and the comment tags still are.
enum eRawTextElement : unsigned char {
  eRawTextElement_None = 0,
  eRawTextElement_Script = 1,
  eRawTextElement_Style = 2,
};

}  // namespace tagsmith
