/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "table.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgtable;

static char Pgtable_Item_1[] =
	C_oHTML C_oBODY ">" C_oTABLE "\n";

static char Pgtable_Item_3[] =
	C_oTR C_oTD;

extern Unsigned16 WvGet_table_Display_1(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* The number comes from a function rather than a variable, which is why this is
   eWvVarType_Complex. The text type has to agree with the Unsigned16 that WvGet_table_Display_1
   returns. */
static wvTextDisplayItem Pgtable_Item_4 = {
	WvGet_table_Display_1,
	eWvVarType_Complex,
	eWvTextType_Unsigned16,
	20
};

static char Pgtable_Item_5[] =
	C_xTD C_xTR;

/* One pass of the first repeat group: row opening, number, row closing. The last entry has no data
   pointer and only marks the end, so new entries must go before it. */
static wvItem Pgtable_Item_2_Group[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgtable_Item_3 }, 
	{ eWvItemType_DisplayText, &Pgtable_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, &Pgtable_Item_5 }, 
	{ eWvItemType_LastItemInList } 
};

extern void WvRepeatGroup_Rows(void *theTaskDataPtr, Signed16Ptr theStart,
		Signed16Ptr theLimit, Signed16Ptr theIncrement);
/* Ties the range function to the items it repeats. Pgtable_Item_7 names the same function, so both
   tables run over the same range and a change to it affects both. */
static wvRepeatGroupDynItem Pgtable_Item_2 = {
	WvRepeatGroup_Rows,
	Pgtable_Item_2_Group
};

static char Pgtable_Item_6[] =
	C_xTABLE C_oTABLE "\n";

static char Pgtable_Item_8[] =
	C_oTR C_oTD;

extern char *WvGet_table_Display_2(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* Same arrangement as Pgtable_Item_4, but the function returns a char pointer, so the text type is
   ASCII. */
static wvTextDisplayItem Pgtable_Item_9 = {
	WvGet_table_Display_2,
	eWvVarType_Complex,
	eWvTextType_ASCII,
	6
};

static char Pgtable_Item_10[] =
	C_xTD C_xTR;

static wvItem Pgtable_Item_7_Group[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgtable_Item_8 }, 
	{ eWvItemType_DisplayText, &Pgtable_Item_9 }, 
	{ eWvItemType_DataZeroTerminated, &Pgtable_Item_10 }, 
	{ eWvItemType_LastItemInList } 
};

extern void WvRepeatGroup_Rows(void *theTaskDataPtr, Signed16Ptr theStart,
		Signed16Ptr theLimit, Signed16Ptr theIncrement);
static wvRepeatGroupDynItem Pgtable_Item_7 = {
	WvRepeatGroup_Rows,
	Pgtable_Item_7_Group
};

static char Pgtable_Item_11[] =
	C_xTABLE C_xBODY_xHTML;


/* Top level of the page, in page order. Items 3 to 5 and 8 to 10 are missing here because they
   belong to the two group lists and are reached through Pgtable_Item_2 and Pgtable_Item_7. */
static wvItem Pgtable_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgtable_Item_1 }, 
	{ eWvItemType_RepeatGroupDynamic, &Pgtable_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, &Pgtable_Item_6 }, 
	{ eWvItemType_RepeatGroupDynamic, &Pgtable_Item_7 }, 
	{ eWvItemType_DataZeroTerminated, &Pgtable_Item_11 }, 
	{ eWvItemType_LastItemInList } 
};


extern void WvFetchtableData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
/* Exists to attach WvFetchtableData to the page. There is no next page and no refresh page, so
   both description pointers are null and the refresh time is 0. */
static wvObjectExtension Pgtable_ObjectExtension = {
	WvFetchtableData,
	(wvObjectDescriptionPtr) 0,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgtable = {
	"/table",
	Pgtable_Items,
	&Pgtable_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
