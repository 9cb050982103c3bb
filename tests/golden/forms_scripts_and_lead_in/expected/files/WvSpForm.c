/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

/* Describes the soft page form, which collects form fields defined in other files under one
   address. The form's description leads to the item list and to an extension naming
   ProcessSoftPageForm, and a null-terminated object list exposes it to WvPages.c. */
extern const wvTextFormItem Pglogin_Item_2;

wvItem gWvSoftPageItemList[] = { 
	{ eWvItemType_FormAsciiText, (void *) &Pglogin_Item_2 }, 
	{ eWvItemType_LastItemInList } 
};


extern const wvObjectDescription PgMain;
extern void ProcessSoftPageForm(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
/* Unlike the page forms, this one has a processing function. */
static const wvObjectExtension WvSoftPageForm_ObjectExtension = {
	ProcessSoftPageForm,
	(wvObjectDescriptionPtr) &PgMain,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None,
	(char *) 0
};

const wvObjectDescription WvSoftPageForm = {
	"/Forms/SoftPageForm",
	(wvItemPtr) gWvSoftPageItemList,
	(wvObjectExtensionPtr) &WvSoftPageForm_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

wvObjectDescriptionPtr gWvSoftPageObjectList[] = {
	(wvObjectDescriptionPtr) &WvSoftPageForm,
	(wvObjectDescriptionPtr) 0
};

void ProcessSoftPageForm(void *theTaskDataPtr, 
		Signed16Ptr theIndexValuesPtr) {

	return;
}

#endif	/* WebvaneServer */
