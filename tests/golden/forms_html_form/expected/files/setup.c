/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "setup.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgsetup;

/* Item number 2 is absent because the form header takes that place in Pgsetup_Items; the same
   holds for number 13 and the second form. */
static char Pgsetup_Item_1[] =
	C_oHTML C_oBODY ">\n";

static char Pgsetup_Item_3[] =
	"Host ";

extern char host[];
/* Reading and writing use the same array, so the form shows what was last stored in it. */
static wvTextFormItem Pgsetup_Item_4 = {
	"host",
	&host,
	&host,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	16,
	32
};

static char Pgsetup_Item_5[] =
	"Port ";

extern char port_number[];
/* The field name has a dot, which C does not allow in an identifier, so the variable is called
   port_number. The value is kept as text here and not as a number. */
static wvTextFormItem Pgsetup_Item_6 = {
	"port.number",
	&port_number,
	&port_number,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20,
	20
};

static char Pgsetup_Item_7[] =
	"Secret ";

extern char secret[];
/* Nothing in this record marks the field as a password; the item type in both lists does that. */
static wvTextFormItem Pgsetup_Item_8 = {
	"secret",
	&secret,
	&secret,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20,
	20
};

extern char session[];
/* A hidden field has the same sizes and types as a visible one, though the user sees no box for
   it. */
static wvTextFormItem Pgsetup_Item_9 = {
	"session",
	&session,
	&session,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20,
	20
};

/* The caption is the only content, so the button has no value that could be stored. */
static wvButtonFormItem Pgsetup_Item_10 = {
	"Apply the settings"
};

static wvButtonFormItem Pgsetup_Item_11 = {
	"Undo"
};

/* Closes the first form before the header of the second is sent, as HTML does not allow one form
   inside another. */
static char Pgsetup_Item_12[] =
	C_xFORM;

extern char query[];
/* Belongs to the second form only, so it is left out of Pgsetup_Form_1_Items. */
static wvTextFormItem Pgsetup_Item_14 = {
	"query",
	&query,
	&query,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	8,
	8
};

static char Pgsetup_Item_15[] =
	C_xFORM C_xBODY_xHTML;



/* Fields that are posted with the first form. The item types must match those in Pgsetup_Items,
   where the same records appear again with their labels. */
static wvItem Pgsetup_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, &Pgsetup_Item_4 }, 
	{ eWvItemType_FormAsciiText, &Pgsetup_Item_6 }, 
	{ eWvItemType_FormPasswordText, &Pgsetup_Item_8 }, 
	{ eWvItemType_FormHiddenText, &Pgsetup_Item_9 }, 
	{ eWvItemType_FormSubmit, &Pgsetup_Item_10 }, 
	{ eWvItemType_FormReset, &Pgsetup_Item_11 }, 
	{ eWvItemType_LastItemInList } 
};

/* Points to Pgsetup, so both forms on this page lead back to the page itself. */
static wvObjectExtension Pgsetup_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&Pgsetup,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgsetup_Form_1 = {
	"/Forms/Setup",
	Pgsetup_Form_1_Items,
	&Pgsetup_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};


static wvItem Pgsetup_Form_2_Items[] = { 
	{ eWvItemType_FormAsciiText, &Pgsetup_Item_14 }, 
	{ eWvItemType_LastItemInList } 
};

static wvObjectExtension Pgsetup_Form_2_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&Pgsetup,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

/* The data type is the Get variant, so a browser puts the field in the address, as in
   /Forms/setup_2?query=abc, and not in the body of the request. The URL must differ from that of
   the first form. */
wvObjectDescription Pgsetup_Form_2 = {
	"/Forms/setup_2",
	Pgsetup_Form_2_Items,
	&Pgsetup_Form_2_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeFormGet,
	eWvObjectTypeDynamic
};

/* Two form headers divide the page. A field belongs to the header that comes before it, so moving
   an entry past Pgsetup_Item_12 would take it out of the first form on the page but not out of
   Pgsetup_Form_1_Items. */
static wvItem Pgsetup_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_1 }, 
	{ eWvItemType_FormHeader, &Pgsetup_Form_1 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_3 }, 
	{ eWvItemType_FormAsciiText, &Pgsetup_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_5 }, 
	{ eWvItemType_FormAsciiText, &Pgsetup_Item_6 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_7 }, 
	{ eWvItemType_FormPasswordText, &Pgsetup_Item_8 }, 
	{ eWvItemType_FormHiddenText, &Pgsetup_Item_9 }, 
	{ eWvItemType_FormSubmit, &Pgsetup_Item_10 }, 
	{ eWvItemType_FormReset, &Pgsetup_Item_11 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_12 }, 
	{ eWvItemType_FormHeader, &Pgsetup_Form_2 }, 
	{ eWvItemType_FormAsciiText, &Pgsetup_Item_14 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_15 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgsetup = {
	"/setup",
	Pgsetup_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
