/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* **************************** */
/* *    Built from "c.png"    * */
/* **************************** */

static unsigned char PgItemc_1[] = { 
	0x00, 0x01, 
	0x43
};


static wvItem PgItemsc[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItemc_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgc = {
	"/Images/c",
	PgItemsc,
	(wvObjectExtensionPtr) 0,
	1,
	kWvPageAccess_Unprotected,
	eWvDataTypeImagePng,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
