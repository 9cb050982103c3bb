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

}  // namespace tagsmith
