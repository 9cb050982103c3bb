/*
 * Holds the vocabulary of the page language as constant tables, with the searches over them. A tag
 * name found by FindTagParseInfo in the table of a parse mode gives a handler, a keyword list, an
 * item type and flags; a keyword found in that list tells which member of TagValues its value goes
 * to and in what form. Enumerated keywords lead one step further, to an EnumItem with the allowed
 * words and a pair of functions that read and write the member. The tables are only read, and a
 * null name ends each list, so no search depends on an earlier call.
 */
#include "tags/vocabulary.h"

#include <cstring>
#include <type_traits>

#include "common/text.h"
#include "model/page.h"
#include "tags/handlers.h"

namespace tagsmith {

namespace {

// An enumerated keyword's one-byte keyword value, read and written as a code.
template <auto Member>
unsigned char LoadCode(const TagValues& tag) {
  // The cast keeps only the low eight bits, so a code held in such a member has to fit in 0 to
  // 255; the largest access code, 128, does.
  return static_cast<unsigned char>(tag.*Member);
}
// The counterpart of LoadCode. The signatures of both do not depend on the member's type, which
// lets one EnumItem hold them as plain function pointers and lets a caller set a method, a text
// type or an access without knowing the enumeration behind it.
template <auto Member>
void StoreCode(TagValues& tag, unsigned char theCode) {
  using Value = std::remove_cvref_t<decltype(tag.*Member)>;
  // tag.*Member is an lvalue, so decltype gives a reference type; for an enumeration the cast
  // would not compile without remove_cvref_t. Nothing is checked here: a byte that stands in no
  // value table is stored as it is.
  tag.*Member = static_cast<Value>(theCode);
}
// The member is a template argument because each member needs its own pair of functions; a plain
// function pointer could not carry a member chosen at run time. A new enumerated keyword needs a
// value table, one call of this function and its entries in the keyword lists.
template <auto Member>
constexpr EnumItem MakeEnumItem(eEnumType theEnumType, const EnumInfoItem* theValues) {
  return {theEnumType, theValues, &LoadCode<Member>, &StoreCode<Member>};
}

// Several spellings lead to one code: ASCII_FIXED and ASCIIFIXED, for example, or HEXSEP and
// HEXCOLONFORM. The code also decides more than the display: for tags whose static value goes by
// the text type, StaticValueTypeOf takes the C type and range from it. SIGNED8 then limits the
// value to -128 to 127 and UNSIGNED16 to 0 to 65535, while ASCII or HEX have no case there and
// leave the value as text.
constexpr EnumInfoItem kWvTextTypeValues[] = {
    {"ASCII", eWvTextType_ASCII},
    {"ASCII_EXTENDED", eWvTextType_ASCII_Extended},
    {"ASCIIEXTENDED", eWvTextType_ASCII_Extended},
    {"ASCII_FIXED", eWvTextType_ASCII_Fixed},
    {"ASCIIFIXED", eWvTextType_ASCII_Fixed},
    {"HEX", eWvTextType_Hex},
    {"HEXSEP", eWvTextType_HexColonForm},
    {"HEXCOLONFORM", eWvTextType_HexColonForm},
    {"DOTFORM", eWvTextType_DotForm},
    {"SIGNED8", eWvTextType_Signed8},
    {"SIGNED16", eWvTextType_Signed16},
    {"SIGNED32", eWvTextType_Signed32},
    {"SIGNED64", eWvTextType_Signed64},
    {"UNSIGNED64", eWvTextType_Unsigned64},
    {"UNSIGNED8", eWvTextType_Unsigned8},
    {"UNSIGNED16", eWvTextType_Unsigned16},
    {"UNSIGNED32", eWvTextType_Unsigned32},
    {nullptr, 0},
};

// The word chosen decides how CheckValue in tag_checks.cpp reads GETPTR. SNMP makes it a dotted
// object identifier, STATIC an initial value, and CUSTOM leaves its form unchecked because it is
// not written; COMPLEX, DIRECT and FUNCTION make it a name that the page declares. CUSTOM is also
// refused when the setting ExplicitVoidPointers is empty.
constexpr EnumInfoItem kGetTypeValues[] = {
    {"COMPLEX", eVarWvType_Complex},
    {"DIRECT", eVarWvType_Direct},
    {"FUNCTION", eVarWvType_Function},
    {"SNMP", eVarWvType_Snmp},
    {"CUSTOM", eVarWvType_Custom},
    {"STATIC", eVarWvType_Static},
    {nullptr, 0},
};
// The words of kGetTypeValues with NULL added. Under NULL the pointer is not written, so
// CheckValue does not look at the form of GETPTR. The tables are separate, so a word meant for
// both kinds of tag has to be entered in both.
constexpr EnumInfoItem kGetNullTypeValues[] = {
    {"COMPLEX", eVarWvType_Complex},   {"DIRECT", eVarWvType_Direct},
    {"FUNCTION", eVarWvType_Function}, {"SNMP", eVarWvType_Snmp},
    {"CUSTOM", eVarWvType_Custom},     {"STATIC", eVarWvType_Static},
    {"NULL", eVarWvType_Null},         {nullptr, 0},
};
// Has neither STATIC nor NULL, so SETTYPE cannot select them. For SETPTR that leaves an object
// identifier under SNMP, an unwritten value under CUSTOM and a declared name under the other three
// words.
constexpr EnumInfoItem kSetTypeValues[] = {
    {"COMPLEX", eVarWvType_Complex},   {"DIRECT", eVarWvType_Direct},
    {"FUNCTION", eVarWvType_Function}, {"SNMP", eVarWvType_Snmp},
    {"CUSTOM", eVarWvType_Custom},     {nullptr, 0},
};

// For OBJECTTYPE of the page header. STATIC here is an object type and has nothing to do with the
// STATIC of GETTYPE, whose code comes from another enumeration.
constexpr EnumInfoItem kWvObjectTypeValues[] = {
    {"STATIC", eWvObjectTypeStatic},
    {"DYNAMIC", eWvObjectTypeDynamic},
    {nullptr, 0},
};

// Each realm has one bit of the byte: REALMn is 1 shifted left by n - 1, so REALM4 is 8 and REALM8
// is 128, and together the eight fill the byte at 255. A ninth would not fit the one-byte code.
// UNPROTECTED has the value 0 like the closing entry, so the end of the table shows only in the
// null name.
constexpr EnumInfoItem kWvAccessValues[] = {
    {"UNPROTECTED", 0}, {"REALM1", 1},  {"REALM2", 2},  {"REALM3", 4},   {"REALM4", 8},
    {"REALM5", 16},     {"REALM6", 32}, {"REALM7", 64}, {"REALM8", 128}, {nullptr, 0},
};

constexpr EnumInfoItem kWvUrlSchemeValues[] = {
    {"HTTP", eWvUrlScheme_Http},
    {"HTTPS", eWvUrlScheme_Https},
    {nullptr, 0},
};

// The words are those of the HTML TYPE attribute, but the codes are item types, so code can
// compare tag.type with item types directly. StaticValueTypeOf does so for input tags: CHECKBOX
// gives a Boolean, RADIO a wvOneOfSeveral, and the others go by the text type. Input types that
// are not listed, such as DATE or EMAIL, have no code.
constexpr EnumInfoItem kTypeValues[] = {
    {"CHECKBOX", eWvItemType_FormCheckbox},
    {"FILE", eWvItemType_FormFile},
    {"HIDDEN", eWvItemType_FormHiddenText},
    {"IMAGE", eWvItemType_FormImage},
    {"PASSWORD", eWvItemType_FormPasswordText},
    {"RADIO", eWvItemType_FormRadioButton},
    {"RESET", eWvItemType_FormReset},
    {"SUBMIT", eWvItemType_FormSubmit},
    {"TEXT", eWvItemType_FormAsciiText},
    {"BUTTON", eWvItemType_FormButton},
    {nullptr, 0},
};

constexpr EnumInfoItem kMethodValues[] = {
    {"GET", eWvMethod_Get},
    {"POST", eWvMethod_Post},
    {nullptr, 0},
};

// Each word is a whole media type with its slash and hyphens. The third form encoding of HTML,
// text/plain, is not in the table and so has no code.
constexpr EnumInfoItem kEnctypeValues[] = {
    {"APPLICATION/X-WWW-FORM-URLENCODED", eWvDataTypeForm},
    {"MULTIPART/FORM-DATA", eWvDataTypeFormMultipart},
    {nullptr, 0},
};

// Serves ITEMTYPE on the tags that refer to an item defined elsewhere, where the tag's own name
// does not tell the kind of the item. DZT is a short spelling of DATAZEROTERMINATED with the same
// code. The codes pass through LoadCode and StoreCode, so an item type has to fit in one byte.
constexpr EnumInfoItem kWvItemTypeValues[] = {
    {"BUFFERDISPLAY", eWvItemType_BufferDisplay},
    {"DATALENGTHENCODED", eWvItemType_DataLengthEncoded},
    {"DATAZEROTERMINATED", eWvItemType_DataZeroTerminated},
    {"DISPLAYTEXT", eWvItemType_DisplayText},
    {"DYNAMICDISPLAY", eWvItemType_DynamicDisplay},
    {"EXTENDEDASCII", eWvItemType_ExtendedAscii},
    {"FILE", eWvItemType_File},
    {"FORMASCIITEXT", eWvItemType_FormAsciiText},
    {"FORMBUTTON", eWvItemType_FormButton},
    {"FORMCHECKBOX", eWvItemType_FormCheckbox},
    {"FORMCHECKBOXDYN", eWvItemType_FormCheckboxDyn},
    {"FORMFILE", eWvItemType_FormFile},
    {"FORMFIXEDMULTIDYN", eWvItemType_FormFixedMultiDyn},
    {"FORMFIXEDMULTISELECT", eWvItemType_FormFixedMultiSelect},
    {"FORMFIXEDSINGLEDYN", eWvItemType_FormFixedSingleDyn},
    {"FORMFIXEDSINGLESELECT", eWvItemType_FormFixedSingleSelect},
    {"FORMHEADER", eWvItemType_FormHeader},
    {"FORMHIDDENDYN", eWvItemType_FormHiddenDyn},
    {"FORMHIDDENTEXT", eWvItemType_FormHiddenText},
    {"FORMIMAGE", eWvItemType_FormImage},
    {"FORMIMAGEMAP", eWvItemType_FormImageMap},
    {"FORMNAMEDSUBMIT", eWvItemType_FormNamedSubmit},
    {"FORMPASSWORDDYN", eWvItemType_FormPasswordDyn},
    {"FORMPASSWORDTEXT", eWvItemType_FormPasswordText},
    {"FORMRADIOBUTTON", eWvItemType_FormRadioButton},
    {"FORMRADIOBUTTONDYN", eWvItemType_FormRadioButtonDyn},
    {"FORMRADIOGROUPDYN", eWvItemType_FormRadioGroupDyn},
    {"FORMRESET", eWvItemType_FormReset},
    {"FORMSUBMIT", eWvItemType_FormSubmit},
    {"FORMTEXTAREA", eWvItemType_FormTextArea},
    {"FORMTEXTAREABUF", eWvItemType_FormTextAreaBuf},
    {"FORMTEXTDYN", eWvItemType_FormTextDyn},
    {"FORMVARVALUEMULTIDYN", eWvItemType_FormVarValueMultiDyn},
    {"FORMVARVALUEMULTISELECT", eWvItemType_FormVarValueMultiSelect},
    {"FORMVARVALUESINGLEDYN", eWvItemType_FormVarValueSingleDyn},
    {"FORMVARVALUESINGLESELECT", eWvItemType_FormVarValueSingleSelect},
    {"FORMVARIABLEMULTIDYN", eWvItemType_FormVariableMultiDyn},
    {"FORMVARIABLEMULTISELECT", eWvItemType_FormVariableMultiSelect},
    {"FORMVARIABLESINGLEDYN", eWvItemType_FormVariableSingleDyn},
    {"FORMVARIABLESINGLESELECT", eWvItemType_FormVariableSingleSelect},
    {"FULLURL", eWvItemType_FullUrl},
    {"HOSTNAME", eWvItemType_HostName},
    {"HTMLREFERER", eWvItemType_HtmlReferer},
    {"IMAGESOURCE", eWvItemType_ImageSource},
    {"INDEXDISPLAY_0", eWvItemType_IndexDisplay_0},
    {"INDEXDISPLAY_1", eWvItemType_IndexDisplay_1},
    {"INDEXDISPLAY_2", eWvItemType_IndexDisplay_2},
    {"INDEXDISPLAY_3", eWvItemType_IndexDisplay_3},
    {"INDEXDISPLAY_4", eWvItemType_IndexDisplay_4},
    {"INDEXDISPLAY_5", eWvItemType_IndexDisplay_5},
    {"ITEMGROUP", eWvItemType_ItemGroup},
    {"NAMEDDISPLAYTEXT", eWvItemType_NamedDisplayText},
    {"NAMEDINDIRECT", eWvItemType_NamedIndirect},
    {"QUERYDISPLAY", eWvItemType_QueryDisplay},
    {"REPEATGROUP", eWvItemType_RepeatGroup},
    {"REPEATGROUPDYNAMIC", eWvItemType_RepeatGroupDynamic},
    {"REPEATGROUPWHILE", eWvItemType_RepeatGroupWhile},
    {"SLAVEIDENTITY", eWvItemType_SlaveIdentity},
    {"SNMPDISPLAY", eWvItemType_SnmpDisplay},
    {"URLSTATE", eWvItemType_UrlState},
    {"DZT", eWvItemType_DataZeroTerminated},
    {nullptr, 0},
};

}  // namespace

// The keyword lists below hold only the addresses of these items. The address of an object with
// static storage is a constant expression, which is what lets the lists be constexpr; the items
// still have to be declared before the lists that name them.
const EnumItem gWvTextEnumItem =
    MakeEnumItem<&TagValues::wvTextType>(eEnumType_WvTextType, kWvTextTypeValues);
// Three items carry eEnumType_WvVariableType, so that code alone does not tell them apart; their
// word tables and members do. This one is for tags whose GETTYPE does not accept NULL.
const EnumItem gGetTypeEnumItem =
    MakeEnumItem<&TagValues::getType>(eEnumType_WvVariableType, kGetTypeValues);
// Writes the same member as gGetTypeEnumItem, so code that reads tag.getType need not know which
// of the two a tag used. WvFormInput and WvFormTextAreaBuf use this one.
const EnumItem gGetNullTypeEnumItem =
    MakeEnumItem<&TagValues::getType>(eEnumType_WvVariableType, kGetNullTypeValues);
// Fills setType and not getType, so one tag can read and write by different accesses, as with
// GETTYPE=DIRECT and SETTYPE=FUNCTION.
const EnumItem gSetTypeEnumItem =
    MakeEnumItem<&TagValues::setType>(eEnumType_WvVariableType, kSetTypeValues);
const EnumItem gWvObjectEnumItem =
    MakeEnumItem<&TagValues::wvObjectType>(eEnumType_WvObjectType, kWvObjectTypeValues);
// The page header and the form header share this item, so a realm is the same bit in both.
const EnumItem gWvAccessEnumItem =
    MakeEnumItem<&TagValues::wvAccess>(eEnumType_WvAccessType, kWvAccessValues);
const EnumItem gWvUrlSchemeEnumItem =
    MakeEnumItem<&TagValues::wvUrlScheme>(eEnumType_WvUrlScheme, kWvUrlSchemeValues);
const EnumItem gTypeEnumItem = MakeEnumItem<&TagValues::type>(eEnumType_HtmlInputType, kTypeValues);
const EnumItem gMethodEnumItem =
    MakeEnumItem<&TagValues::method>(eEnumType_WvMethod, kMethodValues);
const EnumItem gEnctypeEnumItem =
    MakeEnumItem<&TagValues::enctype>(eEnumType_WvEnctype, kEnctypeValues);
// Holds item types like gTypeEnumItem, but in another member: ITEMTYPE=FORMCHECKBOX fills
// wvItemType and TYPE=CHECKBOX fills type, both with eWvItemType_FormCheckbox.
const EnumItem gWvItemTypeEnumItem =
    MakeEnumItem<&TagValues::wvItemType>(eEnumType_WvItemType, kWvItemTypeValues);

// This keyword and the next three stand in no tag's keyword list. FindKeywordInfo therefore
// returns null for them when it is given a tag's own list, and code that accepts them has to
// compare with these objects itself. In the initializer the third place is the string member, null
// for a flag, and the fourth is the flag member.
const KeywordInfo gNoSampleKeywordInfo = {"NOSAMPLE", eKeywordType_Flag, nullptr,
                                          &TagValues::wvNoSampleFlag};
// A KeywordInfo holds one spelling, so the WV form needs an object of its own; both lead to
// wvNoSampleFlag.
const KeywordInfo gWvNoSampleKeywordInfo = {"WVNOSAMPLE", eKeywordType_Flag, nullptr,
                                            &TagValues::wvNoSampleFlag};
const KeywordInfo gIndependentKeywordInfo = {"INDEPENDENT", eKeywordType_Flag, nullptr,
                                             &TagValues::wvIndependentFlag};
const KeywordInfo gWvIndependentKeywordInfo = {"WVINDEPENDENT", eKeywordType_Flag, nullptr,
                                               &TagValues::wvIndependentFlag};

namespace {

// The keywords of each comment tag; K and WVK fill the same keyword value.
constexpr KeywordInfo gWvBufferDisplayKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {nullptr, eKeywordType_EndOfTag},
};
// Shared by WVDATAZEROTERMINATED and WVDZT in both tables that hold them. The four spellings of
// the identifier fill one member, and CheckTagValues checks such a member once, under the keyword
// listed first: a bad WVIDENTIFIER is reported as ID. The order of the entries thus decides the
// name in messages. PARSE is a number by its type but has no entry in kValueRules, so no range is
// applied to it there.
constexpr KeywordInfo gStaticTextKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"PARSE", eKeywordType_Number, &TagValues::wvParseLevelToken},
    {"WVPARSE", eKeywordType_Number, &TagValues::wvParseLevelToken},
    {"TRIMLEADING", eKeywordType_Flag, nullptr, &TagValues::wvTrimLeadingFlag},
    {"WVTRIMLEADING", eKeywordType_Flag, nullptr, &TagValues::wvTrimLeadingFlag},
    {"TRIMTRAILING", eKeywordType_Flag, nullptr, &TagValues::wvTrimTrailingFlag},
    {"WVTRIMTRAILING", eKeywordType_Flag, nullptr, &TagValues::wvTrimTrailingFlag},
    {nullptr, eKeywordType_EndOfTag},
};
// SIZE and WVSIZE fill two members here, sizeToken and wvSizeToken, each checked by itself against
// 0 to 65535. GETTYPE and TEXTTYPE work together: with GETTYPE=STATIC, TEXTTYPE=SIGNED8 and
// GETPTR=200, StaticValueTypeOf gives the range -128 to 127 and the 200 is refused.
constexpr KeywordInfo gWvDisplayTextKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"GETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"WVGETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"SIZE", eKeywordType_Number, &TagValues::sizeToken},
    {"WVSIZE", eKeywordType_Number, &TagValues::wvSizeToken},
    {"TEXTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvTextEnumItem},
    {"WVTEXTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvTextEnumItem},
    {nullptr, eKeywordType_EndOfTag},
};
// A static value of this tag is an Unsigned8 of 0 to 255, because StaticValueTypeOf tests the
// handler before the text type. ITEMCOUNT has the same range. GROUPPTR refers to something defined
// elsewhere, so it may be one of the page's own Pg names, which a declared GETPTR name may not.
constexpr KeywordInfo gWvDynamicDisplayKeywords[] = {
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"GETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"WVGETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"GROUPPTR", eKeywordType_String, &TagValues::wvGroupPtrToken},
    {"WVGROUPPTR", eKeywordType_String, &TagValues::wvGroupPtrToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"ITEMCOUNT", eKeywordType_Number, &TagValues::wvItemCountToken},
    {"WVITEMCOUNT", eKeywordType_Number, &TagValues::wvItemCountToken},
    {nullptr, eKeywordType_EndOfTag},
};
// Only the closing entry, as the tag has no keywords in its list. The list still has to exist:
// FindKeywordInfo and CheckTagValues read the first entry without testing the list pointer, and
// here that entry stops them at once.
constexpr KeywordInfo gWvEndKeywords[] = {
    {nullptr, eKeywordType_EndOfTag},
};
constexpr KeywordInfo gWvEndFormKeywords[] = {
    {nullptr, eKeywordType_EndOfTag},
};
// FILENAME has no value rule, so CheckTagValues refuses it only for a zero byte. ID is a name that
// the tag defines and has to be new on the page.
constexpr KeywordInfo gWvFileKeywords[] = {
    {"FILENAME", eKeywordType_String, &TagValues::wvFileNameToken},
    {"WVFILENAME", eKeywordType_String, &TagValues::wvFileNameToken},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {nullptr, eKeywordType_EndOfTag},
};
// Without GETTYPE and SETTYPE the tag cannot choose an access type. The same holds for the other
// lists whose names end in DynKeywords, except gWvFormRadioGroupDynKeywords. RESETPTR is checked
// as a name the page declares and so may not be one of its own Pg names.
constexpr KeywordInfo gWvFormCheckboxDynKeywords[] = {
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"JAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"WVJAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"RESETPTR", eKeywordType_String, &TagValues::wvResetPtrToken},
    {"WVRESETPTR", eKeywordType_String, &TagValues::wvResetPtrToken},
    {"SETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"WVSETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {nullptr, eKeywordType_EndOfTag},
};
// There are no identifier keywords, so this tag cannot give the form an ID. FUNCTIONPTR is a name
// the page declares and may not be one of its own Pg names, whereas NEXTPAGE and JAVASCRIPTPTR
// refer to things defined elsewhere and may. ACTION is text without a value rule. The HTML form
// tag runs the same handler with three of these keywords: ACTION, ENCTYPE and METHOD.
constexpr KeywordInfo gWvFormHeaderKeywords[] = {
    {"ACCESS", eKeywordType_Enum, nullptr, nullptr, &gWvAccessEnumItem},
    {"WVACCESS", eKeywordType_Enum, nullptr, nullptr, &gWvAccessEnumItem},
    {"ACTION", eKeywordType_String, &TagValues::actionToken},
    {"DIRECT", eKeywordType_Flag, nullptr, &TagValues::wvDirectFlag},
    {"WVDIRECT", eKeywordType_Flag, nullptr, &TagValues::wvDirectFlag},
    {"ENCTYPE", eKeywordType_Enum, nullptr, nullptr, &gEnctypeEnumItem},
    {"FUNCTIONPTR", eKeywordType_String, &TagValues::wvFunctionPtrToken},
    {"WVFUNCTIONPTR", eKeywordType_String, &TagValues::wvFunctionPtrToken},
    {"JAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"WVJAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"METHOD", eKeywordType_Enum, nullptr, nullptr, &gMethodEnumItem},
    {"NEXTPAGE", eKeywordType_String, &TagValues::wvNextPagePtrToken},
    {"WVNEXTPAGE", eKeywordType_String, &TagValues::wvNextPagePtrToken},
    {nullptr, eKeywordType_EndOfTag},
};
// SETPTR and SETTYPE stand without GETPTR and GETTYPE, so the tag can name where a value goes but
// not where one is read. DEFAULTPAGE must be a C name if given; URL and IMGKEYWORDS are text
// without a value rule. The areas of the map are tags of their own, found in
// gFormImageMapTagParseInfos.
constexpr KeywordInfo gWvFormImageMapKeywords[] = {
    {"DEFAULTPAGE", eKeywordType_String, &TagValues::wvDefaultPageToken},
    {"WVDEFAULTPAGE", eKeywordType_String, &TagValues::wvDefaultPageToken},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IMGKEYWORDS", eKeywordType_String, &TagValues::wvImgKeywordsToken},
    {"WVIMGKEYWORDS", eKeywordType_String, &TagValues::wvImgKeywordsToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"SETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"WVSETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"SETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {"WVSETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {"URL", eKeywordType_String, &TagValues::wvUrlToken},
    {"WVURL", eKeywordType_String, &TagValues::wvUrlToken},
    {nullptr, eKeywordType_EndOfTag},
};
// One list serves all the kinds of input, and TYPE picks the kind. It also decides what a static
// value is: with GETTYPE=STATIC, TYPE=RADIO and GETPTR=256 the tag is refused, since the choice is
// held in one byte and 255 is the highest value. SIZE fills sizeToken here, while the select lists
// fill size_ListLengthToken.
constexpr KeywordInfo gWvFormInputKeywords[] = {
    {"MAXLENGTH", eKeywordType_Number, &TagValues::maxLengthToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"DYNAMIC", eKeywordType_Flag, nullptr, &TagValues::wvDynamicFlag},
    {"WVDYNAMIC", eKeywordType_Flag, nullptr, &TagValues::wvDynamicFlag},
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"GETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetNullTypeEnumItem},
    {"WVGETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetNullTypeEnumItem},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"ITEMNUMBER", eKeywordType_Number, &TagValues::wvItemNumberToken},
    {"WVITEMNUMBER", eKeywordType_Number, &TagValues::wvItemNumberToken},
    {"JAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"WVJAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"RESETPTR", eKeywordType_String, &TagValues::wvResetPtrToken},
    {"WVRESETPTR", eKeywordType_String, &TagValues::wvResetPtrToken},
    {"SETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"WVSETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"SETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {"WVSETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {"SIZE", eKeywordType_Number, &TagValues::sizeToken},
    {"TEXTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvTextEnumItem},
    {"WVTEXTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvTextEnumItem},
    {"TYPE", eKeywordType_Enum, nullptr, nullptr, &gTypeEnumItem},
    {"VALUE", eKeywordType_String, &TagValues::valueToken},
    {nullptr, eKeywordType_EndOfTag},
};
// The identifier names an item defined elsewhere: ProcessWvFormItem is one of the handlers in
// RefersByIdentifier, so ID is not entered among the page's names and may occur in several such
// tags.
constexpr KeywordInfo gWvFormItemKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"ITEMTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvItemTypeEnumItem},
    {"WVITEMTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvItemTypeEnumItem},
    {nullptr, eKeywordType_EndOfTag},
};
// The list itself has no GETPTR or SETPTR; the options bring their own through
// gWvMultiSelectOptionKeywords, because the options of a multiple selection are on or off one by
// one. RESETPTR, in contrast, is given once for the whole list.
constexpr KeywordInfo gWvFormMultiSelectKeywords[] = {
    {"DYNAMIC", eKeywordType_Flag, nullptr, &TagValues::wvDynamicFlag},
    {"WVDYNAMIC", eKeywordType_Flag, nullptr, &TagValues::wvDynamicFlag},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"JAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"WVJAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"RESETPTR", eKeywordType_String, &TagValues::wvResetPtrToken},
    {"WVRESETPTR", eKeywordType_String, &TagValues::wvResetPtrToken},
    {"SIZE", eKeywordType_Number, &TagValues::size_ListLengthToken},
    {nullptr, eKeywordType_EndOfTag},
};
// The keywords of gWvFormMultiSelectKeywords without DYNAMIC. A keyword meant for both tags has to
// be added to both lists.
constexpr KeywordInfo gWvFormMultiSelectDynKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"JAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"WVJAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"RESETPTR", eKeywordType_String, &TagValues::wvResetPtrToken},
    {"WVRESETPTR", eKeywordType_String, &TagValues::wvResetPtrToken},
    {"SIZE", eKeywordType_Number, &TagValues::size_ListLengthToken},
    {nullptr, eKeywordType_EndOfTag},
};
// The two accesses are checked independently. SETTYPE=SNMP with SETPTR=1.3.6 passes as an object
// identifier of three numbers, while GETPTR of the same tag must still be a C name under
// GETTYPE=DIRECT.
constexpr KeywordInfo gWvFormNamedSubmitKeywords[] = {
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"GETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"WVGETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"JAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"WVJAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"MAXLENGTH", eKeywordType_Number, &TagValues::maxLengthToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"SETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"WVSETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"SETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {"WVSETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {nullptr, eKeywordType_EndOfTag},
};
// ITEMNUMBER is 0 to 65535 or, where the settings allow it, a macro name. A leading zero as in 010
// is refused, because C would read the digits as octal. VALUE has no such rule and stays text,
// even if it consists of digits.
constexpr KeywordInfo gWvFormRadioButtonDynKeywords[] = {
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"ITEMNUMBER", eKeywordType_Number, &TagValues::wvItemNumberToken},
    {"WVITEMNUMBER", eKeywordType_Number, &TagValues::wvItemNumberToken},
    {"JAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"WVJAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"SETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"WVSETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"VALUE", eKeywordType_String, &TagValues::valueToken},
    {nullptr, eKeywordType_EndOfTag},
};
// Unlike the other Dyn lists this one accepts GETTYPE and SETTYPE. A static value becomes a
// wvOneOfSeveral of 0 to 255, the same as for WvRadioButtonGroup, whose list has the same names.
constexpr KeywordInfo gWvFormRadioGroupDynKeywords[] = {
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"GETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"WVGETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"SETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"WVSETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"SETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {"WVSETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {nullptr, eKeywordType_EndOfTag},
};
// A single choice is one value for the whole list, so GETPTR and SETPTR stand here and not in the
// option list, the reverse of the multi select. A static value is a wvOneOfSeveral of 0 to 255.
// RESETPTR is not accepted by this tag.
constexpr KeywordInfo gWvFormSingleSelectKeywords[] = {
    {"DYNAMIC", eKeywordType_Flag, nullptr, &TagValues::wvDynamicFlag},
    {"WVDYNAMIC", eKeywordType_Flag, nullptr, &TagValues::wvDynamicFlag},
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"GETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"WVGETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"JAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"WVJAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"SETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"WVSETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"SETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {"WVSETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {"SIZE", eKeywordType_Number, &TagValues::size_ListLengthToken},
    {nullptr, eKeywordType_EndOfTag},
};
// Keeps GETPTR and SETPTR of gWvFormSingleSelectKeywords but drops DYNAMIC, GETTYPE and SETTYPE,
// so the tag names its accesses without choosing their type.
constexpr KeywordInfo gWvFormSingleSelectDynKeywords[] = {
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"JAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"WVJAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"SETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"WVSETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"SIZE", eKeywordType_Number, &TagValues::size_ListLengthToken},
    {nullptr, eKeywordType_EndOfTag},
};
// STATIC is among the words of GETTYPE but is refused afterwards: StaticValueTypeOf clears
// fAllowedFlag for this handler, as a text area reads through a pointer, and CheckStaticValue then
// stops the tag even when GETPTR is empty. SETPTR is accepted only by the Buf form of the tag.
constexpr KeywordInfo gWvFormTextAreaKeywords[] = {
    {"COLS", eKeywordType_Number, &TagValues::colsToken},
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"GETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"WVGETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"JAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"WVJAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"ROWS", eKeywordType_Number, &TagValues::rowsToken},
    {nullptr, eKeywordType_EndOfTag},
};
// Adds SETPTR and SETTYPE to the keywords of the plain text area and also takes GETTYPE=NULL,
// under which GETPTR is not written. STATIC is refused here too, by the same test in
// StaticValueTypeOf.
constexpr KeywordInfo gWvFormTextAreaBufKeywords[] = {
    {"COLS", eKeywordType_Number, &TagValues::colsToken},
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"GETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetNullTypeEnumItem},
    {"WVGETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetNullTypeEnumItem},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"JAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"WVJAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"ROWS", eKeywordType_Number, &TagValues::rowsToken},
    {"SETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"WVSETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"SETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {"WVSETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {nullptr, eKeywordType_EndOfTag},
};
// TYPE uses the word table of WvFormInput, so a word added to kTypeValues is accepted here as
// well. SIZE and MAXLENGTH are each checked against 0 to 65535 but not against each other.
constexpr KeywordInfo gWvFormTextDynKeywords[] = {
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"JAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"WVJAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"MAXLENGTH", eKeywordType_Number, &TagValues::maxLengthToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"SETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"WVSETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"SIZE", eKeywordType_Number, &TagValues::sizeToken},
    {"TEXTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvTextEnumItem},
    {"WVTEXTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvTextEnumItem},
    {"TYPE", eKeywordType_Enum, nullptr, nullptr, &gTypeEnumItem},
    {nullptr, eKeywordType_EndOfTag},
};
// MAXITEMS is limited to 1 to 255, because the options are counted in one byte. CheckValue sees
// this from the item type: the entries of this tag have eWvItemType_LastItemInList, which is no
// repeat group. MAXITEMS=300 is thus refused here and accepted for a dynamic repeat group.
// GETTYPE=STATIC is refused whatever GETPTR holds, since the list reads through a pointer.
// MULTIPLE chooses the kind of list, for which the fixed lists have separate tags.
constexpr KeywordInfo gWvFormVariableSelectKeywords[] = {
    {"DYNAMIC", eKeywordType_Flag, nullptr, &TagValues::wvDynamicFlag},
    {"WVDYNAMIC", eKeywordType_Flag, nullptr, &TagValues::wvDynamicFlag},
    {"FIELDWIDTH", eKeywordType_Number, &TagValues::wvFieldWidthToken},
    {"WVFIELDWIDTH", eKeywordType_Number, &TagValues::wvFieldWidthToken},
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"GETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"WVGETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"JAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"WVJAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"MULTIPLE", eKeywordType_Flag, nullptr, &TagValues::multipleFlag},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"RESETPTR", eKeywordType_String, &TagValues::wvResetPtrToken},
    {"WVRESETPTR", eKeywordType_String, &TagValues::wvResetPtrToken},
    {"SETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"WVSETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"SETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {"WVSETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {"SIZE", eKeywordType_Number, &TagValues::size_ListLengthToken},
    {"TEXTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvTextEnumItem},
    {"WVTEXTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvTextEnumItem},
    {"MAXITEMS", eKeywordType_Number, &TagValues::wvMaxItemsToken},
    {"WVMAXITEMS", eKeywordType_Number, &TagValues::wvMaxItemsToken},
    {nullptr, eKeywordType_EndOfTag},
};
// The keywords of gWvFormVariableSelectKeywords without DYNAMIC, GETTYPE, SETTYPE and MAXITEMS.
// Those that remain fill the same members and so get the same checks.
constexpr KeywordInfo gWvFormVariableSelectDynKeywords[] = {
    {"FIELDWIDTH", eKeywordType_Number, &TagValues::wvFieldWidthToken},
    {"WVFIELDWIDTH", eKeywordType_Number, &TagValues::wvFieldWidthToken},
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"JAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"WVJAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"MULTIPLE", eKeywordType_Flag, nullptr, &TagValues::multipleFlag},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"RESETPTR", eKeywordType_String, &TagValues::wvResetPtrToken},
    {"WVRESETPTR", eKeywordType_String, &TagValues::wvResetPtrToken},
    {"SETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"WVSETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"SIZE", eKeywordType_Number, &TagValues::size_ListLengthToken},
    {"TEXTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvTextEnumItem},
    {"WVTEXTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvTextEnumItem},
    {nullptr, eKeywordType_EndOfTag},
};
// The same names as gWvFormVariableSelectKeywords. GETTYPE stands before GETPTR here, which
// changes nothing: CheckTagValues runs once the tag is read, when getType has its final value.
// Order counts only between spellings of one member, where the first gives the name used in
// messages.
constexpr KeywordInfo gWvFormVarValueSelectKeywords[] = {
    {"DYNAMIC", eKeywordType_Flag, nullptr, &TagValues::wvDynamicFlag},
    {"WVDYNAMIC", eKeywordType_Flag, nullptr, &TagValues::wvDynamicFlag},
    {"FIELDWIDTH", eKeywordType_Number, &TagValues::wvFieldWidthToken},
    {"WVFIELDWIDTH", eKeywordType_Number, &TagValues::wvFieldWidthToken},
    {"GETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"WVGETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"JAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"WVJAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"MULTIPLE", eKeywordType_Flag, nullptr, &TagValues::multipleFlag},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"RESETPTR", eKeywordType_String, &TagValues::wvResetPtrToken},
    {"WVRESETPTR", eKeywordType_String, &TagValues::wvResetPtrToken},
    {"SETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"WVSETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"SETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {"WVSETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {"SIZE", eKeywordType_Number, &TagValues::size_ListLengthToken},
    {"TEXTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvTextEnumItem},
    {"WVTEXTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvTextEnumItem},
    {"MAXITEMS", eKeywordType_Number, &TagValues::wvMaxItemsToken},
    {"WVMAXITEMS", eKeywordType_Number, &TagValues::wvMaxItemsToken},
    {nullptr, eKeywordType_EndOfTag},
};
// Matches gWvFormVariableSelectDynKeywords name for name; what separates the two tags is the
// handler in their table entries.
constexpr KeywordInfo gWvFormVarValueSelectDynKeywords[] = {
    {"FIELDWIDTH", eKeywordType_Number, &TagValues::wvFieldWidthToken},
    {"WVFIELDWIDTH", eKeywordType_Number, &TagValues::wvFieldWidthToken},
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"JAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"WVJAVASCRIPTPTR", eKeywordType_String, &TagValues::wvJavaScriptPtrToken},
    {"MULTIPLE", eKeywordType_Flag, nullptr, &TagValues::multipleFlag},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"RESETPTR", eKeywordType_String, &TagValues::wvResetPtrToken},
    {"WVRESETPTR", eKeywordType_String, &TagValues::wvResetPtrToken},
    {"SETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"WVSETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"SIZE", eKeywordType_Number, &TagValues::size_ListLengthToken},
    {"TEXTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvTextEnumItem},
    {"WVTEXTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvTextEnumItem},
    {nullptr, eKeywordType_EndOfTag},
};
// OBJECTPTR refers to an object defined elsewhere and may be a Pg name of the page, while ID
// defines a name and may not repeat one. PORT=70000 is refused, as the field ends at 65535. An
// empty PORT counts as not given, unless the value starts out as a number before each tag.
constexpr KeywordInfo gWvFullUrlKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"OBJECTPTR", eKeywordType_String, &TagValues::wvObjectPtrToken},
    {"WVOBJECTPTR", eKeywordType_String, &TagValues::wvObjectPtrToken},
    {"PORT", eKeywordType_Number, &TagValues::wvPortToken},
    {"WVPORT", eKeywordType_Number, &TagValues::wvPortToken},
    {"TEXT", eKeywordType_String, &TagValues::wvTextToken},
    {"WVTEXT", eKeywordType_String, &TagValues::wvTextToken},
    {"URLSCHEME", eKeywordType_Enum, nullptr, nullptr, &gWvUrlSchemeEnumItem},
    {"WVURLSCHEME", eKeywordType_Enum, nullptr, nullptr, &gWvUrlSchemeEnumItem},
    {nullptr, eKeywordType_EndOfTag},
};
// TEXT has no value rule, so any text without a zero byte passes. The hidden text, host name,
// referer, index, query, slave identity and URL state tags accept the same names, but through
// lists of their own, so a keyword added to one list stays unknown to the others.
constexpr KeywordInfo gWvHdztKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"TEXT", eKeywordType_String, &TagValues::wvTextToken},
    {"WVTEXT", eKeywordType_String, &TagValues::wvTextToken},
    {nullptr, eKeywordType_EndOfTag},
};
// WvHdzt and this tag have separate lists and handlers, unlike WVDZT and WVDATAZEROTERMINATED,
// whose entries differ only in the name.
constexpr KeywordInfo gWvHiddenDataZeroTerminatedKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"TEXT", eKeywordType_String, &TagValues::wvTextToken},
    {"WVTEXT", eKeywordType_String, &TagValues::wvTextToken},
    {nullptr, eKeywordType_EndOfTag},
};
constexpr KeywordInfo gWvHostNameKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"TEXT", eKeywordType_String, &TagValues::wvTextToken},
    {"WVTEXT", eKeywordType_String, &TagValues::wvTextToken},
    {nullptr, eKeywordType_EndOfTag},
};
// REFERER has the spelling of the HTTP header, with a single r in the middle, and has to keep it
// for existing pages to match.
constexpr KeywordInfo gWvHtmlRefererKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"TEXT", eKeywordType_String, &TagValues::wvTextToken},
    {"WVTEXT", eKeywordType_String, &TagValues::wvTextToken},
    {nullptr, eKeywordType_EndOfTag},
};
// ID is a reference here, as ProcessWvImageSource is in RefersByIdentifier: it has to be a usable
// C name but need not be new. OBJECTPTR refers as well, so the tag defines no name through its
// keywords.
constexpr KeywordInfo gWvImageSourceKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"OBJECTPTR", eKeywordType_String, &TagValues::wvObjectPtrToken},
    {"WVOBJECTPTR", eKeywordType_String, &TagValues::wvObjectPtrToken},
    {nullptr, eKeywordType_EndOfTag},
};
// The digit is part of the tag's name, and no keyword chooses it: the tags 0 to 5 each have a list
// and a handler of their own. A further one would need both, with an entry in the normal table and
// in the variable-access table.
constexpr KeywordInfo gWvIndexDisplay_0Keywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"TEXT", eKeywordType_String, &TagValues::wvTextToken},
    {"WVTEXT", eKeywordType_String, &TagValues::wvTextToken},
    {nullptr, eKeywordType_EndOfTag},
};
constexpr KeywordInfo gWvIndexDisplay_1Keywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"TEXT", eKeywordType_String, &TagValues::wvTextToken},
    {"WVTEXT", eKeywordType_String, &TagValues::wvTextToken},
    {nullptr, eKeywordType_EndOfTag},
};
constexpr KeywordInfo gWvIndexDisplay_2Keywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"TEXT", eKeywordType_String, &TagValues::wvTextToken},
    {"WVTEXT", eKeywordType_String, &TagValues::wvTextToken},
    {nullptr, eKeywordType_EndOfTag},
};
constexpr KeywordInfo gWvIndexDisplay_3Keywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"TEXT", eKeywordType_String, &TagValues::wvTextToken},
    {"WVTEXT", eKeywordType_String, &TagValues::wvTextToken},
    {nullptr, eKeywordType_EndOfTag},
};
constexpr KeywordInfo gWvIndexDisplay_4Keywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"TEXT", eKeywordType_String, &TagValues::wvTextToken},
    {"WVTEXT", eKeywordType_String, &TagValues::wvTextToken},
    {nullptr, eKeywordType_EndOfTag},
};
constexpr KeywordInfo gWvIndexDisplay_5Keywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"TEXT", eKeywordType_String, &TagValues::wvTextToken},
    {"WVTEXT", eKeywordType_String, &TagValues::wvTextToken},
    {nullptr, eKeywordType_EndOfTag},
};
// ID defines a name here and may be given only once on a page. The GROUPPTR keyword of the repeat
// group and dynamic display tags refers instead, and may repeat a name.
constexpr KeywordInfo gWvItemGroupKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {nullptr, eKeywordType_EndOfTag},
};
// ID refers to an item defined elsewhere; EnterIdentifier returns for this handler before it
// touches the page's names.
constexpr KeywordInfo gWvLastItemInGroupKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {nullptr, eKeywordType_EndOfTag},
};
// NAME and WVNAME fill different members, nameToken and wvNameToken, as do SIZE and WVSIZE, so a
// tag can give both spellings without one value replacing the other. In the other pairs, such as
// GETPTR and WVGETPTR, both spellings share one member.
constexpr KeywordInfo gWvNamedDisplayTextKeywords[] = {
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"GETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"WVGETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"WVNAME", eKeywordType_String, &TagValues::wvNameToken},
    {"SIZE", eKeywordType_Number, &TagValues::sizeToken},
    {"WVSIZE", eKeywordType_Number, &TagValues::wvSizeToken},
    {"TEXTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvTextEnumItem},
    {"WVTEXTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvTextEnumItem},
    {nullptr, eKeywordType_EndOfTag},
};
// Two item types meet in this tag: its table entry has eWvItemType_NamedIndirect, while ITEMTYPE
// gives the type of the item that ID refers to. NAME is the one keyword that gWvUseIdKeywords does
// not have.
constexpr KeywordInfo gWvNamedIndirectKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"ITEMTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvItemTypeEnumItem},
    {"WVITEMTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvItemTypeEnumItem},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {nullptr, eKeywordType_EndOfTag},
};
// ID may be a Pg name of this very page, because it names the page's own object; CheckValue uses
// CheckName alone for it. The name is still entered and may not be defined again. INCLUDE is a
// list of headers in angle brackets or quotes, separated by blanks, tabs or commas, as in <a.h>,
// "b.h". REFRESHTIME goes up to 4294967295, and NEXTPAGE and REFRESHPAGE refer by C name, while
// URL is text.
constexpr KeywordInfo gWvPageHeaderKeywords[] = {
    {"ACCESS", eKeywordType_Enum, nullptr, nullptr, &gWvAccessEnumItem},
    {"WVACCESS", eKeywordType_Enum, nullptr, nullptr, &gWvAccessEnumItem},
    {"AGGREGATE", eKeywordType_Flag, nullptr, &TagValues::wvAggregateFlag},
    {"WVAGGREGATE", eKeywordType_Flag, nullptr, &TagValues::wvAggregateFlag},
    {"DEBUGFLOW", eKeywordType_Flag, nullptr, &TagValues::wvDebugFlowFlag},
    {"WVDEBUGFLOW", eKeywordType_Flag, nullptr, &TagValues::wvDebugFlowFlag},
    {"DISPOSITION", eKeywordType_Flag, nullptr, &TagValues::wvDispositionFlag},
    {"WVDISPOSITION", eKeywordType_Flag, nullptr, &TagValues::wvDispositionFlag},
    {"FUNCTIONPTR", eKeywordType_String, &TagValues::wvFunctionPtrToken},
    {"WVFUNCTIONPTR", eKeywordType_String, &TagValues::wvFunctionPtrToken},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"INCLUDE", eKeywordType_String, &TagValues::wvIncludeToken},
    {"WVINCLUDE", eKeywordType_String, &TagValues::wvIncludeToken},
    {"NEXTPAGE", eKeywordType_String, &TagValues::wvNextPagePtrToken},
    {"WVNEXTPAGE", eKeywordType_String, &TagValues::wvNextPagePtrToken},
    {"OBJECTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvObjectEnumItem},
    {"WVOBJECTTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvObjectEnumItem},
    {"REDIRECTPAGE", eKeywordType_Flag, nullptr, &TagValues::wvRedirectPageFlag},
    {"WVREDIRECTPAGE", eKeywordType_Flag, nullptr, &TagValues::wvRedirectPageFlag},
    {"REFRESHPAGE", eKeywordType_String, &TagValues::wvRefreshPageToken},
    {"WVREFRESHPAGE", eKeywordType_String, &TagValues::wvRefreshPageToken},
    {"REFRESHTIME", eKeywordType_Number, &TagValues::wvRefreshTimeToken},
    {"WVREFRESHTIME", eKeywordType_Number, &TagValues::wvRefreshTimeToken},
    {"SERVERPUSH", eKeywordType_Flag, nullptr, &TagValues::wvServerPushFlag},
    {"WVSERVERPUSH", eKeywordType_Flag, nullptr, &TagValues::wvServerPushFlag},
    {"SOFTPAGE", eKeywordType_Flag, nullptr, &TagValues::wvSoftPageFlag},
    {"WVSOFTPAGE", eKeywordType_Flag, nullptr, &TagValues::wvSoftPageFlag},
    {"STRUCTUREDACCESS", eKeywordType_Flag, nullptr, &TagValues::wvStructuredAccessFlag},
    {"WVSTRUCTUREDACCESS", eKeywordType_Flag, nullptr, &TagValues::wvStructuredAccessFlag},
    {"URL", eKeywordType_String, &TagValues::wvUrlToken},
    {"WVURL", eKeywordType_String, &TagValues::wvUrlToken},
    {nullptr, eKeywordType_EndOfTag},
};
constexpr KeywordInfo gWvRadioButtonGroupKeywords[] = {
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"GETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"WVGETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"SETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"WVSETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"SETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {"WVSETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {nullptr, eKeywordType_EndOfTag},
};
// START, LIMIT and INCREMENT have the range of a signed 16-bit field, -32768 to 32767, so values
// below zero are allowed. Each is checked alone: LIMIT=40000 is refused whatever START holds, but
// no check in CheckTagValues compares the three. MAXITEMS belongs to the other repeat groups.
constexpr KeywordInfo gWvRepeatGroupKeywords[] = {
    {"GROUPPTR", eKeywordType_String, &TagValues::wvGroupPtrToken},
    {"WVGROUPPTR", eKeywordType_String, &TagValues::wvGroupPtrToken},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"INCREMENT", eKeywordType_Number, &TagValues::wvIncrementToken},
    {"WVINCREMENT", eKeywordType_Number, &TagValues::wvIncrementToken},
    {"LIMIT", eKeywordType_Number, &TagValues::wvLimitToken},
    {"WVLIMIT", eKeywordType_Number, &TagValues::wvLimitToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"START", eKeywordType_Number, &TagValues::wvStartToken},
    {"WVSTART", eKeywordType_Number, &TagValues::wvStartToken},
    {nullptr, eKeywordType_EndOfTag},
};
// MAXITEMS may be 1 to 32767, because CheckValue recognises a repeat group by the item type of the
// table entry, not by the tag's name. FUNCTIONPTR is a name the page declares, GROUPPTR one
// defined elsewhere.
constexpr KeywordInfo gWvRepeatGroupDynamicKeywords[] = {
    {"FUNCTIONPTR", eKeywordType_String, &TagValues::wvFunctionPtrToken},
    {"WVFUNCTIONPTR", eKeywordType_String, &TagValues::wvFunctionPtrToken},
    {"GROUPPTR", eKeywordType_String, &TagValues::wvGroupPtrToken},
    {"WVGROUPPTR", eKeywordType_String, &TagValues::wvGroupPtrToken},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"MAXITEMS", eKeywordType_Number, &TagValues::wvMaxItemsToken},
    {"WVMAXITEMS", eKeywordType_Number, &TagValues::wvMaxItemsToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {nullptr, eKeywordType_EndOfTag},
};
// Has no FUNCTIONPTR, unlike the lists on either side of it. The table entries give this tag the
// item type RepeatGroupDynamic, and through that MAXITEMS gets the wide range up to 32767 and not
// the 255 of a variable list.
constexpr KeywordInfo gWvRepeatGroupStructuredKeywords[] = {
    {"GROUPPTR", eKeywordType_String, &TagValues::wvGroupPtrToken},
    {"WVGROUPPTR", eKeywordType_String, &TagValues::wvGroupPtrToken},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"MAXITEMS", eKeywordType_Number, &TagValues::wvMaxItemsToken},
    {"WVMAXITEMS", eKeywordType_Number, &TagValues::wvMaxItemsToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {nullptr, eKeywordType_EndOfTag},
};
// RepeatGroupWhile is the other item type that CheckValue counts as a repeat group. With a
// different type in the table entry, the limit of MAXITEMS would fall to 255 without any change in
// this list.
constexpr KeywordInfo gWvRepeatGroupWhileKeywords[] = {
    {"FUNCTIONPTR", eKeywordType_String, &TagValues::wvFunctionPtrToken},
    {"WVFUNCTIONPTR", eKeywordType_String, &TagValues::wvFunctionPtrToken},
    {"GROUPPTR", eKeywordType_String, &TagValues::wvGroupPtrToken},
    {"WVGROUPPTR", eKeywordType_String, &TagValues::wvGroupPtrToken},
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"MAXITEMS", eKeywordType_Number, &TagValues::wvMaxItemsToken},
    {"WVMAXITEMS", eKeywordType_Number, &TagValues::wvMaxItemsToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {nullptr, eKeywordType_EndOfTag},
};
constexpr KeywordInfo gWvQueryDisplayKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"TEXT", eKeywordType_String, &TagValues::wvTextToken},
    {"WVTEXT", eKeywordType_String, &TagValues::wvTextToken},
    {nullptr, eKeywordType_EndOfTag},
};
constexpr KeywordInfo gWvSampleKeywords[] = {
    {nullptr, eKeywordType_EndOfTag},
};
constexpr KeywordInfo gWvSlaveIdentityKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"TEXT", eKeywordType_String, &TagValues::wvTextToken},
    {"WVTEXT", eKeywordType_String, &TagValues::wvTextToken},
    {nullptr, eKeywordType_EndOfTag},
};
// OID is checked piece by piece up to the end or the first empty piece. In 1.3.ifIndex the pieces
// are two numbers and a macro name; a number may go up to 4294967295. A lone dot has no piece and
// is refused, while an empty OID passes as not given. The tag has no NAME, so it cannot bring the
// name that items of a variable-access file need.
constexpr KeywordInfo gWvSnmpDisplayKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"OID", eKeywordType_String, &TagValues::wvOidToken},
    {"WVOID", eKeywordType_String, &TagValues::wvOidToken},
    {nullptr, eKeywordType_EndOfTag},
};
constexpr KeywordInfo gWvUrlStateKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"TEXT", eKeywordType_String, &TagValues::wvTextToken},
    {"WVTEXT", eKeywordType_String, &TagValues::wvTextToken},
    {nullptr, eKeywordType_EndOfTag},
};
// WvUseId, WvUseIdentifier and WvFormItem accept the same names, and all three refer to an item by
// ID, so one identifier in several of them is no duplicate.
constexpr KeywordInfo gWvUseIdKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"ITEMTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvItemTypeEnumItem},
    {"WVITEMTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvItemTypeEnumItem},
    {nullptr, eKeywordType_EndOfTag},
};
constexpr KeywordInfo gWvUseIdentifierKeywords[] = {
    {"ID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVID", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"IDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"WVIDENTIFIER", eKeywordType_String, &TagValues::wvIdentifierToken},
    {"ITEMTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvItemTypeEnumItem},
    {"WVITEMTYPE", eKeywordType_Enum, nullptr, nullptr, &gWvItemTypeEnumItem},
    {nullptr, eKeywordType_EndOfTag},
};
constexpr KeywordInfo gWvEndSelectKeywords[] = {
    {nullptr, eKeywordType_EndOfTag},
};
// An option of a single list has no access of its own, since the choice is read and set once for
// the whole list by the select tag. ITEMNUMBER is 0 to 65535.
constexpr KeywordInfo gWvSingleSelectOptionKeywords[] = {
    {"ITEMNUMBER", eKeywordType_Number, &TagValues::wvItemNumberToken},
    {"WVITEMNUMBER", eKeywordType_Number, &TagValues::wvItemNumberToken},
    {"VALUE", eKeywordType_String, &TagValues::valueToken},
    {nullptr, eKeywordType_EndOfTag},
};
// The accesses stand here and not in the select tag, as each option is on or off by itself. A
// static value is a Boolean of 0 to 255; StaticValueTypeOf decides that by the option's handler
// before it looks at the text type.
constexpr KeywordInfo gWvMultiSelectOptionKeywords[] = {
    {"GETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"WVGETPTR", eKeywordType_String, &TagValues::wvGetPtrToken},
    {"GETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"WVGETTYPE", eKeywordType_Enum, nullptr, nullptr, &gGetTypeEnumItem},
    {"SETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"WVSETPTR", eKeywordType_String, &TagValues::wvSetPtrToken},
    {"SETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {"WVSETTYPE", eKeywordType_Enum, nullptr, nullptr, &gSetTypeEnumItem},
    {"VALUE", eKeywordType_String, &TagValues::valueToken},
    {nullptr, eKeywordType_EndOfTag},
};
constexpr KeywordInfo gWvEndImageMapAreasKeywords[] = {
    {nullptr, eKeywordType_EndOfTag},
};
// Points are not kept as text: the string, flag and enum places are null, and the last place is a
// function that returns a span over the member. The span refers to the points inside the TagValues
// passed in, so a write through it changes that tag, and it must not outlive the tag. With a null
// fTokenPtr CheckTagValues passes over CENTER, while RADIUS is checked against 0 to the largest
// int.
constexpr KeywordInfo gWvImageMapCircleKeywords[] = {
    {"CENTER", eKeywordType_Coord1, nullptr, nullptr, nullptr,
     [](TagValues& t) { return std::span<WvPoint>(t.wvCenter); }},
    {"WVCENTER", eKeywordType_Coord1, nullptr, nullptr, nullptr,
     [](TagValues& t) { return std::span<WvPoint>(t.wvCenter); }},
    {"ITEMNUMBER", eKeywordType_Number, &TagValues::wvItemNumberToken},
    {"WVITEMNUMBER", eKeywordType_Number, &TagValues::wvItemNumberToken},
    {"ITEMPAGE", eKeywordType_String, &TagValues::wvItemPageToken},
    {"WVITEMPAGE", eKeywordType_String, &TagValues::wvItemPageToken},
    {"RADIUS", eKeywordType_Number, &TagValues::wvRadiusToken},
    {"WVRADIUS", eKeywordType_Number, &TagValues::wvRadiusToken},
    {nullptr, eKeywordType_EndOfTag},
};
// The span covers as many points as wvPoints has at the time of the call, and that is the bound
// for code that writes through it. ITEMPAGE refers to a page by C name.
constexpr KeywordInfo gWvImageMapPolygonKeywords[] = {
    {"ITEMNUMBER", eKeywordType_Number, &TagValues::wvItemNumberToken},
    {"WVITEMNUMBER", eKeywordType_Number, &TagValues::wvItemNumberToken},
    {"ITEMPAGE", eKeywordType_String, &TagValues::wvItemPageToken},
    {"WVITEMPAGE", eKeywordType_String, &TagValues::wvItemPageToken},
    {"POINTS", eKeywordType_CoordN, nullptr, nullptr, nullptr,
     [](TagValues& t) { return std::span<WvPoint>(t.wvPoints); }},
    {"WVPOINTS", eKeywordType_CoordN, nullptr, nullptr, nullptr,
     [](TagValues& t) { return std::span<WvPoint>(t.wvPoints); }},
    {nullptr, eKeywordType_EndOfTag},
};
// The functions capture nothing and get the tag as their parameter, so one constant entry works
// for each tag that is read.
constexpr KeywordInfo gWvImageMapRectangleKeywords[] = {
    {"CORNERS", eKeywordType_Coord2, nullptr, nullptr, nullptr,
     [](TagValues& t) { return std::span<WvPoint>(t.wvCorners); }},
    {"WVCORNERS", eKeywordType_Coord2, nullptr, nullptr, nullptr,
     [](TagValues& t) { return std::span<WvPoint>(t.wvCorners); }},
    {"ITEMNUMBER", eKeywordType_Number, &TagValues::wvItemNumberToken},
    {"WVITEMNUMBER", eKeywordType_Number, &TagValues::wvItemNumberToken},
    {"ITEMPAGE", eKeywordType_String, &TagValues::wvItemPageToken},
    {"WVITEMPAGE", eKeywordType_String, &TagValues::wvItemPageToken},
    {nullptr, eKeywordType_EndOfTag},
};

// The HTML form tags.
constexpr KeywordInfo gHtmlFormStartKeywords[] = {
    {"ACTION", eKeywordType_String, &TagValues::actionToken},
    {"ENCTYPE", eKeywordType_Enum, nullptr, nullptr, &gEnctypeEnumItem},
    {"METHOD", eKeywordType_Enum, nullptr, nullptr, &gMethodEnumItem},
    {nullptr, eKeywordType_EndOfTag},
};
// Plain HTML attributes without WV spellings. The tag runs ProcessWvFormInput like WVFORMINPUT,
// but its list has no ID, GETPTR or SETPTR, so the HTML tag cannot give those values. CHECKED is
// accepted here and not in gWvFormInputKeywords.
constexpr KeywordInfo gHtmlFormInputKeywords[] = {
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"VALUE", eKeywordType_String, &TagValues::valueToken},
    {"TYPE", eKeywordType_Enum, nullptr, nullptr, &gTypeEnumItem},
    {"SIZE", eKeywordType_Number, &TagValues::sizeToken},
    {"CHECKED", eKeywordType_Flag, nullptr, &TagValues::checkedFlag},
    {"MAXLENGTH", eKeywordType_Number, &TagValues::maxLengthToken},
    {nullptr, eKeywordType_EndOfTag},
};
// SIZE fills size_ListLengthToken as in the comment tags for lists, since in a SELECT it counts
// visible rows and not characters. MULTIPLE separates the two kinds of list, for which the comment
// tags have different names.
constexpr KeywordInfo gHtmlFormSelectKeywords[] = {
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"SIZE", eKeywordType_Number, &TagValues::size_ListLengthToken},
    {"MULTIPLE", eKeywordType_Flag, nullptr, &TagValues::multipleFlag},
    {nullptr, eKeywordType_EndOfTag},
};
constexpr KeywordInfo gHtmlFormTextAreaKeywords[] = {
    {"NAME", eKeywordType_String, &TagValues::nameToken},
    {"ROWS", eKeywordType_Number, &TagValues::rowsToken},
    {"COLS", eKeywordType_Number, &TagValues::colsToken},
    {nullptr, eKeywordType_EndOfTag},
};
// SELECTED has no counterpart in the option lists of the comment tags, whose entries bring a
// number or accesses.
constexpr KeywordInfo gHtmlSelectOptionKeywords[] = {
    {"VALUE", eKeywordType_String, &TagValues::valueToken},
    {"SELECTED", eKeywordType_Flag, nullptr, &TagValues::selectedFlag},
    {nullptr, eKeywordType_EndOfTag},
};

}  // namespace

// The entries for the HTML tags stand in none of the parse-mode tables, so FindTagParseInfo does
// not return them and code that meets such a tag has to name the entry itself. They have the same
// form as the table entries, so CheckTagValues can take them in the same way.
const TagParseInfo gHtmlFormStartTagParseInfo = {"", ProcessWvFormHeader, gHtmlFormStartKeywords,
                                                 eWvItemType_FormHeader, 33};
// Handler and item type are those of WVFORMINPUT, but the flags differ, 35 here and 47 there, so
// one entry cannot stand in for the other. The kind of input is not in the entry; TYPE puts it in
// tag.type.
const TagParseInfo gHtmlFormInputTagParseInfo = {"", ProcessWvFormInput, gHtmlFormInputKeywords,
                                                 eWvItemType_LastItemInList, 35};
const TagParseInfo gHtmlFormSelectTagParseInfo = {
    "", ProcessHtmlFormSelect, gHtmlFormSelectKeywords, eWvItemType_LastItemInList, 35};
const TagParseInfo gHtmlFormTextAreaTagParseInfo = {
    "", ProcessWvFormTextArea, gHtmlFormTextAreaKeywords, eWvItemType_FormTextArea, 35};
// Options of a fixed list may come from this HTML tag or from the option tags, and both kinds end
// up in the chain of records that ProcessPreviousSelectItem writes.
const TagParseInfo gHtmlSelectOptionTagParseInfo = {
    "", ProcessHtmlSelectOption, gHtmlSelectOptionKeywords, eWvItemType_LastItemInList, 0};

// The parse-mode tables. A name stands at most once in a table.
extern const TagParseInfo gNormalTagParseInfos[] = {
    {"WVBUFFERDISPLAY", ProcessWvBufferDisplay, gWvBufferDisplayKeywords, eWvItemType_BufferDisplay,
     13},
    {"WVDATAZEROTERMINATED", nullptr, gStaticTextKeywords, eWvItemType_DataZeroTerminated, 20},
    {"WVDZT", nullptr, gStaticTextKeywords, eWvItemType_DataZeroTerminated, 20},
    {"WVDISPLAYTEXT", ProcessWvDisplayText, gWvDisplayTextKeywords, eWvItemType_DisplayText, 13},
    {"WVDYNAMICDISPLAY", ProcessWvDynamicDisplay, gWvDynamicDisplayKeywords,
     eWvItemType_DynamicDisplay, 5},
    {"WVEND", ProcessWvEnd, gWvEndKeywords, eWvItemType_LastItemInList, 4},
    {"WVENDFORM", ProcessWvEndForm, gWvEndFormKeywords, eWvItemType_LastItemInList, 12},
    {"WVFILE", ProcessWvFile, gWvFileKeywords, eWvItemType_File, 13},
    {"WVFORMCHECKBOXDYN", ProcessWvFormCheckboxDyn, gWvFormCheckboxDynKeywords,
     eWvItemType_FormCheckboxDyn, 47},
    {"WVFORMHEADER", ProcessWvFormHeader, gWvFormHeaderKeywords, eWvItemType_FormHeader, 45},
    {"WVFORMIMAGEMAP", ProcessWvFormImageMap, gWvFormImageMapKeywords, eWvItemType_FormImageMap,
     12},
    {"WVFORMINPUT", ProcessWvFormInput, gWvFormInputKeywords, eWvItemType_LastItemInList, 47},
    {"WVFORMITEM", ProcessWvFormItem, gWvFormItemKeywords, eWvItemType_LastItemInList, 4},
    {"WVFORMMULTISELECT", ProcessWvFormMultiSelect, gWvFormMultiSelectKeywords,
     eWvItemType_LastItemInList, 47},
    {"WVFORMMULTISELECTDYN", ProcessWvFormMultiSelectDyn, gWvFormMultiSelectDynKeywords,
     eWvItemType_LastItemInList, 47},
    {"WVFORMNAMEDSUBMIT", ProcessWvFormNamedSubmit, gWvFormNamedSubmitKeywords,
     eWvItemType_FormNamedSubmit, 47},
    {"WVFORMRADIOBUTTONDYN", ProcessWvFormRadioButtonDyn, gWvFormRadioButtonDynKeywords,
     eWvItemType_FormRadioButtonDyn, 47},
    {"WVFORMRADIOGROUPDYN", ProcessWvFormRadioGroupDyn, gWvFormRadioGroupDynKeywords,
     eWvItemType_FormRadioGroupDyn, 15},
    {"WVFORMSINGLESELECT", ProcessWvFormSingleSelect, gWvFormSingleSelectKeywords,
     eWvItemType_LastItemInList, 47},
    {"WVFORMSINGLESELECTDYN", ProcessWvFormSingleSelectDyn, gWvFormSingleSelectDynKeywords,
     eWvItemType_LastItemInList, 47},
    {"WVFORMTEXTAREA", ProcessWvFormTextArea, gWvFormTextAreaKeywords, eWvItemType_FormTextArea,
     47},
    {"WVFORMTEXTAREABUF", ProcessWvFormTextAreaBuf, gWvFormTextAreaBufKeywords,
     eWvItemType_FormTextAreaBuf, 47},
    {"WVFORMTEXTDYN", ProcessWvFormTextDyn, gWvFormTextDynKeywords, eWvItemType_FormTextDyn, 47},
    {"WVFORMVARIABLESELECT", ProcessWvFormVariableSelect, gWvFormVariableSelectKeywords,
     eWvItemType_LastItemInList, 47},
    {"WVFORMVARIABLESELECTDYN", ProcessWvFormVariableSelectDyn, gWvFormVariableSelectDynKeywords,
     eWvItemType_LastItemInList, 47},
    {"WVFORMVARVALUESELECT", ProcessWvFormVarValueSelect, gWvFormVarValueSelectKeywords,
     eWvItemType_LastItemInList, 47},
    {"WVFORMVARVALUESELECTDYN", ProcessWvFormVarValueSelectDyn, gWvFormVarValueSelectDynKeywords,
     eWvItemType_LastItemInList, 47},
    {"WVFULLURL", ProcessWvFullUrl, gWvFullUrlKeywords, eWvItemType_FullUrl, 13},
    {"WVHDZT", ProcessWvHdzt, gWvHdztKeywords, eWvItemType_LastItemInList, 4},
    {"WVHIDDENDATAZEROTERMINATED", ProcessWvHiddenDataZeroTerminated,
     gWvHiddenDataZeroTerminatedKeywords, eWvItemType_LastItemInList, 4},
    {"WVHOSTNAME", ProcessWvHostName, gWvHostNameKeywords, eWvItemType_LastItemInList, 12},
    {"WVHTMLREFERER", ProcessWvHtmlReferer, gWvHtmlRefererKeywords, eWvItemType_LastItemInList, 12},
    {"WVIMAGESOURCE", ProcessWvImageSource, gWvImageSourceKeywords, eWvItemType_ImageSource, 13},
    {"WVINDEXDISPLAY_0", ProcessWvIndexDisplay_0, gWvIndexDisplay_0Keywords,
     eWvItemType_LastItemInList, 12},
    {"WVINDEXDISPLAY_1", ProcessWvIndexDisplay_1, gWvIndexDisplay_1Keywords,
     eWvItemType_LastItemInList, 12},
    {"WVINDEXDISPLAY_2", ProcessWvIndexDisplay_2, gWvIndexDisplay_2Keywords,
     eWvItemType_LastItemInList, 12},
    {"WVINDEXDISPLAY_3", ProcessWvIndexDisplay_3, gWvIndexDisplay_3Keywords,
     eWvItemType_LastItemInList, 12},
    {"WVINDEXDISPLAY_4", ProcessWvIndexDisplay_4, gWvIndexDisplay_4Keywords,
     eWvItemType_LastItemInList, 12},
    {"WVINDEXDISPLAY_5", ProcessWvIndexDisplay_5, gWvIndexDisplay_5Keywords,
     eWvItemType_LastItemInList, 12},
    {"WVITEMGROUP", ProcessWvItemGroup, gWvItemGroupKeywords, eWvItemType_ItemGroup, 5},
    {"WVLASTITEMINGROUP", ProcessWvLastItemInGroup, gWvLastItemInGroupKeywords,
     eWvItemType_LastItemInList, 4},
    {"WVNAMEDDISPLAYTEXT", ProcessWvNamedDisplayText, gWvNamedDisplayTextKeywords,
     eWvItemType_NamedDisplayText, 13},
    {"WVNAMEDINDIRECT", ProcessWvNamedIndirect, gWvNamedIndirectKeywords, eWvItemType_NamedIndirect,
     13},
    {"WVPAGEHEADER", ProcessWvPageHeader, gWvPageHeaderKeywords, eWvItemType_LastItemInList, 4},
    {"WVRADIOBUTTONGROUP", ProcessWvRadioButtonGroup, gWvRadioButtonGroupKeywords,
     eWvItemType_LastItemInList, 4},
    {"WVREPEATGROUP", ProcessWvRepeatGroup, gWvRepeatGroupKeywords, eWvItemType_RepeatGroup, 5},
    {"WVREPEATGROUPDYNAMIC", ProcessWvRepeatGroupDynamic, gWvRepeatGroupDynamicKeywords,
     eWvItemType_RepeatGroupDynamic, 5},
    {"WVREPEATGROUPSTRUCTURED", ProcessWvRepeatGroupStructured, gWvRepeatGroupStructuredKeywords,
     eWvItemType_RepeatGroupDynamic, 5},
    {"WVREPEATGROUPWHILE", ProcessWvRepeatGroupWhile, gWvRepeatGroupWhileKeywords,
     eWvItemType_RepeatGroupWhile, 5},
    {"WVQUERYDISPLAY", ProcessWvQueryDisplay, gWvQueryDisplayKeywords, eWvItemType_LastItemInList,
     12},
    {"WVSAMPLE", ProcessWvSample, gWvSampleKeywords, eWvItemType_LastItemInList, 4},
    {"WVSLAVEIDENTITY", ProcessWvSlaveIdentity, gWvSlaveIdentityKeywords,
     eWvItemType_LastItemInList, 12},
    {"WVSNMPDISPLAY", ProcessWvSnmpDisplay, gWvSnmpDisplayKeywords, eWvItemType_SnmpDisplay, 13},
    {"WVURLSTATE", ProcessWvUrlState, gWvUrlStateKeywords, eWvItemType_LastItemInList, 12},
    {"WVUSEID", ProcessWvUseId, gWvUseIdKeywords, eWvItemType_LastItemInList, 13},
    {"WVUSEIDENTIFIER", ProcessWvUseIdentifier, gWvUseIdentifierKeywords,
     eWvItemType_LastItemInList, 13},
    {nullptr, nullptr, nullptr, eWvItemType_LastItemInList, eTagFlags_None},
};
// Each name here also stands in gNormalTagParseInfos; page and form headers, WVENDFORM,
// WVFORMITEM, WVFILE, WVNAMEDINDIRECT, WVSAMPLE and the two hidden text tags are left out. The
// entries are repeated, so a new handler, item type or flag value has to be set in both tables,
// while a change to a keyword list reaches both. The extern matters because a const array at
// namespace scope is otherwise local to its file, unless an earlier declaration says differently.
extern const TagParseInfo gVariableAccessTagParseInfos[] = {
    {"WVBUFFERDISPLAY", ProcessWvBufferDisplay, gWvBufferDisplayKeywords, eWvItemType_BufferDisplay,
     13},
    {"WVDATAZEROTERMINATED", nullptr, gStaticTextKeywords, eWvItemType_DataZeroTerminated, 20},
    {"WVDZT", nullptr, gStaticTextKeywords, eWvItemType_DataZeroTerminated, 20},
    {"WVDISPLAYTEXT", ProcessWvDisplayText, gWvDisplayTextKeywords, eWvItemType_DisplayText, 13},
    {"WVDYNAMICDISPLAY", ProcessWvDynamicDisplay, gWvDynamicDisplayKeywords,
     eWvItemType_DynamicDisplay, 5},
    {"WVEND", ProcessWvEnd, gWvEndKeywords, eWvItemType_LastItemInList, 4},
    {"WVFORMCHECKBOXDYN", ProcessWvFormCheckboxDyn, gWvFormCheckboxDynKeywords,
     eWvItemType_FormCheckboxDyn, 47},
    {"WVFORMIMAGEMAP", ProcessWvFormImageMap, gWvFormImageMapKeywords, eWvItemType_FormImageMap,
     12},
    {"WVFORMINPUT", ProcessWvFormInput, gWvFormInputKeywords, eWvItemType_LastItemInList, 47},
    {"WVFORMMULTISELECT", ProcessWvFormMultiSelect, gWvFormMultiSelectKeywords,
     eWvItemType_LastItemInList, 47},
    {"WVFORMMULTISELECTDYN", ProcessWvFormMultiSelectDyn, gWvFormMultiSelectDynKeywords,
     eWvItemType_LastItemInList, 47},
    {"WVFORMNAMEDSUBMIT", ProcessWvFormNamedSubmit, gWvFormNamedSubmitKeywords,
     eWvItemType_FormNamedSubmit, 47},
    {"WVFORMRADIOBUTTONDYN", ProcessWvFormRadioButtonDyn, gWvFormRadioButtonDynKeywords,
     eWvItemType_FormRadioButtonDyn, 47},
    {"WVFORMRADIOGROUPDYN", ProcessWvFormRadioGroupDyn, gWvFormRadioGroupDynKeywords,
     eWvItemType_FormRadioGroupDyn, 15},
    {"WVFORMSINGLESELECT", ProcessWvFormSingleSelect, gWvFormSingleSelectKeywords,
     eWvItemType_LastItemInList, 47},
    {"WVFORMSINGLESELECTDYN", ProcessWvFormSingleSelectDyn, gWvFormSingleSelectDynKeywords,
     eWvItemType_LastItemInList, 47},
    {"WVFORMTEXTAREA", ProcessWvFormTextArea, gWvFormTextAreaKeywords, eWvItemType_FormTextArea,
     47},
    {"WVFORMTEXTAREABUF", ProcessWvFormTextAreaBuf, gWvFormTextAreaBufKeywords,
     eWvItemType_FormTextAreaBuf, 47},
    {"WVFORMTEXTDYN", ProcessWvFormTextDyn, gWvFormTextDynKeywords, eWvItemType_FormTextDyn, 47},
    {"WVFORMVARIABLESELECT", ProcessWvFormVariableSelect, gWvFormVariableSelectKeywords,
     eWvItemType_LastItemInList, 47},
    {"WVFORMVARIABLESELECTDYN", ProcessWvFormVariableSelectDyn, gWvFormVariableSelectDynKeywords,
     eWvItemType_LastItemInList, 47},
    {"WVFORMVARVALUESELECT", ProcessWvFormVarValueSelect, gWvFormVarValueSelectKeywords,
     eWvItemType_LastItemInList, 47},
    {"WVFORMVARVALUESELECTDYN", ProcessWvFormVarValueSelectDyn, gWvFormVarValueSelectDynKeywords,
     eWvItemType_LastItemInList, 47},
    {"WVFULLURL", ProcessWvFullUrl, gWvFullUrlKeywords, eWvItemType_FullUrl, 13},
    {"WVHOSTNAME", ProcessWvHostName, gWvHostNameKeywords, eWvItemType_LastItemInList, 12},
    {"WVHTMLREFERER", ProcessWvHtmlReferer, gWvHtmlRefererKeywords, eWvItemType_LastItemInList, 12},
    {"WVIMAGESOURCE", ProcessWvImageSource, gWvImageSourceKeywords, eWvItemType_ImageSource, 13},
    {"WVINDEXDISPLAY_0", ProcessWvIndexDisplay_0, gWvIndexDisplay_0Keywords,
     eWvItemType_LastItemInList, 12},
    {"WVINDEXDISPLAY_1", ProcessWvIndexDisplay_1, gWvIndexDisplay_1Keywords,
     eWvItemType_LastItemInList, 12},
    {"WVINDEXDISPLAY_2", ProcessWvIndexDisplay_2, gWvIndexDisplay_2Keywords,
     eWvItemType_LastItemInList, 12},
    {"WVINDEXDISPLAY_3", ProcessWvIndexDisplay_3, gWvIndexDisplay_3Keywords,
     eWvItemType_LastItemInList, 12},
    {"WVINDEXDISPLAY_4", ProcessWvIndexDisplay_4, gWvIndexDisplay_4Keywords,
     eWvItemType_LastItemInList, 12},
    {"WVINDEXDISPLAY_5", ProcessWvIndexDisplay_5, gWvIndexDisplay_5Keywords,
     eWvItemType_LastItemInList, 12},
    {"WVITEMGROUP", ProcessWvItemGroup, gWvItemGroupKeywords, eWvItemType_ItemGroup, 5},
    {"WVLASTITEMINGROUP", ProcessWvLastItemInGroup, gWvLastItemInGroupKeywords,
     eWvItemType_LastItemInList, 4},
    {"WVNAMEDDISPLAYTEXT", ProcessWvNamedDisplayText, gWvNamedDisplayTextKeywords,
     eWvItemType_NamedDisplayText, 13},
    {"WVRADIOBUTTONGROUP", ProcessWvRadioButtonGroup, gWvRadioButtonGroupKeywords,
     eWvItemType_LastItemInList, 4},
    {"WVREPEATGROUP", ProcessWvRepeatGroup, gWvRepeatGroupKeywords, eWvItemType_RepeatGroup, 5},
    {"WVREPEATGROUPDYNAMIC", ProcessWvRepeatGroupDynamic, gWvRepeatGroupDynamicKeywords,
     eWvItemType_RepeatGroupDynamic, 5},
    {"WVREPEATGROUPSTRUCTURED", ProcessWvRepeatGroupStructured, gWvRepeatGroupStructuredKeywords,
     eWvItemType_RepeatGroupDynamic, 5},
    {"WVREPEATGROUPWHILE", ProcessWvRepeatGroupWhile, gWvRepeatGroupWhileKeywords,
     eWvItemType_RepeatGroupWhile, 5},
    {"WVQUERYDISPLAY", ProcessWvQueryDisplay, gWvQueryDisplayKeywords, eWvItemType_LastItemInList,
     12},
    {"WVSLAVEIDENTITY", ProcessWvSlaveIdentity, gWvSlaveIdentityKeywords,
     eWvItemType_LastItemInList, 12},
    {"WVSNMPDISPLAY", ProcessWvSnmpDisplay, gWvSnmpDisplayKeywords, eWvItemType_SnmpDisplay, 13},
    {"WVURLSTATE", ProcessWvUrlState, gWvUrlStateKeywords, eWvItemType_LastItemInList, 12},
    {"WVUSEID", ProcessWvUseId, gWvUseIdKeywords, eWvItemType_LastItemInList, 13},
    {"WVUSEIDENTIFIER", ProcessWvUseIdentifier, gWvUseIdentifierKeywords,
     eWvItemType_LastItemInList, 13},
    {nullptr, nullptr, nullptr, eWvItemType_LastItemInList, eTagFlags_None},
};
// While a single select is read with this table, any other tag name, WVDISPLAYTEXT for example,
// gives null. That fits the rule that a list ends at a token that cannot stand inside it.
extern const TagParseInfo gSingleSelectTagParseInfos[] = {
    {"WVENDSELECT", ProcessWvEndSelect, gWvEndSelectKeywords, eWvItemType_LastItemInList, 12},
    {"WVSINGLESELECTOPTION", ProcessWvSingleSelectOption, gWvSingleSelectOptionKeywords,
     eWvItemType_LastItemInList, 12},
    {nullptr, nullptr, nullptr, eWvItemType_LastItemInList, eTagFlags_None},
};
// The entries of gSingleSelectTagParseInfos with WVEND added: WvEnd is found through this table
// and unknown to the plain one. The common entries are repeated, so a change to one of them has to
// be made in both.
extern const TagParseInfo gSingleSelectSampleTagParseInfos[] = {
    {"WVEND", ProcessWvEnd, gWvEndKeywords, eWvItemType_LastItemInList, 4},
    {"WVENDSELECT", ProcessWvEndSelect, gWvEndSelectKeywords, eWvItemType_LastItemInList, 12},
    {"WVSINGLESELECTOPTION", ProcessWvSingleSelectOption, gWvSingleSelectOptionKeywords,
     eWvItemType_LastItemInList, 12},
    {nullptr, nullptr, nullptr, eWvItemType_LastItemInList, eTagFlags_None},
};
// Holds WVMULTISELECTOPTION and not WVSINGLESELECTOPTION, so an option tag of the other kind is
// not found, and its handler cannot run for the wrong kind of list.
extern const TagParseInfo gMultiSelectTagParseInfos[] = {
    {"WVENDSELECT", ProcessWvEndSelect, gWvEndSelectKeywords, eWvItemType_LastItemInList, 12},
    {"WVMULTISELECTOPTION", ProcessWvMultiSelectOption, gWvMultiSelectOptionKeywords,
     eWvItemType_LastItemInList, 12},
    {nullptr, nullptr, nullptr, eWvItemType_LastItemInList, eTagFlags_None},
};
// WVEND in front of the entries of the plain multi select table. The position has no effect, as
// the search compares the names one after another and none stands here twice.
extern const TagParseInfo gMultiSelectSampleTagParseInfos[] = {
    {"WVEND", ProcessWvEnd, gWvEndKeywords, eWvItemType_LastItemInList, 4},
    {"WVENDSELECT", ProcessWvEndSelect, gWvEndSelectKeywords, eWvItemType_LastItemInList, 12},
    {"WVMULTISELECTOPTION", ProcessWvMultiSelectOption, gWvMultiSelectOptionKeywords,
     eWvItemType_LastItemInList, 12},
    {nullptr, nullptr, nullptr, eWvItemType_LastItemInList, eTagFlags_None},
};
// The three shapes and the tag that closes them stand only in this table and its sample
// counterpart, so an area tag outside an image map is not found in the normal table.
extern const TagParseInfo gFormImageMapTagParseInfos[] = {
    {"WVENDIMAGEMAPAREAS", ProcessWvEndImageMapAreas, gWvEndImageMapAreasKeywords,
     eWvItemType_LastItemInList, 4},
    {"WVIMAGEMAPCIRCLE", ProcessWvImageMapCircle, gWvImageMapCircleKeywords,
     eWvItemType_LastItemInList, 4},
    {"WVIMAGEMAPPOLYGON", ProcessWvImageMapPolygon, gWvImageMapPolygonKeywords,
     eWvItemType_LastItemInList, 4},
    {"WVIMAGEMAPRECTANGLE", ProcessWvImageMapRectangle, gWvImageMapRectangleKeywords,
     eWvItemType_LastItemInList, 4},
    {nullptr, nullptr, nullptr, eWvItemType_LastItemInList, eTagFlags_None},
};
// The sample HTML after an image map tag (a client-side map or the plain
// picture) is dropped up to the first area tag, or up to WvEnd.
extern const TagParseInfo gFormImageMapSampleTagParseInfos[] = {
    {"WVEND", ProcessWvEnd, gWvEndKeywords, eWvItemType_LastItemInList, 4},
    {"WVENDIMAGEMAPAREAS", ProcessWvEndImageMapAreas, gWvEndImageMapAreasKeywords,
     eWvItemType_LastItemInList, 4},
    {"WVIMAGEMAPCIRCLE", ProcessWvImageMapCircle, gWvImageMapCircleKeywords,
     eWvItemType_LastItemInList, 4},
    {"WVIMAGEMAPPOLYGON", ProcessWvImageMapPolygon, gWvImageMapPolygonKeywords,
     eWvItemType_LastItemInList, 4},
    {"WVIMAGEMAPRECTANGLE", ProcessWvImageMapRectangle, gWvImageMapRectangleKeywords,
     eWvItemType_LastItemInList, 4},
    {nullptr, nullptr, nullptr, eWvItemType_LastItemInList, eTagFlags_None},
};
// A search here succeeds for WVEND alone, so no other tag's handler can be reached through this
// table.
extern const TagParseInfo gRawEndTagParseInfos[] = {
    {"WVEND", ProcessWvEnd, gWvEndKeywords, eWvItemType_LastItemInList, 4},
    {nullptr, nullptr, nullptr, eWvItemType_LastItemInList, eTagFlags_None},
};

// The variable-access table and the three sample tables are left out, yet no name is lost: each of
// their names also stands in one of the five tables listed. A walk over this array thus meets each
// comment tag's name, and WVEND twice, in the normal and the raw table. The null pointer marks the
// end and has to stay last. A new table needs an entry only if it brings a new name.
const TagParseInfo* const gTagParseInfoPtrs[] = {
    gNormalTagParseInfos,       gSingleSelectTagParseInfos, gMultiSelectTagParseInfos,
    gFormImageMapTagParseInfos, gRawEndTagParseInfos,       nullptr,
};

// Returns the entry inside theTable, not a copy, or null when that table has no such name.
// theTable must end with an entry whose name is null, and the name is expected in capitals like
// those in the tables. The answer holds for one mode only: WVFORMHEADER is found in the normal
// table but gives null in the variable-access one.
const TagParseInfo* FindTagParseInfo(const TagParseInfo* theTable,
                                     std::string_view theUpperCaseName) {
  // The key of the name sought is made once, before the loop; the entries bring theirs in
  // fNameKey, so no key is built while searching.
  const NameKey key(theUpperCaseName);
  // The test for null has to come before SameName, which would otherwise be handed the null name
  // of the closing entry. That entry has the item type LastItemInList, as many real ones do, so
  // only the name marks the end.
  for (; theTable->fCommentStringPtr != nullptr; ++theTable) {
    if (SameName(theUpperCaseName, key, theTable->fCommentStringPtr, theTable->fNameKey))
      return theTable;
  }
  return nullptr;
}

// Searches one tag's list as FindTagParseInfo searches a table. The type of the entry found tells
// which of its places counts: the string member for strings and numbers, the flag member for
// flags, the EnumItem for enumerated words and the function for points. Null means that this tag
// does not accept the keyword, as with GETPTR in gWvFileKeywords.
const KeywordInfo* FindKeywordInfo(const KeywordInfo* theList, std::string_view theUpperCaseName) {
  const NameKey key(theUpperCaseName);
  for (; theList->fKeywordNamePtr != nullptr; ++theList) {
    if (SameName(theUpperCaseName, key, theList->fKeywordNamePtr, theList->fNameKey))
      return theList;
  }
  return nullptr;
}

// The same walk and the same results as FindKeywordInfo, but names are compared by their letters,
// by the rule of SameLetters.
const KeywordInfo* FindKeywordInfoOfLetters(const KeywordInfo* theList,
                                            std::string_view theLetters) {
  // OfLetters goes with SameLetters as the plain constructor goes with SameName; the key has to be
  // made by the rule that the comparison uses.
  const NameKey key = NameKey::OfLetters(theLetters);
  for (; theList->fKeywordNamePtr != nullptr; ++theList) {
    // The first entry that matches is returned, so if two keywords were equal under this rule, the
    // one listed earlier would win.
    if (SameLetters(theLetters, key, theList->fKeywordNamePtr, theList->fNameKey)) return theList;
  }
  return nullptr;
}

}  // namespace tagsmith
