/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

/* Collects the named items of the Main page in one list and attaches that list to a form object.
   The items are defined in Main.c and shared by address, so a change there applies here as well.
   The form reaches ProcessSoftPageForm and PgMain through its extension. A null-terminated object
   list then makes the form available to the master list of pages. */
extern const wvNamedIndirectItem PgMain_Item_3;
extern const wvNamedTextDisplayItem PgMain_Item_5;

wvItem gWvSoftPageItemList[] = { 
	{ eWvItemType_NamedIndirect, (void *) &PgMain_Item_3 }, 
	{ eWvItemType_NamedDisplayText, (void *) &PgMain_Item_5 }, 
	{ eWvItemType_LastItemInList } 
};


extern const wvObjectDescription PgMain;
extern void ProcessSoftPageForm(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
/* The first slot names the routine for this form, and the second points back to the page the items
   came from. */
static const wvObjectExtension WvSoftPageForm_ObjectExtension = {
	ProcessSoftPageForm,
	(wvObjectDescriptionPtr) &PgMain,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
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

/* Has an empty body, so a call changes nothing. */
void ProcessSoftPageForm(void *theTaskDataPtr, 
		Signed16Ptr theIndexValuesPtr) {

	return;
}

#endif	/* WebvaneServer */
