/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "empty.wav"    * */
/* ******************************** */


static wvItem PgItemsempty[] = { 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgempty = {
	"/Images/empty",
	PgItemsempty,
	(wvObjectExtensionPtr) 0,
	0,
	kWvPageAccess_Unprotected,
	eWvDataTypeWav,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
