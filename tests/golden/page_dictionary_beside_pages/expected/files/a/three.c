/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************** */
/* *    Built from "a/three.htm"    * */
/* ********************************** */

extern wvObjectDescription Pgthree;

/* BANNER must expand to a string literal, because it is joined with the heading tags at compile
   time. A pointer variable would not compile here. */
static char Pgthree_Item_1[] =
	C_oH1 BANNER C_xH1;


static wvItem Pgthree_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgthree_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgthree = {
	"/three",
	Pgthree_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
