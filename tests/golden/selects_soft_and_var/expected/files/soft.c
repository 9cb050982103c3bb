/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "soft.htm"    * */
/* ******************************* */

extern wvObjectDescription Pgsoft;

extern wvOneOfSeveral speed;
extern wvOption_OneSelect Pgsoft_Item_2_Option_1;
/* External linkage lets WvSpForm.c put this same object into the soft page form. It therefore sits
   in three item lists: that one, the page's and this form's. */
wvFixedSingleSelectFormItem Pgsoft_Item_2 = {
	"speed",
	&Pgsoft_Item_2_Option_1,
	&speed,
	&speed,
	eWvVarType_Direct,
	eWvVarType_Direct,
	1
};

extern wvOption_OneSelect Pgsoft_Item_2_Option_2;
/* Start of a two-option chain in which "10" is 1 and "100" is 2. */
wvOption_OneSelect Pgsoft_Item_2_Option_1 = {
	&Pgsoft_Item_2_Option_2,
	"10",
	1
};

wvOption_OneSelect Pgsoft_Item_2_Option_2 = {
	(wvOption_OneSelectPtr) 0,
	"100",
	2
};

char Pgsoft_Item_3[] =
	"\n";

extern wvOption_MultiSelect Flags_Option_1;
/* Goes by the name Flags and not by a numbered one, though it fills the fourth place in the page.
   WvSpForm.c refers to it by this name, which must be unique across the linked program. */
wvFixedMultiSelectFormItem Flags = {
	"flags",
	&Flags_Option_1,
	1
};

extern Boolean Fast;
/* The only option, so its link is null at once. The Boolean Fast serves both as the value to read
   and as the place to store. */
wvOption_MultiSelect Flags_Option_1 = {
	(wvOption_MultiSelectPtr) 0,
	"Fast",
	&Fast,
	&Fast,
	eWvVarType_Direct,
	eWvVarType_Direct
};

char Pgsoft_Item_5[] =
	"\n"
	C_xFORM;



/* Carries the inputs without the text between them. WvSpForm.c has a list of its own, so a new
   input may need adding there too. */
static wvItem Pgsoft_Form_1_Items[] = { 
	{ eWvItemType_FormFixedSingleSelect, &Pgsoft_Item_2 }, 
	{ eWvItemType_FormFixedMultiSelect, &Flags }, 
	{ eWvItemType_LastItemInList } 
};

static wvObjectExtension Pgsoft_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&Pgsoft,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

/* External so that WvPages.c can list it next to Pgsoft, with which it shares the path "/soft". */
wvObjectDescription Pgsoft_Form_1 = {
	"/soft",
	Pgsoft_Form_1_Items,
	&Pgsoft_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* The form header comes first, so numbering of the other items starts at 2. Pgsoft_Item_5 closes
   the form. */
static wvItem Pgsoft_Items[] = { 
	{ eWvItemType_FormHeader, &Pgsoft_Form_1 }, 
	{ eWvItemType_FormFixedSingleSelect, &Pgsoft_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsoft_Item_3 }, 
	{ eWvItemType_FormFixedMultiSelect, &Flags }, 
	{ eWvItemType_DataZeroTerminated, &Pgsoft_Item_5 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgsoft = {
	"/soft",
	Pgsoft_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
