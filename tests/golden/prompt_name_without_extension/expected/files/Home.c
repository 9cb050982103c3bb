/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "Home.gif"    * */
/* ******************************* */

static unsigned char PgItemHome_1[] = { 
	0x00, 0x01, 
	0x41
};


static wvItem PgItemsHome[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItemHome_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription PgHome = {
	"/Images/Home",
	PgItemsHome,
	(wvObjectExtensionPtr) 0,
	1,
	kWvPageAccess_Unprotected,
	eWvDataTypeImageGif,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
