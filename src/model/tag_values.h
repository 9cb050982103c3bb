// The values of the comment tag being handled: the keyword variables that the
// tag parser fills before each tag and the item and record writers read.
// Every member starts at its reset value, so `tag = TagValues{}` resets them.
#pragma once

#include <string>

namespace tagsmith {

// How an item reaches its device value (GETTYPE, SETTYPE).
enum eVarWvType : unsigned char {
  eVarWvType_Complex = 0,
  eVarWvType_Direct = 1,
  eVarWvType_Function = 2,
  eVarWvType_Null = 3,
  eVarWvType_Snmp = 4,
  eVarWvType_Custom = 5,
  eVarWvType_Static = 6,
};

// Display form of a value (TEXTTYPE); the codes are the server's.
enum eWvTextType : unsigned char {
  eWvTextType_ASCII = 0,
  eWvTextType_Hex = 1,
  eWvTextType_HexColonForm = 2,
  eWvTextType_DotForm = 3,
  eWvTextType_Signed8 = 4,
  eWvTextType_Signed16 = 5,
  eWvTextType_Signed32 = 6,
  eWvTextType_Signed64 = 7,
  eWvTextType_Unsigned64 = 8,
  eWvTextType_Unsigned8 = 9,
  eWvTextType_Unsigned16 = 10,
  eWvTextType_Unsigned32 = 11,
  eWvTextType_ASCII_Extended = 12,
  eWvTextType_ASCII_Fixed = 13,
};

// Data types of form objects (ENCTYPE and the form's method); the codes are
// the server's.
enum eWvDataType : unsigned char {
  eWvDataTypeForm = 8,
  eWvDataTypeMap = 19,
  eWvDataTypeFormGet = 20,
  eWvDataTypeFormMultipart = 21,
};

enum eWvUrlScheme : unsigned char {
  eWvUrlScheme_Http = 0,
  eWvUrlScheme_Https = 1,
};

struct TagValues {
  std::string nameToken;                   // NAME
  std::string valueToken;                  // VALUE
  std::string sizeToken = "20";            // SIZE outside the select tags
  std::string size_ListLengthToken = "1";  // SIZE of the select tags
  std::string wvSizeToken;                 // WVSIZE
  std::string wvItemNumberToken;           // ITEMNUMBER
  std::string wvIdentifierToken;           // ID, IDENTIFIER
  std::string wvGetPtrToken;               // GETPTR
  std::string wvSetPtrToken;               // SETPTR
  std::string wvResetPtrToken;             // RESETPTR
  std::string wvObjectPtrToken;            // OBJECTPTR
  std::string wvJavaScriptPtrToken;        // JAVASCRIPTPTR
  std::string wvGroupPtrToken;             // GROUPPTR
  std::string wvMaxItemsToken = "1";       // MAXITEMS
  eVarWvType getType = eVarWvType_Direct;  // GETTYPE
  eVarWvType setType = eVarWvType_Direct;  // SETTYPE
  eWvTextType wvTextType = eWvTextType_ASCII;
  bool wvIndependentFlag = false;  // INDEPENDENT: the item takes no place in any list
};

}  // namespace tagsmith
