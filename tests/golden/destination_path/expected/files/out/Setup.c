/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ************************************** */
/* *    Built from "pages/Setup.gif"    * */
/* ************************************** */

static unsigned char PgItemSetup_1[] = { 
	0x00, 0x01, 
	0x41
};


/* The first two bytes of PgItemSetup_1, 0x00 0x01, hold the length 1, so one data byte follows
   them. The last entry carries no pointer and only ends the list. */
static wvItem PgItemsSetup[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItemSetup_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* The 1 repeats the length stored in front of the image data; both have to change together when
   the data does. */
wvObjectDescription PgSetup = {
	"/Images/Setup",
	PgItemsSetup,
	(wvObjectExtensionPtr) 0,
	1,
	kWvPageAccess_Unprotected,
	eWvDataTypeImageGif,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
