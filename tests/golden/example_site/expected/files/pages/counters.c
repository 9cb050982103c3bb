/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ***************************************** */
/* *    Built from "pages/counters.htm"    * */
/* ***************************************** */

extern const wvObjectDescription Pgcounters;

/* Stops after opening the cell for the first value. Pgcounters_Item_3 closes that cell, so the
   number from WvGet_counters_Display_1 has to come between the two. */
static const char Pgcounters_Item_1[] =
	C_oHTML_oHEAD_oTITLE "Traffic counters" C_xTITLE STYLE_LINK C_xHEAD
	C_oBODY ">\n"
	C_oH1 "Traffic counters" C_xH1 "<!-- The values are fields of one "
	"structure that the device fills for each request. -->\n"
	C_oTABLE_BORDER "1" C_CELLPADDING "4>\n"
	C_oTR_ALIGN_LEFT ">" C_oTH "Counter" C_xTH C_oTH "Value" C_xTH C_xTR
	C_oTR C_oTD "Packets in" C_xTD C_oTD;

extern Unsigned32 WvGet_counters_Display_1(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* The getter reads a field of the structure that WvFetchcountersData fills, so the fetch must have
   run for this request before the value is shown. */
static const wvTextDisplayItem Pgcounters_Item_2 = {
	(void *) WvGet_counters_Display_1,
	eWvVarType_Complex,
	eWvTextType_Unsigned32,
	20
};

static const char Pgcounters_Item_3[] =
	C_xTD C_xTR C_oTR C_oTD "Packets out" C_xTD C_oTD;

extern Unsigned32 WvGet_counters_Display_2(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
static const wvTextDisplayItem Pgcounters_Item_4 = {
	(void *) WvGet_counters_Display_2,
	eWvVarType_Complex,
	eWvTextType_Unsigned32,
	20
};

static const char Pgcounters_Item_5[] =
	C_xTD C_xTR C_oTR C_oTD "Errors" C_xTD C_oTD;

extern Unsigned16 WvGet_counters_Display_3(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* This counter is 16 bits wide, unlike the two before it. The tag, the return type of the getter
   and the field fcounters_Display_3 must all agree, because the cast hides a mismatch. */
static const wvTextDisplayItem Pgcounters_Item_6 = {
	(void *) WvGet_counters_Display_3,
	eWvVarType_Complex,
	eWvTextType_Unsigned16,
	20
};

static const char Pgcounters_Item_7[] =
	C_xTD C_xTR C_oTR C_oTD "Last peer" C_xTD C_oTD;

extern char *WvGet_peer(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* The width 15 is enough for the longest dotted IPv4 address: four groups of three digits and
   three dots make 12 + 3 = 15. */
static const wvNamedTextDisplayItem Pgcounters_Item_8 = {
	"peer",
	(void *) WvGet_peer,
	eWvVarType_Complex,
	eWvTextType_DotForm,
	15
};

static const char Pgcounters_Item_9[] =
	C_xTD C_xTR C_xTABLE "<!-- Clearing takes effect on the counters chosen"
	" here. -->\n";

static const char Pgcounters_Item_11[] =
	"Clear ";

extern wvOneOfSeveral WvGet_clear(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void WvSet_clear(void *theTaskDataPtr, wvOneOfSeveral theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* Declared ahead of its definition because the select item takes its address, and the option in
   turn needs the address of the one after it. */
extern const wvOption_OneSelect Pgcounters_Item_12_Option_1;
/* Points to the first option only; the others are found by following the links. WvGet_clear
   supplies the current choice and WvSet_clear takes the new one, so both must use wvOneOfSeveral. */
static const wvFixedSingleSelectFormItem Pgcounters_Item_12 = {
	"clear",
	(void *) &Pgcounters_Item_12_Option_1,
	(void *) WvGet_clear,
	(void *) WvSet_clear,
	eWvVarType_Complex,
	eWvVarType_Complex,
	1
};

extern const wvOption_OneSelect Pgcounters_Item_12_Option_2;
/* The options form a linked list: "packets" with number 1 leads to "errors" with number 2.
   WvFetchcountersData sets fclear to 0, which is the number of neither option. */
const wvOption_OneSelect Pgcounters_Item_12_Option_1 = {
	(void *) &Pgcounters_Item_12_Option_2,
	"packets",
	1
};

/* The null link ends the list. A further option has to be linked here and given its own number. */
const wvOption_OneSelect Pgcounters_Item_12_Option_2 = {
	(wvOption_OneSelectPtr) 0,
	"errors",
	2
};

static const char Pgcounters_Item_13[] =
	"\n"
	"every ";

extern char *WvGet_period(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void WvSet_period(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* WvGet_period and WvSet_period work on fperiod, which is four bytes long in counters_v.c. Look at
   that array and at the copy in the setter before changing the 4s here. */
static const wvTextFormItem Pgcounters_Item_14 = {
	"period",
	(void *) WvGet_period,
	(void *) WvSet_period,
	eWvVarType_Complex,
	eWvVarType_Complex,
	eWvTextType_ASCII,
	4,
	4
};

static const char Pgcounters_Item_15[] =
	"minutes\n";

static const wvButtonFormItem Pgcounters_Item_16 = {
	"Apply"
};

static const char Pgcounters_Item_17[] =
	C_xFORM C_oP STATUS_LINK "| " C_oANCHOR_HREF "/map\">Map" C_xANCHOR
	C_xP C_xBODY_xHTML;



/* Holds just the input items and the button, without the text between them. The entries point to
   the same structures as the page list, so names, getters and setters cannot drift apart between
   showing the form and handling it. */
static const wvItem Pgcounters_Form_1_Items[] = { 
	{ eWvItemType_FormFixedSingleSelect, (void *) &Pgcounters_Item_12 }, 
	{ eWvItemType_FormAsciiText, (void *) &Pgcounters_Item_14 }, 
	{ eWvItemType_FormSubmit, (void *) &Pgcounters_Item_16 }, 
	{ eWvItemType_LastItemInList } 
};

extern void WvStorePgcounters_Form_1_Data(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
/* Ties the form to its store routine and back to the Pgcounters page.
   WvStorePgcounters_Form_1_Data reads what the setters have put into the request structure, so it
   is useful only after they have run. */
static const wvObjectExtension Pgcounters_Form_1_ObjectExtension = {
	WvStorePgcounters_Form_1_Data,
	(wvObjectDescriptionPtr) &Pgcounters,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

/* The form is an object with a path of its own, separate from "/counters". It must therefore also
   be listed in gWvObjectList. */
const wvObjectDescription Pgcounters_Form_1 = {
	"/Forms/Counters",
	(wvItemPtr) Pgcounters_Form_1_Items,
	(wvObjectExtensionPtr) &Pgcounters_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* The FormHeader entry points to the form object and takes the place of the number 10 that is
   skipped in the item names. It must come before the input items, and Pgcounters_Item_17 closes
   the form after the button. */
static const wvItem Pgcounters_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgcounters_Item_1 }, 
	{ eWvItemType_DisplayText, (void *) &Pgcounters_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgcounters_Item_3 }, 
	{ eWvItemType_DisplayText, (void *) &Pgcounters_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgcounters_Item_5 }, 
	{ eWvItemType_DisplayText, (void *) &Pgcounters_Item_6 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgcounters_Item_7 }, 
	{ eWvItemType_NamedDisplayText, (void *) &Pgcounters_Item_8 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgcounters_Item_9 }, 
	{ eWvItemType_FormHeader, (void *) &Pgcounters_Form_1 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgcounters_Item_11 }, 
	{ eWvItemType_FormFixedSingleSelect, (void *) &Pgcounters_Item_12 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgcounters_Item_13 }, 
	{ eWvItemType_FormAsciiText, (void *) &Pgcounters_Item_14 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgcounters_Item_15 }, 
	{ eWvItemType_FormSubmit, (void *) &Pgcounters_Item_16 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgcounters_Item_17 }, 
	{ eWvItemType_LastItemInList } 
};


extern void WvFetchcountersData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
/* For the page, the first slot holds the fetch routine, where the form has its store routine. All
   the getters used above depend on the data it prepares. */
static const wvObjectExtension Pgcounters_ObjectExtension = {
	WvFetchcountersData,
	(wvObjectDescriptionPtr) 0,
	(wvObjectDescriptionPtr) 0,
	10,
	kWvObjFlags_None
};

const wvObjectDescription Pgcounters = {
	"/counters",
	(wvItemPtr) Pgcounters_Items,
	(wvObjectExtensionPtr) &Pgcounters_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
