/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "a/one.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgone;

/* The banner words are written out here, whereas Pgtwo and Pgthree take theirs from the BANNER
   macro, so a change to the macro does not reach this page. */
static char Pgone_Item_1[] =
	C_oP "Device banner" C_xP;


static wvItem Pgone_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgone_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgone = {
	"/one",
	Pgone_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
