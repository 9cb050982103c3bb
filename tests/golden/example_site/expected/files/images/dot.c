/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ************************************* */
/* *    Built from "images/dot.gif"    * */
/* ************************************* */

static unsigned char PgItemdot_1[] = { 
	0x00, 0x2B, 
	0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
	0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x01, 0x00,
	0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
	0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B
};


/* The image block starts with 0x00 0x2B, high byte first, which is 0 * 256 + 43 = 43 data bytes
   after the prefix. */
static const wvItem PgItemsdot[] = { 
	{ eWvItemType_DataLengthEncoded, (void *) &PgItemdot_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* The 43 is the same length as in the prefix and leaves out the two prefix bytes, so the array is
   45 bytes long. The HTML pages have 0 in this field. */
const wvObjectDescription Pgdot = {
	"/Images/dot",
	(wvItemPtr) PgItemsdot,
	(wvObjectExtensionPtr) 0,
	43,
	kWvPageAccess_Unprotected,
	eWvDataTypeImageGif,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
