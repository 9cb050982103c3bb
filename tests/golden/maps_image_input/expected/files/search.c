/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "search.htm"    * */
/* ********************************* */

extern wvObjectDescription Pgsearch;

static char Pgsearch_Item_1[] =
	C_oHTML C_oBODY ">\n";

static char Pgsearch_Item_3[] =
	"Find ";

extern char query[];
/* The query array serves for both reading and storing, so the field shows what was last stored
   there. */
static wvTextFormItem Pgsearch_Item_4 = {
	"query",
	&query,
	&query,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	12,
	12
};

extern char go[];
/* With the Direct tag the pointer is the address of a variable, here the char array go. */
static wvImageFormItem Pgsearch_Item_5 = {
	"go",
	&go,
	eWvVarType_Direct,
};

extern void SetZoom(char *theValuePtr);
/* With the Function tag the same pointer slot holds a function instead, so tag and target must be
   changed together. SetZoom takes a char pointer as its value. */
wvImageFormItem ZoomButton = {
	"zoom",
	SetZoom,
	eWvVarType_Function,
};

static char Pgsearch_Item_7[] =
	C_xFORM C_xBODY_xHTML;



/* Inputs of the form without the label text. The items are shared with the page list, so name and
   storage cannot drift apart between the two. */
static wvItem Pgsearch_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, &Pgsearch_Item_4 }, 
	{ eWvItemType_FormImage, &Pgsearch_Item_5 }, 
	{ eWvItemType_FormImage, &ZoomButton }, 
	{ eWvItemType_LastItemInList } 
};

static wvObjectExtension Pgsearch_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&Pgsearch,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgsearch_Form_1 = {
	"/Forms/Search",
	Pgsearch_Form_1_Items,
	&Pgsearch_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* The form header opens the form, and the last string closes form and body, so new inputs belong
   between them. */
static wvItem Pgsearch_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgsearch_Item_1 }, 
	{ eWvItemType_FormHeader, &Pgsearch_Form_1 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsearch_Item_3 }, 
	{ eWvItemType_FormAsciiText, &Pgsearch_Item_4 }, 
	{ eWvItemType_FormImage, &Pgsearch_Item_5 }, 
	{ eWvItemType_FormImage, &ZoomButton }, 
	{ eWvItemType_DataZeroTerminated, &Pgsearch_Item_7 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgsearch = {
	"/search",
	Pgsearch_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
