// The state of the page being converted. A fresh Page holds the values every
// page starts from; the page driver makes one per page, sets the values that
// depend on the file and the settings (variableAccessStructuresFlag,
// header.pageSoftPageFlag, caseSensitiveConversionFlag, header.pageObjectType,
// writeStubsFlag, ignoreHtmlWhiteSpaceSinceEolFlag), and calls
// AllocatePageLists.
//
// note [page lists grow]: each per-page list has a capacity of so many
// entries per unit of the buffer size multiplier, checked (with its "full"
// message) where an entry is added; the vectors themselves hold only the
// entries filled so far. A large multiplier thus costs nothing until a page
// uses the room, and entries beyond the filled ones read as empty.
//
// Pointers into the page's own lists are kept as indexes (members ending in
// Index), so a Page never points into itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/run.h"
#include "model/items.h"
#include "model/parse_mode.h"
#include "model/select_state.h"
#include "model/tag_values.h"

namespace tagsmith {

// Tokens and keyword values hold at most this many characters (a 235-byte
// buffer with its terminating zero in the generated program's terms).
inline constexpr std::size_t kTokenLimit = 234;

// Fixed counts of per-page records.
inline constexpr int kFormsInfoCount = 20;  // forms and server-side image maps
inline constexpr int kRadioButtonGroupCount = 25;
inline constexpr int kItemListLevelCount = 12;  // level 0 and 11 nested groups

// Entries of the per-page working lists for each unit of the buffer size
// multiplier.
inline constexpr int kFormItemsPerUnit = 50;
inline constexpr int kFormVarsPerUnit = 50;
inline constexpr int kItemsPerUnit = 100;
inline constexpr int kVarsPerUnit = 75;
inline constexpr int kResetItemsPerUnit = 10;
inline constexpr int kRepeatGroupsPerUnit = 10;

enum eWvObjectType : unsigned char {
  eWvObjectTypeStatic = 0,
  eWvObjectTypeDynamic = 1,
};

// C type of a structure field on a structured access page.
enum eVarCType : unsigned char {
  eVarCType_Boolean = 0,
  eVarCType_CharPtr = 1,
  eVarCType_OneOfSeveral = 2,
  eVarCType_Signed8 = 3,
  eVarCType_Signed16 = 4,
  eVarCType_Signed32 = 5,
  eVarCType_Signed64 = 6,
  eVarCType_Unsigned8 = 7,
  eVarCType_Unsigned16 = 8,
  eVarCType_Unsigned32 = 9,
  eVarCType_Unsigned64 = 10,
  eVarCType_count = 11,  // no type
};

enum eResetType : unsigned char {
  eResetType_VariableSelect = 0,
  eResetType_DynamicCheckbox = 1,
};

// A variable of a structured access page.
struct VarInfo {
  std::string fNamePtr;  // the C name made from the HTML NAME
  eWvItemType fWvItemType = eWvItemType_LastItemInList;
  eWvTextType fWvTextType = eWvTextType_ASCII;
  unsigned char fTagFlags = 0;  // page-list bit 1, form-list bit 2
  eVarCType fVarCType = eVarCType_count;
  unsigned char fGroupLevel = 0;  // enclosing group levels that dimension the field
  std::string fMaxRowsToken;      // ROWS of a text area
  std::string fMaxItemsToken;     // MAXITEMS of a selection list: the length of its data field
  // The repeat group record of each enclosing level, outermost first
  // (indexes into page.repeatGroupInfoPtr).
  std::array<int, kItemListLevelCount> fRepeatGroupInfoIndex{};
  // Its structure fields as written, and the line of the tag that gave
  // them: a later item of the same name shares the variable only when its
  // fields come out the same.
  std::string fFieldLines;
  int fLineNumber = 0;
};

struct FormInfo {
  int fItemsInForm = 0;                 // entries used in fFormItemsPtr
  int fVarsInForm = 0;                  // entries used in fVarInfoIndex
  int fMaxGroupLevel = 0;               // deepest repeat-group nesting among the form's variables
  std::vector<ItemInfo> fFormItemsPtr;  // up to 50 x buffer size multiplier entries
  std::vector<int> fVarInfoIndex;       // up to 50 x multiplier indexes into page.varsInfoPtr
  std::string fNextPageToken;           // object shown after a submission; empty for none
  std::string fFunctionPtrToken;        // the form's processing function; empty for none
  std::string fJavaScriptPtrToken;      // the form's script text; empty for none
  std::string fRefreshPageToken;        // object to refresh to; empty for none
  bool fJavaScriptPtrProvidedFlag = false;  // parsingJavaScript when the header was read
  unsigned char fAccess = 0;                // access realms, one bit each
  unsigned char fWvDataType = 0;            // an eWvDataType
  bool fDirectFlag = false;
  std::string fRefreshTimeToken;
  std::string fActionToken;  // the form's URL; empty for the default
};

struct RadioButtonGroupInfo {
  std::string fGroupNamePtr;  // empty: the record is free
  std::string fIdentifierPtr;
  int fCurrentButtonNumber = 0;
};

struct ResetInfo {
  eResetType fResetType = eResetType_VariableSelect;
  std::string fIdentifierPtr;  // name of the reset routine
};

struct RepeatGroupInfo {
  std::string fSavedNameToken;
  std::string fMaxItemsToken;
  bool fRepeatGroupStructuredFlag = false;
  int fLineNumber = 0;  // the source line of the tag that opened the group
};

// Kinds of image map area; the enumerators are written by name.
enum eWvLocationType : unsigned char {
  eWvLocationType_Rectangle = 0,
  eWvLocationType_Circle = 1,
  eWvLocationType_Polygon = 2,
};

// The values of one image map area tag.
struct ImageMapAreaValues {
  eWvLocationType fLocationType = eWvLocationType_Rectangle;
  int fCoordinateCount = 0;
  std::array<WvPoint, 1> fWvCenter{};
  std::array<WvPoint, 2> fWvCorners{};
  std::array<WvPoint, kWvMaxPoints> fWvPoints{};
  std::string fWvItemNumberToken;
  std::string fWvItemPageToken;
  std::string fWvRadiusToken;
};

// The image map being read. Each of its records names the next one, so each
// is written one tag late: the image map's own item when the first area tag
// arrives, each area's location at the next area tag or at the end of the
// areas.
struct ImageMapState {
  ImageMapAreaValues savedArea;  // the pending area
  // The image map tag's values, kept until its item is written.
  eVarWvType savedSetType = eVarWvType_Direct;
  std::string savedNameToken;
  std::string savedWvDefaultPageToken;
  std::string savedWvIdentifierToken;
  std::string savedWvSetPtrToken;
  int itemCount = 0;                      // records written, the image map's own item first
  std::string itemIdentifierPrefixToken;  // stem of the location names
  int lastWvItemNumber = 0;               // item number of the last location written
  int reservedItemNumber = 0;             // the page-wide number of the image map's item
};

// The properties of the page's object description, set by its page header
// (or by the page driver for the file's kind) and written out with the page
// tables.
struct PageHeaderState {
  unsigned char pageAccess = 0;
  bool pageAggregateFlag = false;
  bool pageDebugFlowFlag = false;
  bool pageDispositionFlag = false;
  bool pageHeaderDetectedFlag = false;
  bool pageRedirectPageFlag = false;
  bool pageServerPushFlag = false;
  bool pageStructuredAccessFlag = false;
  bool pageSoftPageFlag = false;
  std::string pageFullUrlToken;
  std::string pageFunctionPtrToken;
  std::string pageIdentifierToken;
  std::string pageNextPagePtrToken;
  std::string pageRefreshPageToken;
  std::string pageRefreshTimeToken;  // empty without a header, "0" when the header gave none
  eWvObjectType pageObjectType = eWvObjectTypeDynamic;
};

// The variables of a structured access page: they become the fields of the
// page's data structure, with get and set accessors of their own.
struct StructuredAccessState {
  bool writeStructuredAccessFlag = false;  // set at the page end of a page that asked for it
  std::vector<VarInfo> varsInfoPtr;        // up to 75 x multiplier
  int currentVarNumber = 0;
  int maxPageGroupLevel = 0;  // the deepest group level a variable sits in
  // Where a variable's fields are written first, to be compared.
  std::string fieldLines;
  std::unique_ptr<OutputFile> fieldRenderer;
};

// A C name that the page's access declarations gave (a function or variable
// named by GETPTR or SETPTR, a processing or reset function, a repeat
// group's function): how and where it was declared first. A later tag that
// names it again writes its declaration but no second definition, and may
// not declare it as something else.
struct DeclaredName {
  // The name and then its prototype or extern declaration, as the page file
  // has it: a stretch of DeclaredNamesState's text.
  std::size_t fStart = 0;
  std::size_t fNameLength = 0;
  std::size_t fDeclarationLength = 0;
  std::uint32_t fHash = 0;
  int fLineNumber = 0;  // the source line of the first tag that declared it
  // The name is the identifier of something the page defines (an item, a
  // group, the page's object), which nothing else may be called.
  bool fItemFlag = false;
};

// The names are kept in one text and found through an open-addressing table
// of indexes into the records: a page declares a name for nearly every tag,
// and a node and a string of its own for each would cost more than the rest
// of the declaration.
class DeclaredNamesState {
 public:
  // The record of theName, or null when the page has not declared it.
  const DeclaredName* Find(std::string_view theName) const;
  // The record of theName, entered with theDeclaration and theLineNumber
  // when it is new (theNewFlag then set). The record stays valid until the
  // next name is entered.
  const DeclaredName& Enter(std::string_view theName, std::string_view theDeclaration,
                            int theLineNumber, bool& theNewFlag);
  // Enters theName as the identifier of something the page defines; it is
  // not among the names yet.
  void EnterItem(std::string_view theName, int theLineNumber);
  // Forgets every name, keeping the room taken.
  void Clear();

  std::string_view Name(const DeclaredName& name) const {
    return std::string_view(text_).substr(name.fStart, name.fNameLength);
  }
  std::string_view Declaration(const DeclaredName& name) const {
    return std::string_view(text_).substr(name.fStart + name.fNameLength, name.fDeclarationLength);
  }
  std::size_t Count() const { return records_.size(); }

  // A declaration that the page file's buffer cannot show is rendered here
  // before it is compared and written; the file and its text keep their
  // room from one declaration to the next.
  std::string rendered;
  std::unique_ptr<OutputFile> renderer;

 private:
  // The slot that holds theName, or the empty slot where it would go.
  std::size_t SlotOf(std::string_view theName, std::uint32_t theHash) const;
  void Grow();

  std::string text_;
  std::vector<DeclaredName> records_;
  // Indexes into records_ plus one; 0 marks an empty slot. The count of
  // slots is a power of two, at least twice the count of records.
  std::vector<std::uint32_t> slots_;
};

struct Page {
  // Kind of page and parsing.
  bool variableAccessStructuresFlag = false;  // a ".var" file
  bool caseSensitiveConversionFlag = false;
  eParseMode currentParseMode = eParseMode_NormalHtml;
  eRawTextElement rawTextElement = eRawTextElement_None;  // the script or style sheet being read
  int wvParseLevel = 1;
  bool allowMultipleNtcLinesFlag = true;
  bool ignoreHtmlFlag = false;  // sample text is being dropped
  bool ignoredFirstHtmlItemFlag = false;
  bool ignoreHtmlWhiteSpaceSinceEolFlag = false;
  bool ignoreHtmlWhiteSpaceThroughEolFlag = false;
  bool parsingJavaScript = false;  // the text being read belongs to another record's script field
  bool wvCommentFlag = false;      // the tag being handled was written as a comment
  bool javaScriptPtrProvidedFlag = false;  // the script object is defined outside the page

  // What the page header set, or the defaults of a page without one.
  PageHeaderState header;
  // The place of the page's object name in the run's list, which a header
  // identifier renames; none for a file that describes no object.
  std::optional<std::size_t> objectNameIndex;
  // Something the page wrote already names its object "Pg<page>", so a header
  // can no longer give it another name.
  bool defaultObjectNameUsedFlag = false;

  // Counts of tags seen on the page.
  int displayTextItemCount = 0;
  int dynamicDisplayItemCount = 0;
  int staticItemCount = 0;

  // Output situation.
  bool writeStubsFlag = false;

  // Item lists and the item being written.
  std::array<ItemListInfo, kItemListLevelCount> itemListInfo;
  int currentItemListIndex = 0;   // the innermost open level
  int currentListItemNumber = 0;  // finished entries of the current level: the next entry's index
  int currentItemNumber = 0;      // items finished on the page, all levels
  eItemListType currentItemListType = eItemListType_Page;
  bool atTopItemListFlag = true;
  bool inItemFlag = false;
  bool forceStaticFlag = false;  // write the next definitions static even if named
  int charsAvailableInItem = 0;  // bytes still allowed in the current text item
  bool firstLineFlag = false;    // the next line written is the item's first

  // Forms.
  std::array<FormInfo, kFormsInfoCount> formsInfo;
  unsigned short formCount = 0;  // the current form is formsInfo[formCount - 1]
  bool inFormFlag = false;
  std::array<RadioButtonGroupInfo, kRadioButtonGroupCount> radioButtonGroups;
  ImageMapState imageMap;  // in eParseMode_ImageMap

  // The fixed selection list being read (one at a time).
  SelectState select;

  // Structured access.
  StructuredAccessState access;

  // The access names declared so far.
  DeclaredNamesState declared;

  // Reset routines and repeat groups.
  std::vector<ResetInfo> resetInfoPtr;  // up to 10 x multiplier
  int currentResetItemNumber = 0;
  std::vector<RepeatGroupInfo> repeatGroupInfoPtr;  // up to 10 x multiplier
  int currentRepeatGroupIndex = -1;  // the last record taken; none before the first group

  ItemListInfo& CurrentItemList() { return itemListInfo[currentItemListIndex]; }
  const ItemListInfo& CurrentItemList() const { return itemListInfo[currentItemListIndex]; }
  std::vector<ItemInfo>& CurrentItems() { return CurrentItemList().fItemInfoPtr; }
  // The entry the next item of the current list fills; the list grows to
  // hold it (FinishItem keeps the index within the list's capacity).
  ItemInfo& CurrentEntry() {
    std::vector<ItemInfo>& items = CurrentItems();
    const auto index = static_cast<std::size_t>(currentListItemNumber);
    if (items.size() <= index) items.resize(index + 1);
    return items[index];
  }
};

// The C name of the page's object description: the page header's
// identifier, else "Pg<page>".
inline std::string PageObjectName(const Run& run, const Page& page) {
  return page.header.pageIdentifierToken.empty() ? "Pg" + run.source.pageNameBuffer
                                                 : page.header.pageIdentifierToken;
}

// Starts the page's working lists empty: each form's item and variable
// lists, the item list of every level, the variable, reset and repeat group
// lists (see note [page lists grow]). It cannot fail now that the room is
// taken as the lists fill.
Result AllocatePageLists(Run& run, Page& page);

}  // namespace tagsmith
