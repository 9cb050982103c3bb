/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "hyphen.htm"    * */
/* ********************************* */

extern wvObjectDescription Pghyphen;

extern char host[];
/* Reads and writes go through one variable, host, since both address entries are the same and both
   are Direct. */
static wvTextFormItem Pghyphen_Item_2 = {
	"host",
	&host,
	&host,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20,
	20
};

static char Pghyphen_Item_3[] =
	C_xFORM;



/* Shares Pghyphen_Item_2 with the page list, so a change to the field's description reaches both
   the shown page and the submitted form. */
static wvItem Pghyphen_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, &Pghyphen_Item_2 }, 
	{ eWvItemType_LastItemInList } 
};

/* No processing function is attached, and the next page is the form's own page. */
static wvObjectExtension Pghyphen_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&Pghyphen,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pghyphen_Form_1 = {
	"/set",
	Pghyphen_Form_1_Items,
	&Pghyphen_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* The header comes first and the closing tag last, so the field falls inside the form. The header
   entry points to an object description, not to text. */
static wvItem Pghyphen_Items[] = { 
	{ eWvItemType_FormHeader, &Pghyphen_Form_1 }, 
	{ eWvItemType_FormAsciiText, &Pghyphen_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, &Pghyphen_Item_3 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pghyphen = {
	"/hyphen",
	Pghyphen_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
