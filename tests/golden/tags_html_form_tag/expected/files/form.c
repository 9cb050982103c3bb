/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "form.htm"    * */
/* ******************************* */

extern wvObjectDescription Pgform;

static char Pgform_Item_1[] =
	C_oP "Settings" C_xP;

extern char a[];
/* Both address entries name the same variable, so the field has one storage place. The item is
   listed twice below, once for the page and once for the form. */
static wvTextFormItem Pgform_Item_3 = {
	"a",
	&a,
	&a,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20,
	20
};

static char Pgform_Item_4[] =
	C_xFORM;



/* Only the input fields of the form belong here; markup and the form header are in the page list. */
static wvItem Pgform_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, &Pgform_Item_3 }, 
	{ eWvItemType_LastItemInList } 
};

/* The first description pointer is the next page, here the page that holds the form. */
static wvObjectExtension Pgform_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&Pgform,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgform_Form_1 = {
	"/set",
	Pgform_Form_1_Items,
	&Pgform_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* Whole page in order. The form header takes the second position and points to the form's
   description, which is why there is no Pgform_Item_2. */
static wvItem Pgform_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgform_Item_1 }, 
	{ eWvItemType_FormHeader, &Pgform_Form_1 }, 
	{ eWvItemType_FormAsciiText, &Pgform_Item_3 }, 
	{ eWvItemType_DataZeroTerminated, &Pgform_Item_4 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgform = {
	"/form",
	Pgform_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
