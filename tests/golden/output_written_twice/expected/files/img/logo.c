/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* *********************************** */
/* *    Built from "img/logo.gif"    * */
/* *********************************** */

static unsigned char PgItemlogo_1[] = { 
	0x00, 0x03, 
	0x47, 0x49, 0x46
};


/* The data is length-encoded and not zero-terminated as in the text pages, so a zero byte does not
   end it. */
static wvItem PgItemslogo[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItemlogo_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* Marked static with an image type, where the HTML pages are marked dynamic. */
wvObjectDescription Pglogo = {
	"/Images/logo",
	PgItemslogo,
	(wvObjectExtensionPtr) 0,
	3,
	kWvPageAccess_Unprotected,
	eWvDataTypeImageGif,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
