/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "style.css"    * */
/* ******************************** */

extern wvObjectDescription Pgstyle;

/* The capital <TD> stays as literal text beside the macro form of the second cell, so the two
   spellings remain separate in the source. */
static char Pgstyle_Item_1[] =
	"<TD>a</TD> " C_oTD "b" C_xTD;


static wvItem Pgstyle_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgstyle_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* Uses the style sheet data type, although the items are built like a page's. */
wvObjectDescription Pgstyle = {
	"/style",
	Pgstyle_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeCss,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
