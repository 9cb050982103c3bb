/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ************************************ */
/* *    Built from "a/Clock.class"    * */
/* ************************************ */

static unsigned char PgItemClock_1[] = { 
	0x00, 0x04, 
	0x43, 0x41, 0x46, 0x45
};


static wvItem PgItemsClock[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItemClock_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* The size 4 must agree with the prefix 0x00, 0x04 of the data, which counts the four bytes after
   it and not itself. The URL keeps the ".class" ending. */
wvObjectDescription PgClock = {
	"/Clock.class",
	PgItemsClock,
	(wvObjectExtensionPtr) 0,
	4,
	kWvPageAccess_Unprotected,
	eWvDataTypeApplet,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
