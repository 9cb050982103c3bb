/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "setup.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgsetup;

/* Opens the paragraph that Pgsetup_Item_3 closes, so the uptime value lands inside it. */
static char Pgsetup_Item_1[] =
	C_oHTML C_oBODY ">\n"
	C_oP "Uptime: ";

extern Unsigned32 WvGet_setup_Display_1(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* The Complex tag marks a function that also takes task data, a name and index values. Its
   Unsigned32 result must agree with the text type given here. */
static wvTextDisplayItem Pgsetup_Item_2 = {
	WvGet_setup_Display_1,
	eWvVarType_Complex,
	eWvTextType_Unsigned32,
	20
};

static char Pgsetup_Item_3[] =
	C_xP;

static char Pgsetup_Item_5[] =
	"Host ";

extern char *WvGet_host(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void WvSet_host(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* Read and store functions are separate and each has its own tag. The getter returns a char
   pointer and the setter takes one, which fits the ASCII type. */
static wvTextFormItem Pgsetup_Item_6 = {
	"host",
	WvGet_host,
	WvSet_host,
	eWvVarType_Complex,
	eWvVarType_Complex,
	eWvTextType_ASCII,
	16,
	32
};

static char Pgsetup_Item_7[] =
	"Port ";

extern Unsigned16 WvGet_port(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void WvSet_port(void *theTaskDataPtr, Unsigned16 theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* For a number the value is passed and returned as Unsigned16 instead of by pointer, so text type
   and both function signatures must change together. */
static wvTextFormItem Pgsetup_Item_8 = {
	"port",
	WvGet_port,
	WvSet_port,
	eWvVarType_Complex,
	eWvVarType_Complex,
	eWvTextType_Unsigned16,
	20,
	20
};

static char Pgsetup_Item_9[] =
	"Secure ";

extern Boolean WvGet_secure(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void WvSet_secure(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* A checkbox has no text type entry; its functions exchange a Boolean. */
static wvCheckboxFormItem Pgsetup_Item_10 = {
	"secure",
	WvGet_secure,
	WvSet_secure,
	eWvVarType_Complex,
	eWvVarType_Complex
};

static char Pgsetup_Item_11[] =
	"Notes ";

/* Takes one argument more than the other getters, an item number, so a getter of the usual form
   cannot simply be put in its place. */
extern char *WvGet_notes(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, Unsigned16 theItemNumber);
/* The store pointer is null, so this field has a source for its text but no function to store it. */
static wvTextAreaFormItem Pgsetup_Item_12 = {
	"notes",
	WvGet_notes,
	(void *) 0,
	eWvVarType_Complex,
	eWvVarType_Direct,
	3,
	40
};

static char Pgsetup_Item_13[] =
	"\n";

static wvButtonFormItem Pgsetup_Item_14 = {
	"Apply"
};

static char Pgsetup_Item_15[] =
	C_xFORM;

extern char *WvGet_query(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void WvSet_query(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* Belongs to the second form, with its own pair of functions. */
static wvTextFormItem Pgsetup_Item_17 = {
	"query",
	WvGet_query,
	WvSet_query,
	eWvVarType_Complex,
	eWvVarType_Complex,
	eWvTextType_ASCII,
	8,
	8
};

static char Pgsetup_Item_18[] =
	C_xFORM C_xBODY_xHTML;



/* The inputs of the first form, without labels. An input added to the page must be added here as
   well, or the form object will not know of it. */
static wvItem Pgsetup_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, &Pgsetup_Item_6 }, 
	{ eWvItemType_FormAsciiText, &Pgsetup_Item_8 }, 
	{ eWvItemType_FormCheckbox, &Pgsetup_Item_10 }, 
	{ eWvItemType_FormTextArea, &Pgsetup_Item_12 }, 
	{ eWvItemType_FormSubmit, &Pgsetup_Item_14 }, 
	{ eWvItemType_LastItemInList } 
};

extern void WvStorePgsetup_Form_1_Data(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
/* Unlike forms without processing, this one names a function of its own,
   WvStorePgsetup_Form_1_Data, and links back to the setup page. */
static wvObjectExtension Pgsetup_Form_1_ObjectExtension = {
	WvStorePgsetup_Form_1_Data,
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


/* A single text field and no submit button. */
static wvItem Pgsetup_Form_2_Items[] = { 
	{ eWvItemType_FormAsciiText, &Pgsetup_Item_17 }, 
	{ eWvItemType_LastItemInList } 
};

extern void WvStorePgsetup_Form_2_Data(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
static wvObjectExtension Pgsetup_Form_2_ObjectExtension = {
	WvStorePgsetup_Form_2_Data,
	&Pgsetup,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

/* The data type is FormGet where the first form has Form, so the two differ in how their data is
   sent even though the objects are otherwise built alike. */
wvObjectDescription Pgsetup_Form_2 = {
	"/Forms/setup_2",
	Pgsetup_Form_2_Items,
	&Pgsetup_Form_2_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeFormGet,
	eWvObjectTypeDynamic
};

/* The first form is closed by Pgsetup_Item_15 before the second header, since HTML forms must not
   be nested. The second is closed in the last string, together with the body. */
static wvItem Pgsetup_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_1 }, 
	{ eWvItemType_DisplayText, &Pgsetup_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_3 }, 
	{ eWvItemType_FormHeader, &Pgsetup_Form_1 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_5 }, 
	{ eWvItemType_FormAsciiText, &Pgsetup_Item_6 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_7 }, 
	{ eWvItemType_FormAsciiText, &Pgsetup_Item_8 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_9 }, 
	{ eWvItemType_FormCheckbox, &Pgsetup_Item_10 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_11 }, 
	{ eWvItemType_FormTextArea, &Pgsetup_Item_12 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_13 }, 
	{ eWvItemType_FormSubmit, &Pgsetup_Item_14 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_15 }, 
	{ eWvItemType_FormHeader, &Pgsetup_Form_2 }, 
	{ eWvItemType_FormAsciiText, &Pgsetup_Item_17 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_18 }, 
	{ eWvItemType_LastItemInList } 
};


extern void WvFetchsetupData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
/* Here the processing function belongs to the page itself, and the page pointer that the forms
   fill with Pgsetup is null. */
static wvObjectExtension Pgsetup_ObjectExtension = {
	WvFetchsetupData,
	(wvObjectDescriptionPtr) 0,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

/* This page has an extension, so its third entry is not null as it is for a page without
   processing. */
wvObjectDescription Pgsetup = {
	"/setup",
	Pgsetup_Items,
	&Pgsetup_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
