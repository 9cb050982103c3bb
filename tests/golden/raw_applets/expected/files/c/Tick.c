/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "c/Tick.cls"    * */
/* ********************************* */

static unsigned char PgItemTick_1[] = { 
	0x00, 0x01, 
	0x78
};


static wvItem PgItemsTick[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItemTick_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription PgTick = {
	"/Tick.class",
	PgItemsTick,
	(wvObjectExtensionPtr) 0,
	1,
	kWvPageAccess_Unprotected,
	eWvDataTypeApplet,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
