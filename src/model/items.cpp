#include "model/items.h"

#include <charconv>
#include <cstring>

#include "common/c_names.h"
#include "common/diagnostics.h"
#include "common/text.h"
#include "model/page.h"

namespace tagsmith {

void StartItem(Run& run, Page& page, TagValues& tag, std::string_view theTypeNamePtr,
               std::string_view theIdentifierPtr, bool theArrayFlag) {
  // Items with a default name are referred to only by this file's tables and
  // stay file-local; named items, and the items of a soft page's own list, are
  // visible to the other generated files. The record of a group closed at the
  // first level stands in the page's own list too (atTopItemListFlag).
  const bool externalFlag = (page.header.pageSoftPageFlag && page.atTopItemListFlag) ||
                            (!theIdentifierPtr.empty() && !page.forceStaticFlag);
  // Written in one piece, each text up to a zero character as printf would
  // write it: items are started for nearly every run of page text.
  OutputFile* out = run.PageFile();
  if (out != nullptr) {
    // Most heads have no lead-in and no identifier: their texts are not even
    // looked at.
    const std::string& leadInText = run.settings.leadInObjectStringPtr;
    const std::string_view leadIn = leadInText.empty() ? std::string_view() : UpToZero(leadInText);
    const std::string_view typeName = UpToZero(theTypeNamePtr);
    const std::string_view identifier =
        theIdentifierPtr.empty() ? std::string_view() : UpToZero(theIdentifierPtr);
    const std::string_view pageName = theIdentifierPtr.empty()
                                          ? std::string_view(run.source.pageNameBuffer.c_str())
                                          : std::string_view();
    // The texts, and room for the fixed parts: "static ", a space, "Pg",
    // "_Item_", the item number and "[] =".
    char* const start =
        out->Reserve(leadIn.size() + typeName.size() + identifier.size() + pageName.size() + 40);
    char* to = start;
    if (!externalFlag) to = Append(to, "static ");
    if (!leadIn.empty()) to = Append(to, leadIn);
    to = Append(to, typeName);
    *to++ = ' ';
    if (theIdentifierPtr.empty()) {
      to = AppendDefaultItemIdentifier(to, pageName, page.currentItemNumber + 1);
    } else {
      to = Append(to, identifier);
    }
    to = Append(to, theArrayFlag ? "[] =" : " =");
    out->Commit(static_cast<std::size_t>(to - start));
  }
  // A script collected from a form element's attributes becomes this item;
  // the element refers to it unless its tag named a script itself.
  if (page.parsingJavaScript && tag.wvJavaScriptPtrToken.empty()) {
    tag.wvJavaScriptPtrToken = theIdentifierPtr.empty()
                                   ? BuildDefaultItemIdentifier(run, page.currentItemNumber + 1)
                                   : std::string(theIdentifierPtr);
  }
  page.inItemFlag = true;
  page.firstLineFlag = true;
  page.charsAvailableInItem = run.settings.maxBytesInItem;
}

Result FinishItem(Run& run, Page& page, TagValues& tag, bool theListFlag,
                  bool theAllowMultipleNtcLinesFlag) {
  if (theListFlag && theAllowMultipleNtcLinesFlag) {
    ++page.currentItemNumber;
    if (!tag.wvIndependentFlag) {
      ++page.currentListItemNumber;
      // The entry at this index is filled before the next item is written, so
      // a level holds one entry fewer than its list has places.
      if (page.currentListItemNumber >= kItemsPerUnit * run.settings.bufferSizeMultiplier) {
        run.roomRanOutFlag = true;
        PrintLineErr(
            run, 1,
            "too many items on the page or in a group -- try increasing the buffer size multiplier "
            "(\"BufferSizeMultiplier\")\n");
        return Result::Failed;
      }
    }
  }
  page.allowMultipleNtcLinesFlag = theAllowMultipleNtcLinesFlag;
  page.inItemFlag = false;
  tag.nameToken.clear();
  return Result::Ok;
}

Result CreateVariableName(Run& run, std::string_view theItemNamePtr,
                          std::string& theVariableNamePtr) {
  theVariableNamePtr.assign(theItemNamePtr.substr(0, kTokenLimit));
  if (theVariableNamePtr.empty()) {
    PrintLineErr(run, 1, "cannot create a name from \"%.*s\"\n",
                 static_cast<int>(theItemNamePtr.size()), theItemNamePtr.data());
    return Result::Failed;
  }
  const char first = theVariableNamePtr[0];
  if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z')))
    theVariableNamePtr[0] = '_';
  for (char& c : theVariableNamePtr) {
    if (!IsOKNameChar(static_cast<unsigned char>(c))) c = '_';
  }
  // A NAME such as "for" names a variable "for_".
  KeepOffCKeywords(theVariableNamePtr);
  return Result::Ok;
}

}  // namespace tagsmith
