/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************************* */
/* *    Built from "site/img/icons/z.XBM"    * */
/* ******************************************* */

static unsigned char PgItemz_1[] = { 
	0x00, 0x01, 
	0x41
};


/* The data is binary, so it is entered as length-encoded; a zero byte would end zero-terminated
   data early. */
static wvItem PgItemsz[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItemz_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* An image is a static object, whereas the HTML pages are dynamic. */
wvObjectDescription Pgz = {
	"/Images/z",
	PgItemsz,
	(wvObjectExtensionPtr) 0,
	1,
	kWvPageAccess_Unprotected,
	eWvDataTypeXbmp,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
