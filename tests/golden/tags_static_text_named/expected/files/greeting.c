/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* *********************************** */
/* *    Built from "greeting.htm"    * */
/* *********************************** */

extern wvObjectDescription Pggreeting;

static char Pggreeting_Item_1[] =
	C_oHTML C_oBODY ">\n"
	C_oP;

extern char Pggreeting_Item_2[];
/* Pairs the name "greeting" with an item entry for the text. The page list uses the same array, so
   there is a single copy of the text behind both. */
static wvNamedIndirectItem Pggreeting_Item_3 = {
	"greeting",
	{ eWvItemType_DataZeroTerminated, &Pggreeting_Item_2 }
};

/* Not static, to agree with the extern declaration that the named item above needs. */
char Pggreeting_Item_2[] =
	"Hello";

/* Closes the paragraph around the greeting and opens the one for the farewell. */
static char Pggreeting_Item_4[] =
	C_xP C_oP;

extern char Pggreeting_Item_5[];
/* Same pairing for "farewell", again with the text declared first and defined below. */
static wvNamedIndirectItem Pggreeting_Item_6 = {
	"farewell",
	{ eWvItemType_DataZeroTerminated, &Pggreeting_Item_5 }
};

char Pggreeting_Item_5[] =
	"Bye";

static char Pggreeting_Item_7[] =
	C_xP C_xBODY_xHTML;


/* The two named texts stand between the markup pieces, so each falls inside its own paragraph. */
static wvItem Pggreeting_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pggreeting_Item_1 }, 
	{ eWvItemType_DataZeroTerminated, &Pggreeting_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, &Pggreeting_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, &Pggreeting_Item_5 }, 
	{ eWvItemType_DataZeroTerminated, &Pggreeting_Item_7 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pggreeting = {
	"/greeting",
	Pggreeting_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
