/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* **************************** */
/* *    Built from "p.htm"    * */
/* **************************** */

extern wvObjectDescription Pgp;

static char Pgp_Item_1[] =
	HI "\n";


static wvItem Pgp_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgp_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgp = {
	"/p",
	Pgp_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
