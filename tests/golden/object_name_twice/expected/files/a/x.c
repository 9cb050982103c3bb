/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ****************************** */
/* *    Built from "a/x.htm"    * */
/* ****************************** */

extern wvObjectDescription Pgx;

static char Pgx_Item_1[] =
	"x\n";


static wvItem Pgx_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgx_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgx = {
	"/x",
	Pgx_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
