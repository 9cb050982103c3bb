/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "tiny.xbm"    * */
/* ******************************* */

static unsigned char PgItemtiny_1[] = { 
	0x00, 0x01, 
	0x61
};

/* Each chunk takes three bytes: a two-byte length of 1 and one data byte. The prefix counts its
   own chunk, not the whole file. */
static unsigned char PgItemtiny_2[] = { 
	0x00, 0x01, 
	0x62
};

static unsigned char PgItemtiny_3[] = { 
	0x00, 0x01, 
	0x63
};

static unsigned char PgItemtiny_4[] = { 
	0x00, 0x01, 
	0x64
};

static unsigned char PgItemtiny_5[] = { 
	0x00, 0x01, 
	0x65
};


static wvItem PgItemstiny[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItemtiny_1 }, 
	{ eWvItemType_DataLengthEncoded, &PgItemtiny_2 }, 
	{ eWvItemType_DataLengthEncoded, &PgItemtiny_3 }, 
	{ eWvItemType_DataLengthEncoded, &PgItemtiny_4 }, 
	{ eWvItemType_DataLengthEncoded, &PgItemtiny_5 }, 
	{ eWvItemType_LastItemInList } 
};


/* The size 5 is the sum over the five chunks of one data byte each; the ten prefix bytes are left
   out. Adding a chunk means changing the item list and this total together. */
wvObjectDescription Pgtiny = {
	"/Images/tiny",
	PgItemstiny,
	(wvObjectExtensionPtr) 0,
	5,
	kWvPageAccess_Unprotected,
	eWvDataTypeXbmp,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
