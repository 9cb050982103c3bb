/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

/* Gathers the form items of device.c and soft.c into one form object, whose path is separate from
   those of the pages. The object carries a processing function and a link to PgMain, and is
   published through a null-ended list that WvPages.c includes in its master list. */
extern wvFixedSingleSelectFormItem Pgdevice_Item_1;
extern wvVariableSelectFormItem Pgdevice_Item_2;
extern wvFixedSingleSelectFormItem Pgsoft_Item_2;
extern wvFixedMultiSelectFormItem Flags;

/* Items can appear here only if they have external linkage, so making one static in its own file
   would break the link step. */
wvItem gWvSoftPageItemList[] = { 
	{ eWvItemType_FormFixedSingleSelect, &Pgdevice_Item_1 }, 
	{ eWvItemType_FormVariableSingleSelect, &Pgdevice_Item_2 }, 
	{ eWvItemType_FormFixedSingleSelect, &Pgsoft_Item_2 }, 
	{ eWvItemType_FormFixedMultiSelect, &Flags }, 
	{ eWvItemType_LastItemInList } 
};


extern wvObjectDescription PgMain;
extern void ProcessSoftPageForm(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
static wvObjectExtension WvSoftPageForm_ObjectExtension = {
	ProcessSoftPageForm,
	&PgMain,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription WvSoftPageForm = {
	"/Forms/SoftPageForm",
	gWvSoftPageItemList,
	&WvSoftPageForm_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

wvObjectDescriptionPtr gWvSoftPageObjectList[] = {
	&WvSoftPageForm,
	(wvObjectDescriptionPtr) 0
};

/* Does nothing with the request. The items carry their own variable addresses, so this function is
   not what connects them to their storage. */
void ProcessSoftPageForm(void *theTaskDataPtr, 
		Signed16Ptr theIndexValuesPtr) {

	return;
}

#endif	/* WebvaneServer */
