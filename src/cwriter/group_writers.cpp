/*
 * Writes the C records of repeat groups and dynamic displays to the page file. The values come
 * from the current item list level, and each record ends with the name of that level's items
 * array. Where a record refers to a function or variable, its declaration is written first,
 * because C needs it before the initializer; a refused declaration returns before StartItem, so no
 * half-written record follows. The fields are positional, so the calls between
 * WriteItemStartStruct and WriteItemEndStruct must keep the order of the struct's members.
 */
#include "cwriter/group_writers.h"

#include <string>
#include <string_view>

#include "cwriter/access_functions.h"
#include "cwriter/item_writers.h"

namespace tagsmith {

namespace {

// The repeat function of a dynamic or structured repeat group sets the
// bounds of a counted loop; that of a while repeat group is asked again and
// again, with the index and a value of its own, until it says "done".
constexpr const char* kRangePrototype =
    "extern void %s(void *theTaskDataPtr, Signed16Ptr theStart,\n"
    "\t\tSigned16Ptr theLimit, Signed16Ptr theIncrement);\n";
// The first two lines repeat kRangePrototype and must change with it, or the page file and the
// variables file would declare the function differently. The sample bounds make a loop from 1 to
// 10 in steps of 1.
constexpr const char* kRangeStub =
    "extern void %s(void *theTaskDataPtr, Signed16Ptr theStart,\n"
    "\t\tSigned16Ptr theLimit, Signed16Ptr theIncrement);\n"
    "void %s(void *theTaskDataPtr, Signed16Ptr theStart,\n"
    "\t\tSigned16Ptr theLimit, Signed16Ptr theIncrement) {\n\n"
    "\t*theStart = 1;\n\t*theLimit = 10;\n\t*theIncrement = 1;\n\treturn;\n}\n\n";
constexpr const char* kWhilePrototype =
    "extern void %s(void *theTaskDataPtr, Signed16Ptr theIndexPtr,\n"
    "\t\tvoid **theRepeatGroupValuePtr);\n";
// The generated sample keeps its state in the caller's two variables. A null value marks the first
// call and sets the index to 0; later calls raise the index to 10, and the next one sets the value
// back to null. The group is thus shown eleven times, with index 0 to 10.
constexpr const char* kWhileStub =
    "extern void %s(void *theTaskDataPtr, Signed16Ptr theIndexPtr,\n"
    "\t\tvoid **theRepeatGroupValuePtr);\n"
    "void %s(void *theTaskDataPtr, Signed16Ptr theIndexPtr,\n"
    "\t\tvoid **theRepeatGroupValuePtr) {\n\n"
    "\tif (*theRepeatGroupValuePtr == (void *) 0) {\t/* first OPTION? */\n"
    "\t\t*theRepeatGroupValuePtr = (void *) True;\t/* Again */\n"
    "\t\t*theIndexPtr = 0;\n\t}\n"
    "\telse if (*theIndexPtr < 10) {\t\t\t\t\t/* more OPTIONs? */\n"
    "\t\t*theRepeatGroupValuePtr = (void *) True;\t/* Again */\n"
    "\t\t*theIndexPtr += 1;\n\t}\n"
    "\telse {\n\t\t*theRepeatGroupValuePtr = (void *) 0;\t\t/* Done */\n\t}\n"
    "\treturn;\n}\n\n";

// A template with every "%s" replaced by the function's name.
std::string Filled(std::string_view theTemplate, std::string_view theFunction) {
  // After the last mark, find gives npos, and substr cuts the oversized length to the text that is
  // left. An inserted name is not searched again, since the position moves on in the template
  // only.
  std::string text;
  for (std::size_t at = 0;;) {
    const std::size_t mark = theTemplate.find("%s", at);
    text += theTemplate.substr(at, mark - at);
    if (mark == std::string_view::npos) return text;
    text += theFunction;
    at = mark + 2;
  }
}

}  // namespace

void WriteWvRepeatGroupItem(Run& run, Page& page, TagValues& tag) {
  const ItemListInfo& level = page.CurrentItemList();
  StartItem(run, page, tag, "wvRepeatGroupItem", level.fIdentifierToken, false);
  WriteItemStartStruct(run);
  Fprintf(run.PageFile(), "\t%s,\n\t%s,\n\t%s,\n", level.fSavedItems.fStartToken.c_str(),
          level.fSavedItems.fLimitToken.c_str(), level.fSavedItems.fIncrementToken.c_str());
  WriteItemsIdentifierToken(run, page);
  WriteItemEndStruct(run);
}

Result WriteDynamicRepeatGroupItem(Run& run, Page& page, TagValues& tag,
                                   eItemListType theItemListType) {
  const ItemListInfo& level = page.CurrentItemList();
  const std::string& function = level.fSavedItems.fFunctionPtrToken;
  // Only the while type takes the index and value signature; any other type passed in gets the
  // range signature.
  const bool whileFlag = theItemListType == eItemListType_RepeatGroupWhile;
  RETURN_IF_FAILED(WriteDeclarationAndDefinition(
      run, page, function, [&](OutputFile* file, bool theDeclarationFlag) {
        Fputs(Filled(theDeclarationFlag ? (whileFlag ? kWhilePrototype : kRangePrototype)
                                        : (whileFlag ? kWhileStub : kRangeStub),
                     function),
              file);
      }));
  StartItem(run, page, tag, "wvRepeatGroupDynItem", level.fIdentifierToken, false);
  WriteItemStartStruct(run);
  Fprintf(run.PageFile(), "\t%s%s,\n", run.settings.explicitVoidPointersStringPtr.c_str(),
          function.c_str());
  WriteItemsIdentifierToken(run, page);
  WriteItemEndStruct(run);
  return Result::Ok;
}

Result WriteWvDynamicDisplayItem(Run& run, Page& page, TagValues& tag) {
  const ItemListInfo& level = page.CurrentItemList();
  // The declaration and field writers read the access from the tag, not from the level, so the
  // kept values must be copied before they run.
  tag.wvGetPtrToken = level.fSavedItems.fGetPtrToken;
  tag.getType = level.fSavedItems.fGetType;
  // An SNMP access record is named after the display it belongs to.
  tag.wvIdentifierToken = level.fIdentifierToken;
  RETURN_IF_FAILED(WriteMiscTypeGetExtern(run, page, tag, eExternType_DynamicDisplay));
  StartItem(run, page, tag, "wvDynamicDisplayItem", level.fIdentifierToken, false);
  WriteItemStartStruct(run);
  WriteWvGetPtrToken(run, tag);
  WriteWvGetType(run, tag, true);
  Fprintf(run.PageFile(), "\t%s,\n", level.fSavedItems.fItemCountToken.c_str());
  WriteItemsIdentifierToken(run, page);
  WriteItemEndStruct(run);
  return Result::Ok;
}

}  // namespace tagsmith
