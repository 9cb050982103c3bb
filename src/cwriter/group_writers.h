// The records of groups that the server repeats or shows conditionally, each
// written with the group's level current: its values were kept in the level
// (ItemListInfo::fSavedItems) when the group opened, and its last field
// names the level's items array. The record is named by the level's
// identifier (its default name when the group was given none).
//
// The named indirect item that may follow a record is the tag layer's
// business; these writers write the record and what it declares.
#pragma once

#include "common/result.h"
#include "common/run.h"
#include "model/items.h"
#include "model/page.h"
#include "model/tag_values.h"

namespace tagsmith {

// "wvRepeatGroupItem": START, LIMIT and INCREMENT, then the items array.
void WriteWvRepeatGroupItem(Run& run, Page& page, TagValues& tag);

// "wvRepeatGroupDynItem" of a dynamic, structured or while repeat group: the
// repeat function's prototype (with stubs also a sample definition in the
// variables file, by the first group that names the function), then the
// record with the function and the items array. Fails when the function was
// declared in another way before.
Result WriteDynamicRepeatGroupItem(Run& run, Page& page, TagValues& tag,
                                   eItemListType theItemListType);

// "wvDynamicDisplayItem": the declaration of its Unsigned8 get access, then
// the record with the access, ITEMCOUNT and the items array. The kept GETPTR
// and GETTYPE become the tag's, for the declaration writers, and the level's
// identifier the tag's, which names an SNMP access record. Fails when GETPTR
// was declared in another way before.
Result WriteWvDynamicDisplayItem(Run& run, Page& page, TagValues& tag);

}  // namespace tagsmith
