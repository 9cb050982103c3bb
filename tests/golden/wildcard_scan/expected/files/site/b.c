/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "site/b.gif"    * */
/* ********************************* */

static unsigned char PgItemb_1[] = { 
	0x00, 0x01, 
	0x41
};


static wvItem PgItemsb[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItemb_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgb = {
	"/Images/b",
	PgItemsb,
	(wvObjectExtensionPtr) 0,
	1,
	kWvPageAccess_Unprotected,
	eWvDataTypeImageGif,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
