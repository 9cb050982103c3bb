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
/* The Unsigned16 text type mirrors the getter's return type, and the getter also receives the
   index values, so its result can differ from row to row. */
static wvTextDisplayItem Pgtable_Item_4 = {
	WvGet_table_Display_1,
	eWvVarType_Complex,
	eWvTextType_Unsigned16,
	20
};

static char Pgtable_Item_5[] =
	C_xTD C_xTR;

/* One pass through this list makes one table row: the first text opens the row and cell, the value
   follows, and the last text closes both. */
static wvItem Pgtable_Item_2_Group[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgtable_Item_3 }, 
	{ eWvItemType_DisplayText, &Pgtable_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, &Pgtable_Item_5 }, 
	{ eWvItemType_LastItemInList } 
};

extern void WvRepeatGroup_Rows(void *theTaskDataPtr, Signed16Ptr theStart,
		Signed16Ptr theLimit, Signed16Ptr theIncrement);
/* WvRepeatGroup_Rows sets the loop's start, limit and increment through pointers, so the row count
   is decided at run time. */
static wvRepeatGroupDynItem Pgtable_Item_2 = {
	WvRepeatGroup_Rows,
	Pgtable_Item_2_Group
};

static char Pgtable_Item_6[] =
	C_xTABLE C_oTABLE "\n";


#endif	/* WebvaneServer */
