/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* **************************** */
/* *    Built from "a.gif"    * */
/* **************************** */

static unsigned char PgItema_1[] = { 
	0x00, 0x01, 
	0x61
};


/* The data is marked length-encoded because image bytes may include zeros, so a zero terminator
   could not mark their end. The list itself ends at the LastItemInList entry. */
static wvItem PgItemsa[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItema_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* This description has external linkage so that an object list in another file can take its
   address, while the data and item list stay static and are reached through it. */
wvObjectDescription Pga = {
	"/Images/a",
	PgItemsa,
	(wvObjectExtensionPtr) 0,
	1,
	kWvPageAccess_Unprotected,
	eWvDataTypeImageGif,
	eWvObjectTypeStatic
};


/* **************************** */
/* *    Built from "b.gif"    * */
/* **************************** */

static unsigned char PgItemb_1[] = { 
	0x00, 0x01, 
	0x62
};


/* This list has its own end marker; without it a reader would run past the array. */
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


/* **************************** */
/* *    Built from "c.gif"    * */
/* **************************** */

static unsigned char PgItemc_1[] = { 
	0x00, 0x01, 
	0x63
};


static wvItem PgItemsc[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItemc_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* It has the same shape as Pga and Pgb, with its own path and item list, so the three images can
   be listed independently. */
wvObjectDescription Pgc = {
	"/Images/c",
	PgItemsc,
	(wvObjectExtensionPtr) 0,
	1,
	kWvPageAccess_Unprotected,
	eWvDataTypeImageGif,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
