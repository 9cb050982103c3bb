/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************** */
/* *    Built from "b/Clock.jar"    * */
/* ********************************** */

static unsigned char PgItemClock_1[] = { 
	0x00, 0x02, 
	0x50, 0x4B
};


static wvItem PgItemsClock[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItemClock_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription PgClock = {
	"/Clock",
	PgItemsClock,
	(wvObjectExtensionPtr) 0,
	2,
	kWvPageAccess_Unprotected,
	eWvDataTypeApplet,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
