/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "small.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgsmall;

static char Pgsmall_Item_1[] =
	C_oP "first" C_xP;


/* The text entry is read up to its terminating zero, and the list itself up to LastItemInList,
   which must therefore stay last. */
static wvItem Pgsmall_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgsmall_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* The extension pointer is null because no form belongs to this page. */
wvObjectDescription Pgsmall = {
	"/small",
	Pgsmall_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
