/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "Main.htm"    * */
/* ******************************* */

extern wvObjectDescription PgMain;

static char PgMain_Item_2[] =
	"row\n";

extern char gCell[];
/* Reads gCell in place as text; the same item serves the cell list and the entry named "value". */
static wvTextDisplayItem PgMain_Item_4 = {
	&gCell,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20
};

extern wvTextDisplayItem PgMain_Item_4;
/* Not static, because gWvSoftPageItemList in WvSpForm.c refers to it from outside; the item it
   wraps can stay static, being reached by pointer. */
wvNamedIndirectItem PgMain_Item_5 = {
	"value",
	{ eWvItemType_DisplayText, &PgMain_Item_4 }
};

static wvItem PgMain_Item_3[] = { 
	{ eWvItemType_DisplayText, &PgMain_Item_4 }, 
	{ eWvItemType_LastItemInList } 
};

extern wvItem PgMain_Item_3[];
wvNamedIndirectItem PgMain_Item_6 = {
	"cell",
	{ eWvItemType_ItemGroup, &PgMain_Item_3 }
};

/* One row: fixed text, then the nested cell list. Both repeats below share this body, so a change
   here affects both. */
static wvItem PgMain_Item_1_Group[] = { 
	{ eWvItemType_DataZeroTerminated, &PgMain_Item_2 }, 
	{ eWvItemType_ItemGroup, &PgMain_Item_3 }, 
	{ eWvItemType_LastItemInList } 
};

/* Fixed range with start 1, limit 3 and increment 1. */
wvRepeatGroupItem PgMain_Item_1 = {
	1,
	3,
	1,
	PgMain_Item_1_Group
};

extern wvRepeatGroupItem PgMain_Item_1;
wvNamedIndirectItem PgMain_Item_7 = {
	"rows",
	{ eWvItemType_RepeatGroup, &PgMain_Item_1 }
};

extern wvItem PgMain_Item_1_Group[];
extern void NextRow(void *theTaskDataPtr, Signed16Ptr theIndexPtr,
		void **theRepeatGroupValuePtr);
/* Same row body, but NextRow decides pass by pass whether to go on. Its signature is the while
   form, so entries pointing here need a matching tag. */
static wvRepeatGroupDynItem PgMain_Item_8 = {
	NextRow,
	PgMain_Item_1_Group
};

extern wvRepeatGroupDynItem PgMain_Item_8;
wvNamedIndirectItem PgMain_Item_9 = {
	"again",
	{ eWvItemType_RepeatGroupDynamic, &PgMain_Item_8 }
};


/* Shows the rows twice, by fixed range and then by NextRow. */
static wvItem PgMain_Items[] = { 
	{ eWvItemType_RepeatGroup, &PgMain_Item_1 }, 
	{ eWvItemType_RepeatGroupWhile, &PgMain_Item_8 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription PgMain = {
	"/Main",
	PgMain_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
