/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ****************************** */
/* *    Built from "use.htm"    * */
/* ****************************** */

extern wvObjectDescription Pguse;

static char Pguse_Item_1[] =
	C_oP "one" C_xP;

extern char SharedText[];

/* A single char is enough as a declaration, since only its address is used below. */
extern char SharedFile;

extern char Elsewhere[];

static char Pguse_Item_5[] =
	C_oP "two" C_xP;


/* Mixes the page's own text with objects defined elsewhere. The shared names must exist at link
   time, and a change to them shows up here too. */
static wvItem Pguse_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pguse_Item_1 }, 
	{ eWvItemType_DataZeroTerminated, &SharedText }, 
	{ eWvItemType_File, &SharedFile }, 
	{ eWvItemType_DataZeroTerminated, &Pguse_Item_5 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pguse = {
	"/use",
	Pguse_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
