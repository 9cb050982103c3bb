/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* **************************** */
/* *    Built from "a.htm"    * */
/* **************************** */

extern wvObjectDescription Pga;

static char Pga_Item_1[] =
	"a\n";


static wvItem Pga_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pga_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pga = {
	"/a",
	Pga_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
