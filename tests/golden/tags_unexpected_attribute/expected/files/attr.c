/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "attr.htm"    * */
/* ******************************* */

extern wvObjectDescription Pgattr;

static char Pgattr_Item_1[] =
	C_oP "x" C_xP;

/* Name of the file to place between the two paragraphs, not text to be shown. */
static char Pgattr_Item_2[] =
	"a.gif";

static char Pgattr_Item_3[] =
	C_oP "y" C_xP;


/* The type of each entry decides how its pointer is taken, so a file name must keep
   eWvItemType_File and markup eWvItemType_DataZeroTerminated. */
static wvItem Pgattr_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgattr_Item_1 }, 
	{ eWvItemType_File, &Pgattr_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, &Pgattr_Item_3 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgattr = {
	"/attr",
	Pgattr_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
