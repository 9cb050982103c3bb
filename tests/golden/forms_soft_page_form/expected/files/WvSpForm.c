/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

/* Builds one form out of the login page's input fields, which stay defined in login.c and are
   shared by pointer. The form's extension names ProcessSoftPageForm and points to PgMain, and the
   object list at the end hands the form to WvPages.c. */
extern wvTextFormItem Pglogin_Item_4;
extern wvTextFormItem LoginPassword;
extern wvCheckboxFormItem Pglogin_Item_7;

/* Takes the three value fields but not the Login button. */
wvItem gWvSoftPageItemList[] = { 
	{ eWvItemType_FormAsciiText, &Pglogin_Item_4 }, 
	{ eWvItemType_FormPasswordText, &LoginPassword }, 
	{ eWvItemType_FormCheckbox, &Pglogin_Item_7 }, 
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

void ProcessSoftPageForm(void *theTaskDataPtr, 
		Signed16Ptr theIndexValuesPtr) {

	return;
}

#endif	/* WebvaneServer */
