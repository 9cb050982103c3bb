/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "notes.txt"    * */
/* ******************************** */

extern wvObjectDescription Pgnotes;

/* The first cell is spelled out in capitals while the second uses the phrase macros. The compiler
   joins the adjacent literals into one string. */
static char Pgnotes_Item_1[] =
	"<TD>a</TD> " C_oTD "b" C_xTD;


static wvItem Pgnotes_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgnotes_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* Described as plain text and not HTML. */
wvObjectDescription Pgnotes = {
	"/notes",
	Pgnotes_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeText,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
