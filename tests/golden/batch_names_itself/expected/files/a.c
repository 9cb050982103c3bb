/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* **************************** */
/* *    Built from "a.gif"    * */
/* **************************** */

static unsigned char PgItema_1[] = { 
	0x00, 0x01, 
	0x41
};


static wvItem PgItemsa[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItema_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pga = {
	"/Images/a",
	PgItemsa,
	(wvObjectExtensionPtr) 0,
	1,
	kWvPageAccess_Unprotected,
	eWvDataTypeImageGif,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
