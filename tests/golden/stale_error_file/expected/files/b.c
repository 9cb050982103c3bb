/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* **************************** */
/* *    Built from "b.htm"    * */
/* **************************** */

extern wvObjectDescription Pgb;

static char Pgb_Item_1[] =
	"b\n";


static wvItem Pgb_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgb_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgb = {
	"/b",
	Pgb_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
