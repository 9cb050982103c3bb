/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* *********************************** */
/* *    Built from "b/Ticker.jar"    * */
/* *********************************** */

static unsigned char PgItemTicker_1[] = { 
	0x00, 0x02, 
	0x50, 0x4B
};


static wvItem PgItemsTicker[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItemTicker_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* The URL drops the ".jar" ending of the source, so "/Ticker" is the name a request must use. Its
   size, 2, leaves out the two prefix bytes. */
wvObjectDescription PgTicker = {
	"/Ticker",
	PgItemsTicker,
	(wvObjectExtensionPtr) 0,
	2,
	kWvPageAccess_Unprotected,
	eWvDataTypeApplet,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
