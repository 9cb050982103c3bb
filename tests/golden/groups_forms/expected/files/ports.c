/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "ports.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgports;

static char Pgports_Item_1[] =
	C_oHTML C_oBODY ">\n";

/* Text and fields are kept as separate items so that a list can place them one after another; this
   label comes just before the input. */
static char Pgports_Item_5[] =
	"Port ";

extern char port[];
/* The address of port is given twice, once for reading and once for storing, and each has its own
   Direct tag. The type tag has to agree with the variable, here a char array. */
static wvTextFormItem Pgports_Item_6 = {
	"port",
	&port,
	&port,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	4,
	4
};

/* Body of one pass of the repeat. The tag in each entry tells which structure its pointer refers
   to, so tag and pointer must change together. */
static wvItem Pgports_Item_4_Group[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgports_Item_5 }, 
	{ eWvItemType_FormAsciiText, &Pgports_Item_6 }, 
	{ eWvItemType_LastItemInList } 
};

extern void PortRange(void *theTaskDataPtr, Signed16Ptr theStart,
		Signed16Ptr theLimit, Signed16Ptr theIncrement);
/* The bounds come from PortRange at run time, which writes start 1, limit 10 and increment 1,
   whereas Pgports_Item_9 has its numbers fixed in the table. */
static wvRepeatGroupDynItem Pgports_Item_4 = {
	PortRange,
	Pgports_Item_4_Group
};

static wvButtonFormItem Pgports_Item_7 = {
	"Apply"
};

static char Pgports_Item_8[] =
	C_xFORM;

extern wvObjectDescription Pgports_Form_1;
/* The form header and the closing form tag both sit in this list, outside the repeat, so one form
   encloses all the repeated port fields. */
wvItem Settings[] = { 
	{ eWvItemType_FormHeader, &Pgports_Form_1 }, 
	{ eWvItemType_RepeatGroupDynamic, &Pgports_Item_4 }, 
	{ eWvItemType_FormSubmit, &Pgports_Item_7 }, 
	{ eWvItemType_DataZeroTerminated, &Pgports_Item_8 }, 
	{ eWvItemType_LastItemInList } 
};

static wvButtonFormItem Pgports_Item_11 = {
	"Reset"
};

static char Pgports_Item_12[] =
	C_xFORM;

extern wvObjectDescription Pgports_Form_2;
/* Header, button and closing tag are all inside the repeated body, so each pass yields a complete
   form that refers to the same Pgports_Form_2. */
static wvItem Pgports_Item_9_Group[] = { 
	{ eWvItemType_FormHeader, &Pgports_Form_2 }, 
	{ eWvItemType_FormSubmit, &Pgports_Item_11 }, 
	{ eWvItemType_DataZeroTerminated, &Pgports_Item_12 }, 
	{ eWvItemType_LastItemInList } 
};

/* Start 1, limit 2, increment 1, the same order in which PortRange fills its arguments. */
static wvRepeatGroupItem Pgports_Item_9 = {
	1,
	2,
	1,
	Pgports_Item_9_Group
};

static char Pgports_Item_13[] =
	C_xBODY_xHTML;



/* Holds just the inputs, without labels or closing tags. The port field is listed once here
   although the page repeats it. */
static wvItem Pgports_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, &Pgports_Item_6 }, 
	{ eWvItemType_FormSubmit, &Pgports_Item_7 }, 
	{ eWvItemType_LastItemInList } 
};

/* No processing function is set; the form is tied back to its page through Pgports, which is why
   that object is declared ahead of its definition. */
static wvObjectExtension Pgports_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&Pgports,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgports_Form_1 = {
	"/Forms/ports_1",
	Pgports_Form_1_Items,
	&Pgports_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};


static wvItem Pgports_Form_2_Items[] = { 
	{ eWvItemType_FormSubmit, &Pgports_Item_11 }, 
	{ eWvItemType_LastItemInList } 
};

static wvObjectExtension Pgports_Form_2_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&Pgports,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgports_Form_2 = {
	"/Forms/Reset",
	Pgports_Form_2_Items,
	&Pgports_Form_2_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* Order here is the order on the page. The end marker must stay last, since the list carries no
   count. */
static wvItem Pgports_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgports_Item_1 }, 
	{ eWvItemType_ItemGroup, &Settings }, 
	{ eWvItemType_RepeatGroup, &Pgports_Item_9 }, 
	{ eWvItemType_DataZeroTerminated, &Pgports_Item_13 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgports = {
	"/ports",
	Pgports_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
