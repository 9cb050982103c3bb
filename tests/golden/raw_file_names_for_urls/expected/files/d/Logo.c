/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "d/Logo.GIF"    * */
/* ********************************* */

static unsigned char PgItemLogo_1[] = { 
	0x00, 0x03, 
	0x47, 0x49, 0x46
};


static wvItem PgItemsLogo[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItemLogo_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* The URL keeps the source's upper-case ".GIF", and URL paths are case-sensitive by standard, so
   links should spell it the same way. Size 3 matches the prefix 0x00, 0x03. */
wvObjectDescription PgLogo = {
	"/Images/Logo.GIF",
	PgItemsLogo,
	(wvObjectExtensionPtr) 0,
	3,
	kWvPageAccess_Unprotected,
	eWvDataTypeImageGif,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
