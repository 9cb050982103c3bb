/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ****************************** */
/* *    Built from "one.htm"    * */
/* ****************************** */

extern wvObjectDescription Pgone;

static char Pgone_Item_1[] =
	C_oP "one" C_xP;


/* Three sources share this file, so each static name carries its source's name to keep them from
   clashing. */
static wvItem Pgone_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgone_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgone = {
	"/one",
	Pgone_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};


/* ****************************** */
/* *    Built from "two.gif"    * */
/* ****************************** */

static unsigned char PgItemtwo_1[] = { 
	0x00, 0x01, 
	0x47
};


/* Length-encoded data starts with a two-byte count, high byte first: 0x00, 0x01 announces one
   byte, 0x47. This form, unlike the zero-terminated one, can hold zero bytes. */
static wvItem PgItemstwo[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItemtwo_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* The 1 equals the number of data bytes without the two-byte prefix. The text pages in this file
   hold 0 in that field, so a changed image needs both the prefix and this number updated. */
wvObjectDescription Pgtwo = {
	"/Images/two",
	PgItemstwo,
	(wvObjectExtensionPtr) 0,
	1,
	kWvPageAccess_Unprotected,
	eWvDataTypeImageGif,
	eWvObjectTypeStatic
};


/* ******************************** */
/* *    Built from "three.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgthree;

static char Pgthree_Item_1[] =
	C_oP "three" C_xP;


static wvItem Pgthree_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgthree_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgthree = {
	"/three",
	Pgthree_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
