/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "sample.htm"    * */
/* ********************************* */

extern wvObjectDescription Pgsample;

static char Pgsample_Item_1[] =
	C_oHTML C_oBODY ">\n";

static char Pgsample_Item_2[] =
	C_oP "kept" C_xP;

/* This is a file name and not page text; the eWvItemType_File entry in the list makes the
   difference. */
static char Pgsample_Item_3[] =
	"logo.gif";

/* Takes the fourth position under its own name. It is not static, so other sources can refer to
   it. */
char Banner[] =
	"banner.gif";

/* The image tag and both HTML comments are ordinary text here, so this banner.gif is separate from
   the Banner item. */
static char Pgsample_Item_5[] =
	C_oIMG_SRC "banner.gif\"> stays\n"
	"<!-- an ordinary comment -->\n"
	"<!--touching-->\n"
	C_xBODY_xHTML;


static wvItem Pgsample_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgsample_Item_1 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsample_Item_2 }, 
	{ eWvItemType_File, &Pgsample_Item_3 }, 
	{ eWvItemType_File, &Banner }, 
	{ eWvItemType_DataZeroTerminated, &Pgsample_Item_5 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgsample = {
	"/sample",
	Pgsample_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
