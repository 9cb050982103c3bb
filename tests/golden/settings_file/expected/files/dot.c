/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ****************************** */
/* *    Built from "dot.tif"    * */
/* ****************************** */

static const unsigned char PgItemdot_1[] = { 
	0x00, 0x01, 
	0x78
};


/* The data array is const, so the cast to void * is needed to drop the qualifier for the item's
   pointer. */
static const wvItem PgItemsdot[] = { 
	{ eWvItemType_DataLengthEncoded, (void *) &PgItemdot_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* The item list is const as well and is cast to fit its slot; a.c fills that slot from a non-const
   array without a cast. */
const wvObjectDescription Pgdot = {
	"/Images/dot",
	(wvItemPtr) PgItemsdot,
	(wvObjectExtensionPtr) 0,
	1,
	kWvPageAccess_Unprotected,
	eWvDataTypeImageTiff,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
