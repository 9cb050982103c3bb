/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "page.html"    * */
/* ******************************** */

extern wvObjectDescription Pgpage;

/* Both cells use the phrase macros here, with no tag spelled out. The macros must expand to string
   literals for the pieces to join. */
static char Pgpage_Item_1[] =
	C_oTD "a" C_xTD C_oTD "b" C_xTD;


static wvItem Pgpage_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgpage_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* The HTML type distinguishes this entry from text and style sheet objects. */
wvObjectDescription Pgpage = {
	"/page",
	Pgpage_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
