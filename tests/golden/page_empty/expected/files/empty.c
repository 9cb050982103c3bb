/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "empty.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgempty;


static wvItem Pgempty_Items[] = { 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgempty = {
	"/empty",
	Pgempty_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
