/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ************************************* */
/* *    Built from "pages/site.css"    * */
/* ************************************* */

extern const wvObjectDescription Pgsite;

/* The pieces join into one string, and each rule ends with its own line break because joining adds
   none. */
static const char Pgsite_Item_1[] =
	"body { font-family: sans-serif; margin: 1em; }\n"
	"table { border-collapse: collapse; }\n"
	"td, th { padding: 4px; }\n";


static const wvItem Pgsite_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgsite_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* The URL has no file extension, so eWvDataTypeCss is what marks the text as a style sheet and not
   as a page. */
const wvObjectDescription Pgsite = {
	"/site",
	(wvItemPtr) Pgsite_Items,
	(wvObjectExtensionPtr) (wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeCss,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
