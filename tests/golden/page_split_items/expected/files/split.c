/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "split.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgsplit;

/* Ends on an opened cell whose text, "cell", is the first thing in Item_2. The breaks fall between
   phrases and literals, not at complete HTML elements. */
static char Pgsplit_Item_1[] =
	C_oTD "cell" C_xTD C_oTD "cell"
	C_xTD C_oTD "cell" C_xTD C_oTD;

static char Pgsplit_Item_2[] =
	"cell" C_xTD C_oTD "cell"
	C_xTD C_oTD "cell" C_xTD C_oTD
	"cell" C_xTD C_oTD "cell";

static char Pgsplit_Item_3[] =
	C_xTD C_oTD "cell" C_xTD C_oTD
	"cell" C_xTD C_oTD "cell";

/* Closes the twelfth and last cell: three texts come from Item_1, five from Item_2, three from
   Item_3 and one from here. The run of y's then continues through Item_5 into Item_6. */
static char Pgsplit_Item_4[] =
	C_xTD C_oTD "cell" C_xTD
	"yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy";

static char Pgsplit_Item_5[] =
	"yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy"
	"yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy";

static char Pgsplit_Item_6[] =
	"yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy"
	"yyyyyyyyyy\n";


/* The strings make sense only when sent in this order with nothing between them, since cells and
   the long word cross their borders. */
static wvItem Pgsplit_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgsplit_Item_1 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsplit_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsplit_Item_3 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsplit_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsplit_Item_5 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsplit_Item_6 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgsplit = {
	"/split",
	Pgsplit_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
