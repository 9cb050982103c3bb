/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "xhtml.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgxhtml;

static char Pgxhtml_Item_1[] =
	C_oP "Network" C_xP;

extern char host[];
/* The last two numbers differ here, 20 and 32, while the hidden field Pgxhtml_Item_9 has 20 for
   both. */
static wvTextFormItem Pgxhtml_Item_3 = {
	"host",
	&host,
	&host,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20,
	32
};

extern Boolean dhcp;
static wvCheckboxFormItem Pgxhtml_Item_4 = {
	"dhcp",
	&dhcp,
	&dhcp,
	eWvVarType_Direct,
	eWvVarType_Direct
};

extern wvOneOfSeveral mode;
/* Declared ahead because the select item points to the first option before that option is defined. */
extern wvOption_OneSelect Pgxhtml_Item_5_Option_1;
/* Holds only the head of the option list; the other options are reached by following the links
   from Pgxhtml_Item_5_Option_1. */
static wvFixedSingleSelectFormItem Pgxhtml_Item_5 = {
	"mode",
	&Pgxhtml_Item_5_Option_1,
	&mode,
	&mode,
	eWvVarType_Direct,
	eWvVarType_Direct,
	1
};

extern wvOption_OneSelect Pgxhtml_Item_5_Option_2;
/* The options form a linked list, 1 to 2 to 3, with the values 1, 2 and 3 for "auto", "manual" and
   "Off". To add an option, link it in here and give it a value of its own. */
wvOption_OneSelect Pgxhtml_Item_5_Option_1 = {
	&Pgxhtml_Item_5_Option_2,
	"auto",
	1
};

extern wvOption_OneSelect Pgxhtml_Item_5_Option_3;
wvOption_OneSelect Pgxhtml_Item_5_Option_2 = {
	&Pgxhtml_Item_5_Option_3,
	"manual",
	2
};

/* The null link ends the option list. */
wvOption_OneSelect Pgxhtml_Item_5_Option_3 = {
	(wvOption_OneSelectPtr) 0,
	"Off",
	3
};

static char Pgxhtml_Item_6[] =
	"\n";

extern char *note;
/* note is a pointer and not an array, so &note is the address of that pointer. Unlike the other
   fields, this one has a null second address. */
static wvTextAreaFormItem Pgxhtml_Item_7 = {
	"note",
	&note,
	(void *) 0,
	eWvVarType_Direct,
	eWvVarType_Direct,
	2,
	30
};

static char Pgxhtml_Item_8[] =
	"\n";

extern char back[];
/* Built just like the visible host field. What makes it hidden is the eWvItemType_FormHiddenText
   entry in both lists below, so the two entries must agree. */
static wvTextFormItem Pgxhtml_Item_9 = {
	"back",
	&back,
	&back,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20,
	20
};

static wvButtonFormItem Pgxhtml_Item_10 = {
	"Save"
};

static char Pgxhtml_Item_11[] =
	C_xFORM;



/* The six controls of the form in page order. The newline items 6 and 8 and the closing tag are
   left out because they are only markup. */
static wvItem Pgxhtml_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, &Pgxhtml_Item_3 }, 
	{ eWvItemType_FormCheckbox, &Pgxhtml_Item_4 }, 
	{ eWvItemType_FormFixedSingleSelect, &Pgxhtml_Item_5 }, 
	{ eWvItemType_FormTextArea, &Pgxhtml_Item_7 }, 
	{ eWvItemType_FormHiddenText, &Pgxhtml_Item_9 }, 
	{ eWvItemType_FormSubmit, &Pgxhtml_Item_10 }, 
	{ eWvItemType_LastItemInList } 
};

static wvObjectExtension Pgxhtml_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&Pgxhtml,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgxhtml_Form_1 = {
	"/cgi/net/",
	Pgxhtml_Form_1_Items,
	&Pgxhtml_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* Repeats the six controls with the markup between them. A control added to the page has to be
   added to the form's list as well. */
static wvItem Pgxhtml_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgxhtml_Item_1 }, 
	{ eWvItemType_FormHeader, &Pgxhtml_Form_1 }, 
	{ eWvItemType_FormAsciiText, &Pgxhtml_Item_3 }, 
	{ eWvItemType_FormCheckbox, &Pgxhtml_Item_4 }, 
	{ eWvItemType_FormFixedSingleSelect, &Pgxhtml_Item_5 }, 
	{ eWvItemType_DataZeroTerminated, &Pgxhtml_Item_6 }, 
	{ eWvItemType_FormTextArea, &Pgxhtml_Item_7 }, 
	{ eWvItemType_DataZeroTerminated, &Pgxhtml_Item_8 }, 
	{ eWvItemType_FormHiddenText, &Pgxhtml_Item_9 }, 
	{ eWvItemType_FormSubmit, &Pgxhtml_Item_10 }, 
	{ eWvItemType_DataZeroTerminated, &Pgxhtml_Item_11 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgxhtml = {
	"/xhtml",
	Pgxhtml_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
