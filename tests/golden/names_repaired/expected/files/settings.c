/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* *********************************** */
/* *    Built from "settings.htm"    * */
/* *********************************** */

extern wvObjectDescription Pgsettings;

static char Pgsettings_Item_1[] =
	C_oHTML C_oBODY ">\n";

/* There is no Pgsettings_Item_2, because the second place in Pgsettings_Items is taken by the form
   header, which points to Pgsettings_Form_1. */
static char Pgsettings_Item_3[] =
	C_oP "Loop: ";

extern char for_[];
/* The form field is called "for", but that is a C keyword, so the variable behind it is for_. The
   same split applies to "int", "do" and "while" below. */
static wvTextFormItem Pgsettings_Item_4 = {
	"for",
	&for_,
	&for_,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	10,
	10
};

/* Closes the paragraph that Pgsettings_Item_3 opened. The text field is sent between the two, so
   the order in Pgsettings_Items keeps the tags paired. */
static char Pgsettings_Item_5[] =
	C_xP C_oP "Whole numbers: ";

extern Boolean int_;
static wvCheckboxFormItem Pgsettings_Item_6 = {
	"int",
	&int_,
	&int_,
	eWvVarType_Direct,
	eWvVarType_Direct
};

static char Pgsettings_Item_7[] =
	C_xP C_oP "Days: ";

extern wvOption_MultiSelect Pgsettings_Item_8_Option_1;
/* Holds only the first option; the others are reached through each option's first pointer. */
static wvFixedMultiSelectFormItem Pgsettings_Item_8 = {
	"days",
	&Pgsettings_Item_8_Option_1,
	1
};

extern wvOption_MultiSelect Pgsettings_Item_8_Option_2;
extern Boolean do_;
/* The options form a chain: "do" leads to "while", then to "other", whose null pointer ends it.
   Each one refers to an option defined after it, which is why the extern lines are needed. */
wvOption_MultiSelect Pgsettings_Item_8_Option_1 = {
	&Pgsettings_Item_8_Option_2,
	"do",
	&do_,
	&do_,
	eWvVarType_Direct,
	eWvVarType_Direct
};

extern wvOption_MultiSelect Pgsettings_Item_8_Option_3;
extern Boolean while_;
wvOption_MultiSelect Pgsettings_Item_8_Option_2 = {
	&Pgsettings_Item_8_Option_3,
	"while",
	&while_,
	&while_,
	eWvVarType_Direct,
	eWvVarType_Direct
};

extern Boolean other;
wvOption_MultiSelect Pgsettings_Item_8_Option_3 = {
	(wvOption_MultiSelectPtr) 0,
	"other",
	&other,
	&other,
	eWvVarType_Direct,
	eWvVarType_Direct
};

static char Pgsettings_Item_9[] =
	C_xP;

/* The value 2 equals the number of the "high" button below. The extern line after it keeps the
   internal linkage given by static. */
static wvOneOfSeveral Pgsettings_StaticItem_1 = 2;
extern wvOneOfSeveral Pgsettings_StaticItem_1;
extern wvOneOfSeveral fan;
/* Both radio buttons point to this group, which is what makes them alternatives. Its first
   variable is the fixed item above and its second is fan, unlike the checkbox, which names one
   variable twice. */
static wvRadioGroupInfo Pgsettings_RadioGroup_1 = {
	"fan",
	&Pgsettings_StaticItem_1,
	&fan,
	eWvVarType_Direct,
	eWvVarType_Direct
};

static char Pgsettings_Item_10[] =
	C_oP "Fan: ";

static wvRadioButtonFormItem Pgsettings_Item_11 = {
	&Pgsettings_RadioGroup_1,
	"low",
	1
};

static wvRadioButtonFormItem Pgsettings_Item_12 = {
	&Pgsettings_RadioGroup_1,
	"high",
	2
};

static char Pgsettings_Item_13[] =
	C_xP C_oP "Offset: ";

/* This is the lowest value a signed 16-bit number can hold. The display item below must keep the
   Signed16 type to match it. */
static Signed16 Pgsettings_StaticItem_2 = -32768;
extern Signed16 Pgsettings_StaticItem_2;
static wvTextDisplayItem Pgsettings_Item_14 = {
	&Pgsettings_StaticItem_2,
	eWvVarType_Direct,
	eWvTextType_Signed16,
	20
};

static char Pgsettings_Item_15[] =
	C_xP C_oP "Step: ";

extern char step[];
static wvTextDisplayItem Pgsettings_Item_16 = {
	&step,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	65535
};

static char Pgsettings_Item_17[] =
	C_xP;

static wvButtonFormItem Pgsettings_Item_18 = {
	"Save"
};

static char Pgsettings_Item_19[] =
	C_xFORM C_xBODY_xHTML;



/* Lists only the input controls, using the same objects as Pgsettings_Items. A control added to
   the page's form has to be entered in both lists. */
static wvItem Pgsettings_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, &Pgsettings_Item_4 }, 
	{ eWvItemType_FormCheckbox, &Pgsettings_Item_6 }, 
	{ eWvItemType_FormFixedMultiSelect, &Pgsettings_Item_8 }, 
	{ eWvItemType_FormRadioButton, &Pgsettings_Item_11 }, 
	{ eWvItemType_FormRadioButton, &Pgsettings_Item_12 }, 
	{ eWvItemType_FormSubmit, &Pgsettings_Item_18 }, 
	{ eWvItemType_LastItemInList } 
};

/* Refers back to the page that contains the form. The processing function is null, so no routine
   is attached to this form. */
static wvObjectExtension Pgsettings_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&Pgsettings,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

/* Shares the path "/settings" with the page itself; the data type, Form here and Html there, tells
   the two apart. */
wvObjectDescription Pgsettings_Form_1 = {
	"/settings",
	Pgsettings_Form_1_Items,
	&Pgsettings_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* The entries stand in page order, with fixed text between the controls. Moving one would separate
   opening tags from their closing tags. */
static wvItem Pgsettings_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgsettings_Item_1 }, 
	{ eWvItemType_FormHeader, &Pgsettings_Form_1 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsettings_Item_3 }, 
	{ eWvItemType_FormAsciiText, &Pgsettings_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsettings_Item_5 }, 
	{ eWvItemType_FormCheckbox, &Pgsettings_Item_6 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsettings_Item_7 }, 
	{ eWvItemType_FormFixedMultiSelect, &Pgsettings_Item_8 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsettings_Item_9 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsettings_Item_10 }, 
	{ eWvItemType_FormRadioButton, &Pgsettings_Item_11 }, 
	{ eWvItemType_FormRadioButton, &Pgsettings_Item_12 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsettings_Item_13 }, 
	{ eWvItemType_DisplayText, &Pgsettings_Item_14 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsettings_Item_15 }, 
	{ eWvItemType_DisplayText, &Pgsettings_Item_16 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsettings_Item_17 }, 
	{ eWvItemType_FormSubmit, &Pgsettings_Item_18 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsettings_Item_19 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgsettings = {
	"/settings",
	Pgsettings_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
