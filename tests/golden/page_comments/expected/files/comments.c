/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* *********************************** */
/* *    Built from "comments.htm"    * */
/* *********************************** */

extern wvObjectDescription Pgcomments;

/* Phrase macros also appear inside an HTML comment, since the text is joined without regard to
   comment bounds. The last comment is left open, and nothing after it in this page closes it. */
static char Pgcomments_Item_1[] =
	"<!---->\n"
	"<!--\ttight-->\n"
	"<!-- " C_oB "not" C_xB " -- a tag -->\n"
	"<!-- unclosed\n";


static wvItem Pgcomments_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgcomments_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgcomments = {
	"/comments",
	Pgcomments_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
