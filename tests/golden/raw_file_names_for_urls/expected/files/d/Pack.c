/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "d/Pack.zip"    * */
/* ********************************* */

static unsigned char PgItemPack_1[] = { 
	0x00, 0x02, 
	0x5A, 0x5A
};


static wvItem PgItemsPack[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItemPack_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription PgPack = {
	"/Pack.zip",
	PgItemsPack,
	(wvObjectExtensionPtr) 0,
	2,
	kWvPageAccess_Unprotected,
	eWvDataTypeApplet,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
