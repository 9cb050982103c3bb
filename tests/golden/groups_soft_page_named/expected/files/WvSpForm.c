/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

/* Gathers the named items of the Main and vars sources into one list and hangs it on a form object
   at /Forms/SoftPageForm. The form points to that list and to an extension, which supplies the
   processing function and ties the form to PgMain. A null-ended object list then makes the form
   available to other code. */
extern wvNamedIndirectItem PgMain_Item_5;
extern wvNamedIndirectItem PgMain_Item_6;
extern wvNamedIndirectItem PgMain_Item_7;
extern wvNamedIndirectItem PgMain_Item_9;
extern wvNamedIndirectItem Pgvars_Item_3;
extern wvNamedIndirectItem Pgvars_Item_4;
extern wvNamedIndirectItem Pgvars_Item_6;

/* A new named item needs both an extern above and an entry here, ahead of the end marker. */
wvItem gWvSoftPageItemList[] = { 
	{ eWvItemType_NamedIndirect, &PgMain_Item_5 }, 
	{ eWvItemType_NamedIndirect, &PgMain_Item_6 }, 
	{ eWvItemType_NamedIndirect, &PgMain_Item_7 }, 
	{ eWvItemType_NamedIndirect, &PgMain_Item_9 }, 
	{ eWvItemType_NamedIndirect, &Pgvars_Item_3 }, 
	{ eWvItemType_NamedIndirect, &Pgvars_Item_4 }, 
	{ eWvItemType_NamedIndirect, &Pgvars_Item_6 }, 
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

/* Ends with a null pointer, not with an item tag as the list above does. */
wvObjectDescriptionPtr gWvSoftPageObjectList[] = {
	&WvSoftPageForm,
	(wvObjectDescriptionPtr) 0
};

void ProcessSoftPageForm(void *theTaskDataPtr, 
		Signed16Ptr theIndexValuesPtr) {

	return;
}

#endif	/* WebvaneServer */
