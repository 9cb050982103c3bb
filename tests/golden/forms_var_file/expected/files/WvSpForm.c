/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

/* Builds one form from the settings fields, which are defined in settings.c and shared by pointer.
   The form's extension names ProcessSoftPageForm and points to PgMain, and the object list at the
   end holds the form and a null terminator. */
extern wvTextFormItem Pgsettings_Item_1;
extern wvCheckboxFormItem EnabledBox;
extern wvTextAreaFormItem Pgsettings_Item_3;
extern wvRadioGroupInfo SpeedChoice;

/* The entry type must suit the structure it points to; SpeedChoice is a whole radio group, so it
   is listed as one. */
wvItem gWvSoftPageItemList[] = { 
	{ eWvItemType_FormAsciiText, &Pgsettings_Item_1 }, 
	{ eWvItemType_FormCheckbox, &EnabledBox }, 
	{ eWvItemType_FormTextAreaBuf, &Pgsettings_Item_3 }, 
	{ eWvItemType_FormRadioGroupDyn, &SpeedChoice }, 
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
