/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ***************************** */
/* *    Built from "fjs.js"    * */
/* ***************************** */

extern wvObjectDescription Pgfjs;

static char Pgfjs_Item_1[] =
	C_oP "x" C_xP;


static wvItem Pgfjs_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgfjs_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgfjs = {
	"/fjs",
	Pgfjs_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeJs,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
