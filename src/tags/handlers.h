// The handlers of the tags, one signature for all: each reads the keyword
// values of its tag (cx.tag) and acts on the page (cx.page), writing its item
// records and declarations. ParseTag calls the handler of a tag after its
// keywords have been read and its item list entry has been filled. A handler
// that fails has reported why.
#pragma once

#include <string>

#include "common/result.h"
#include "model/items.h"

namespace tagsmith {

struct PageContext;

// Page-level tags.
Result ProcessWvPageHeader(PageContext& cx);
Result ProcessWvEnd(PageContext& cx);
Result ProcessWvSample(PageContext& cx);
Result ProcessWvFile(PageContext& cx);
Result ProcessWvUseIdentifier(PageContext& cx);
Result ProcessWvUseId(PageContext& cx);

// Display tags.
Result ProcessWvBufferDisplay(PageContext& cx);
Result ProcessWvDisplayText(PageContext& cx);
Result ProcessWvFullUrl(PageContext& cx);
Result ProcessWvHdzt(PageContext& cx);
Result ProcessWvHiddenDataZeroTerminated(PageContext& cx);
Result ProcessWvHostName(PageContext& cx);
Result ProcessWvHtmlReferer(PageContext& cx);
Result ProcessWvImageSource(PageContext& cx);
Result ProcessWvIndexDisplay_0(PageContext& cx);
Result ProcessWvIndexDisplay_1(PageContext& cx);
Result ProcessWvIndexDisplay_2(PageContext& cx);
Result ProcessWvIndexDisplay_3(PageContext& cx);
Result ProcessWvIndexDisplay_4(PageContext& cx);
Result ProcessWvIndexDisplay_5(PageContext& cx);
Result ProcessWvNamedDisplayText(PageContext& cx);
Result ProcessWvNamedIndirect(PageContext& cx);
Result ProcessWvQueryDisplay(PageContext& cx);
Result ProcessWvSlaveIdentity(PageContext& cx);
Result ProcessWvSnmpDisplay(PageContext& cx);
Result ProcessWvUrlState(PageContext& cx);

// Forms and form elements.
Result ProcessWvEndForm(PageContext& cx);
Result ProcessWvFormCheckboxDyn(PageContext& cx);
Result ProcessWvFormHeader(PageContext& cx);
Result ProcessWvFormInput(PageContext& cx);
Result ProcessWvFormItem(PageContext& cx);
Result ProcessWvFormNamedSubmit(PageContext& cx);
Result ProcessWvFormRadioButtonDyn(PageContext& cx);
Result ProcessWvFormRadioGroupDyn(PageContext& cx);
Result ProcessWvFormTextArea(PageContext& cx);
Result ProcessWvFormTextAreaBuf(PageContext& cx);
Result ProcessWvFormTextDyn(PageContext& cx);
Result ProcessWvRadioButtonGroup(PageContext& cx);

// Selection lists.
Result ProcessHtmlFormSelect(PageContext& cx);
Result ProcessHtmlSelectOption(PageContext& cx);
Result ProcessWvEndSelect(PageContext& cx);
Result ProcessWvFormMultiSelect(PageContext& cx);
Result ProcessWvFormMultiSelectDyn(PageContext& cx);
Result ProcessWvFormSingleSelect(PageContext& cx);
Result ProcessWvFormSingleSelectDyn(PageContext& cx);
Result ProcessWvFormVariableSelect(PageContext& cx);
Result ProcessWvFormVariableSelectDyn(PageContext& cx);
Result ProcessWvFormVarValueSelect(PageContext& cx);
Result ProcessWvFormVarValueSelectDyn(PageContext& cx);
Result ProcessWvMultiSelectOption(PageContext& cx);
Result ProcessWvSingleSelectOption(PageContext& cx);

// Groups and repeat groups.
Result ProcessWvDynamicDisplay(PageContext& cx);
Result ProcessWvItemGroup(PageContext& cx);
Result ProcessWvLastItemInGroup(PageContext& cx);
Result ProcessWvRepeatGroup(PageContext& cx);
Result ProcessWvRepeatGroupDynamic(PageContext& cx);
Result ProcessWvRepeatGroupStructured(PageContext& cx);
Result ProcessWvRepeatGroupWhile(PageContext& cx);

// Image maps.
Result ProcessWvEndImageMapAreas(PageContext& cx);
Result ProcessWvFormImageMap(PageContext& cx);
// An "<INPUT" or WvFormInput of TYPE IMAGE.
Result ProcessWvFormImage(PageContext& cx);
Result ProcessWvImageMapCircle(PageContext& cx);
Result ProcessWvImageMapPolygon(PageContext& cx);
Result ProcessWvImageMapRectangle(PageContext& cx);

// Shared by the tag families.

// A named indirect item for the item just described: a record that gives the
// item the tag's NAME, so that soft pages and variable access files find it
// by name. Written only where a name is wanted.
Result CreateNamedIndirect(PageContext& cx, eWvItemType theItemType,
                           const std::string& theIdentifier, bool theCountFlag, bool theLevelFlag);
// Whether the item just described is also found by name, through a named
// indirect item; theLevelFlag for a group's own item.
bool WantsNamedIndirect(const Page& page, const TagValues& tag, bool theLevelFlag);
// CreateNamedIndirect for the current item list entry, counted.
Result CreateNamedIndirectAndId(PageContext& cx, eWvItemType theItemType);
// Enters the current item in the current form's item list.
Result AddItemToFormList(PageContext& cx, eWvItemType theItemType);

}  // namespace tagsmith
