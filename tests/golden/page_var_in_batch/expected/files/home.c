/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "home.htm"    * */
/* ******************************* */

extern wvObjectDescription Pghome;

static char Pghome_Item_1[] =
	C_oP "x" C_xP;


static wvItem Pghome_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pghome_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* External linkage lets a page table in another file take the address of Pghome, while its string
   and item list stay static and are reached only through this descriptor. */
wvObjectDescription Pghome = {
	"/home",
	Pghome_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
