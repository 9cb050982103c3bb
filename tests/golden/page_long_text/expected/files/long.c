/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "long.htm"    * */
/* ******************************* */

extern wvObjectDescription Pglong;

/* The compiler joins these literals with nothing in between, so a space at a break must be inside
   one of them, as in "lazy" followed by " dog". The second paragraph is still open when this
   string ends. */
static char Pglong_Item_1[] =
	C_oP "the quick brown fox jumps over the lazy dog while the device "
	"keeps serving pages the quick brown fox jumps over the lazy dog while "
	"the device keeps serving pages the quick brown fox jumps over the lazy"
	" dog while the device keeps serving pages the quick brown fox jumps "
	"over the lazy dog while the device keeps serving pages" C_xP C_oP
	"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
	"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx";

/* Begins with the last ten x's of the run started in Item_1, then closes that paragraph. Any byte
   added between the two strings would show up in the middle of the word. */
static char Pglong_Item_2[] =
	"xxxxxxxxxx" C_xP "the quick brown fox jumps over the lazy dog while "
	"the device keeps serving pages the quick brown fox jumps over the lazy"
	" dog while the device keeps serving pages the quick brown fox jumps "
	"over the lazy dog while the device keeps serving pages the quick brown"
	" fox jumps over the lazy dog while the device keeps serving pages\n";


static wvItem Pglong_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pglong_Item_1 }, 
	{ eWvItemType_DataZeroTerminated, &Pglong_Item_2 }, 
	{ eWvItemType_LastItemInList } 
};


/* One URL covers both strings; the split is a matter of storage and does not make two pages. */
wvObjectDescription Pglong = {
	"/long",
	Pglong_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
