/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************** */
/* *    Built from "scripts.htm"    * */
/* ********************************** */

extern const wvObjectDescription Pgscripts;

/* Used twice: sent as text of this page, and attached by Main.c to its host field, port checkbox
   and first form. */
const char CheckForm[] =
	"return check();";

/* Main.c attaches this to the alias field, so it cannot be static. */
const char OnAlias[] =
	"alias();";


static const wvItem Pgscripts_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &CheckForm }, 
	{ eWvItemType_DataZeroTerminated, (void *) &OnAlias }, 
	{ eWvItemType_LastItemInList } 
};


const wvObjectDescription Pgscripts = {
	"/scripts",
	(wvItemPtr) Pgscripts_Items,
	(wvObjectExtensionPtr) (wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
