/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "plain.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgplain;

/* Adjacent literals and phrase macros are joined by the compiler into one string. C_oBODY leaves
   its tag open for attributes, so the ">" after it is needed to finish the tag. */
static char Pgplain_Item_1[] =
	C_oHTML C_oBODY ">" C_oP "plain" C_xP C_xBODY_xHTML;


static wvItem Pgplain_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgplain_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgplain = {
	"/plain",
	Pgplain_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
