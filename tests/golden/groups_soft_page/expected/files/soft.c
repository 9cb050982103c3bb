/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "soft.htm"    * */
/* ******************************* */

extern wvObjectDescription Pgsoft;

char Pgsoft_Item_1[] =
	C_oHTML C_oBODY ">\n";

static char Pgsoft_Item_3[] =
	C_oP "row\n";

static char Pgsoft_Item_5[] =
	"cell";

/* A list of its own rather than inline text, because two different repeats use it. */
static wvItem Pgsoft_Item_4[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgsoft_Item_5 }, 
	{ eWvItemType_LastItemInList } 
};

static char Pgsoft_Item_6[] =
	C_xP;

/* The paragraph is opened before the nested cell list and closed after it, so each pass gives one
   whole paragraph. */
static wvItem Pgsoft_Item_2_Group[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgsoft_Item_3 }, 
	{ eWvItemType_ItemGroup, &Pgsoft_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsoft_Item_6 }, 
	{ eWvItemType_LastItemInList } 
};

wvRepeatGroupItem Pgsoft_Item_2 = {
	1,
	3,
	1,
	Pgsoft_Item_2_Group
};

/* The earlier static definition is visible, so this declaration keeps internal linkage and refers
   to that same list. */
extern wvItem Pgsoft_Item_4[];
/* Repeats the bare cell list with start 1 and limit 2, without the paragraph tags that
   Pgsoft_Item_2 puts around it. */
static wvRepeatGroupItem Pgsoft_Item_7 = {
	1,
	2,
	1,
	Pgsoft_Item_4
};

char Pgsoft_Item_8[] =
	C_xBODY_xHTML;


/* The cell text therefore appears through both repeats, first inside paragraphs and then on its
   own. */
static wvItem Pgsoft_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgsoft_Item_1 }, 
	{ eWvItemType_RepeatGroup, &Pgsoft_Item_2 }, 
	{ eWvItemType_RepeatGroup, &Pgsoft_Item_7 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsoft_Item_8 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgsoft = {
	"/soft",
	Pgsoft_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
