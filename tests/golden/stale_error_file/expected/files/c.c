/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* **************************** */
/* *    Built from "c.htm"    * */
/* **************************** */

extern wvObjectDescription Pgc;

static char Pgc_Item_1[] =
	"c\n";


static wvItem Pgc_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgc_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgc = {
	"/c",
	Pgc_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
