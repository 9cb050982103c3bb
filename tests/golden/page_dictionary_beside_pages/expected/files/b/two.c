/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "b/two.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgtwo;

/* Uses the same BANNER macro as Pgthree, but in a paragraph, so a new banner text needs both files
   to be recompiled. */
static char Pgtwo_Item_1[] =
	C_oP BANNER C_xP;


static wvItem Pgtwo_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgtwo_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgtwo = {
	"/two",
	Pgtwo_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
