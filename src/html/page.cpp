/*
 * Gives a page's lists their full length: items and variables for each form, items for each list
 * level, and the page's own variables, reset items and repeat groups. Each length is a fixed unit
 * times the run's buffer size multiplier. True means failure throughout, so the chained tests stop
 * at the first list that cannot be allocated, after its message has been printed.
 */
#include "html/page.h"

#include <new>

#include "common/diagnostics.h"

namespace tagsmith {

namespace {

// Sizes one list; a refused allocation is reported with the list's message.
template <typename T>
bool SizeList(Run& run, std::vector<T>& list, int count, const char* message) {
  try {
    // Replaces any earlier content with default entries, so that entries can then be set by index.
    list.assign(static_cast<std::size_t>(count), T{});
  } catch (const std::bad_alloc&) {
    PrintErr(run, "%s", message);
    return true;
  }
  return false;
}

}  // namespace

bool AllocatePageLists(Run& run, Page& page) {
  const int m = run.settings.bufferSizeMultiplier;
  for (FormInfo& form : page.formsInfo) {
    if (SizeList(run, form.fFormItemsPtr, kFormItemsPerUnit * m,
                 "cannot allocate memory for form items list\n") ||
        SizeList(run, form.fVarInfoIndex, kFormVarsPerUnit * m,
                 "cannot allocate memory for form variables list\n")) {
      return true;
    }
  }
  for (ItemListInfo& level : page.itemListInfo) {
    if (SizeList(run, level.fItemInfoPtr, kItemsPerUnit * m,
                 "cannot allocate memory for items list\n"))
      return true;
  }
  return SizeList(run, page.varsInfoPtr, kVarsPerUnit * m,
                  "cannot allocate memory for variables list\n") ||
         SizeList(run, page.resetInfoPtr, kResetItemsPerUnit * m,
                  "cannot allocate memory for reset list\n") ||
         SizeList(run, page.repeatGroupInfoPtr, kRepeatGroupsPerUnit * m,
                  "cannot allocate memory for repeat group information\n");
}

}  // namespace tagsmith
