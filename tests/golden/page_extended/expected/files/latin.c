/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "latin.htm"    * */
/* ******************************** */

extern wvObjectDescription Pglatin;

/* The word breaks off here because its next character lies outside ASCII and starts the following
   item. The pieces join correctly only if they are sent in list order. */
static char Pglatin_Item_1[] =
	"caf";

static char Pglatin_Item_2[] =
	"\351 ok\n"
	"na\357ve r\351sum\351 \340 la mode\n"
	"\251 2026 \374\374\374\374\374\374";

static char Pglatin_Item_3[] =
	" end\n"
	"lone ";

static char Pglatin_Item_4[] =
	"\260 and <td>\351";

static char Pglatin_Item_5[] =
	C_xTD;


/* Plain and extended items alternate. Text containing bytes above \177 must stay in an
   ExtendedAscii entry, which may also hold ASCII characters. */
static wvItem Pglatin_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pglatin_Item_1 }, 
	{ eWvItemType_ExtendedAscii, &Pglatin_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, &Pglatin_Item_3 }, 
	{ eWvItemType_ExtendedAscii, &Pglatin_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, &Pglatin_Item_5 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pglatin = {
	"/latin",
	Pglatin_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
