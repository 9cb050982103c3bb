/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "fxml.xml"    * */
/* ******************************* */

extern wvObjectDescription Pgfxml;

static char Pgfxml_Item_1[] =
	C_oP "x" C_xP;


/* The list carries no count, so its end is known only from the LastItemInList entry. C zero-fills
   that entry's missing pointer, and new items must go in front of it. */
static wvItem Pgfxml_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgfxml_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgfxml = {
	"/fxml",
	Pgfxml_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeXml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
