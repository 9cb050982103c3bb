/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************************* */
/* *    Built from "pages/img/Logo-1.gif"    * */
/* ******************************************* */

static unsigned char PgItempages_img_Logo_1_gif_1[] = { 
	0x00, 0x03, 
	0x47, 0x49, 0x46
};


static wvItem PgItemspages_img_Logo_1_gif[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItempages_img_Logo_1_gif_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* The "-" in "Logo-1" is not allowed in a C name and becomes "_", but the URL keeps it. Since "-",
   "/" and "." all map to "_", two different paths could yield the same name. */
wvObjectDescription Pgpages_img_Logo_1_gif = {
	"/pages/img/Logo-1.gif",
	PgItemspages_img_Logo_1_gif,
	(wvObjectExtensionPtr) 0,
	3,
	kWvPageAccess_Unprotected,
	eWvDataTypeImageGif,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
