/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "port.htm"    * */
/* ******************************* */

extern wvObjectDescription Pgport;

/* The heading is left open here and closed by Pgport_Item_3, so that the host value between them
   appears inside it. */
static char Pgport_Item_1[] =
	C_oHTML C_oBODY ">\n"
	C_oH1 "Port ";

extern char *WvGet_host(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* This is one of three descriptors that read the host through WvGet_host; the text field and the
   later "Host again" item are the others, so all three show the same field. */
static wvNamedTextDisplayItem Pgport_Item_2 = {
	"host",
	WvGet_host,
	eWvVarType_Complex,
	eWvTextType_ASCII,
	20
};

static char Pgport_Item_3[] =
	C_xH1;

static char Pgport_Item_5[] =
	"Name: ";

/* Repeating an extern declaration is legal C as long as both agree, so a change to the signature
   must be made in every copy. */
extern char *WvGet_host(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void WvSet_host(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* The getter supplies the text shown in the field and the setter takes the submitted text; both
   work on fhost in the request cookie. */
static wvTextFormItem Pgport_Item_6 = {
	"host",
	WvGet_host,
	WvSet_host,
	eWvVarType_Complex,
	eWvVarType_Complex,
	eWvTextType_ASCII,
	20,
	20
};

extern Boolean WvGet_enabled(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void WvSet_enabled(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* This descriptor has no text type or sizes, because its getter and setter exchange a plain
   Boolean. */
static wvCheckboxFormItem Pgport_Item_7 = {
	"enabled",
	WvGet_enabled,
	WvSet_enabled,
	eWvVarType_Complex,
	eWvVarType_Complex
};

static char Pgport_Item_8[] =
	"Enabled\n"
	C_xFORM;

extern Boolean WvGet_enabled(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void WvSet_enabled(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* It repeats Pgport_Item_7 under the same name and with the same accessors, so the checkboxes of
   both forms read and write the single fenabled field. */
static wvCheckboxFormItem Pgport_Item_10 = {
	"enabled",
	WvGet_enabled,
	WvSet_enabled,
	eWvVarType_Complex,
	eWvVarType_Complex
};

static char Pgport_Item_11[] =
	"Enabled\n";

/* The button has a label but no getter or setter, so it carries no value into the record. */
static wvButtonFormItem Pgport_Item_12 = {
	"Set"
};

static char Pgport_Item_13[] =
	C_xFORM C_oP "Host again: ";

extern char *WvGet_host(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
static wvNamedTextDisplayItem Pgport_Item_14 = {
	"host",
	WvGet_host,
	eWvVarType_Complex,
	eWvTextType_ASCII,
	20
};

static char Pgport_Item_15[] =
	C_xP C_xBODY_xHTML;



/* A form's list holds its controls alone; labels such as "Name: " appear just in the page's list. */
static wvItem Pgport_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, &Pgport_Item_6 }, 
	{ eWvItemType_FormCheckbox, &Pgport_Item_7 }, 
	{ eWvItemType_LastItemInList } 
};

extern void WvStorePgport_Form_1_Data(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
/* The store routine reads the fields that WvSet_host and WvSet_enabled write, so it has to run
   after the setters. The second slot links the form back to its page. */
static wvObjectExtension Pgport_Form_1_ObjectExtension = {
	WvStorePgport_Form_1_Data,
	&Pgport,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

/* Each form has its own path, "/name" here and "/state" for the other, which keeps their
   submissions apart although both contain "enabled". */
wvObjectDescription Pgport_Form_1 = {
	"/name",
	Pgport_Form_1_Items,
	&Pgport_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};


/* The host field is absent here, so submitting this form does not involve WvSet_host. */
static wvItem Pgport_Form_2_Items[] = { 
	{ eWvItemType_FormCheckbox, &Pgport_Item_10 }, 
	{ eWvItemType_FormSubmit, &Pgport_Item_12 }, 
	{ eWvItemType_LastItemInList } 
};

extern void WvStorePgport_Form_2_Data(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
static wvObjectExtension Pgport_Form_2_ObjectExtension = {
	WvStorePgport_Form_2_Data,
	&Pgport,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgport_Form_2 = {
	"/state",
	Pgport_Form_2_Items,
	&Pgport_Form_2_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* Each form header comes before that form's controls, and the text items after them hold the
   closing C_xFORM. Moving a control across these entries would put it in the other form. */
static wvItem Pgport_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgport_Item_1 }, 
	{ eWvItemType_NamedDisplayText, &Pgport_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, &Pgport_Item_3 }, 
	{ eWvItemType_FormHeader, &Pgport_Form_1 }, 
	{ eWvItemType_DataZeroTerminated, &Pgport_Item_5 }, 
	{ eWvItemType_FormAsciiText, &Pgport_Item_6 }, 
	{ eWvItemType_FormCheckbox, &Pgport_Item_7 }, 
	{ eWvItemType_DataZeroTerminated, &Pgport_Item_8 }, 
	{ eWvItemType_FormHeader, &Pgport_Form_2 }, 
	{ eWvItemType_FormCheckbox, &Pgport_Item_10 }, 
	{ eWvItemType_DataZeroTerminated, &Pgport_Item_11 }, 
	{ eWvItemType_FormSubmit, &Pgport_Item_12 }, 
	{ eWvItemType_DataZeroTerminated, &Pgport_Item_13 }, 
	{ eWvItemType_NamedDisplayText, &Pgport_Item_14 }, 
	{ eWvItemType_DataZeroTerminated, &Pgport_Item_15 }, 
	{ eWvItemType_LastItemInList } 
};


extern void WvFetchportData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
/* The slot that holds a store routine for the forms holds the fetch routine here. One fetch fills
   the record for all host and checkbox items, so it must precede their display. */
static wvObjectExtension Pgport_ObjectExtension = {
	WvFetchportData,
	(wvObjectDescriptionPtr) 0,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgport = {
	"/port",
	Pgport_Items,
	&Pgport_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
