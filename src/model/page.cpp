#include "model/page.h"

namespace tagsmith {

Result AllocatePageLists(Run& /*run*/, Page& page) {
  // The capacities are checked where entries are added, so nothing is sized
  // here and nothing can fail; see note [page lists grow].
  for (FormInfo& form : page.formsInfo) {
    form.fFormItemsPtr.clear();
    form.fVarInfoIndex.clear();
  }
  for (ItemListInfo& level : page.itemListInfo) level.fItemInfoPtr.clear();
  page.access.varsInfoPtr.clear();
  page.resetInfoPtr.clear();
  page.repeatGroupInfoPtr.clear();
  page.declared.names.clear();
  page.declared.declarations.clear();
  return Result::Ok;
}

}  // namespace tagsmith
