/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "texts.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgtexts;

static char Pgtexts_Item_1[] =
	C_oHTML C_oBODY ">\n";

static char Pgtexts_Item_2[] =
	"host";

static char Pgtexts_Item_3[] =
	"back";

static char Pgtexts_Item_4[] =
	"state";

extern char Pgtexts_Item_4[];
/* Binds the name "where" to a type and pointer pair. The pair has the same form as an entry in
   Pgtexts_Items and leads to the same text as the UrlState entry there. */
static wvNamedIndirectItem Pgtexts_Item_5 = {
	"where",
	{ eWvItemType_UrlState, &Pgtexts_Item_4 }
};

static char Pgtexts_Item_6[] =
	"slave";

char Query[] =
	"query";

static char Pgtexts_Item_8[] =
	"0";

static char Pgtexts_Item_9[] =
	"5";

static char Pgtexts_Item_10[] =
	"hidden text";

/* This fragment leaves the href attribute open. The URL from Pgtexts_Item_13 comes next, and the
   quote that starts Pgtexts_Item_14 closes it, so these three entries must stay together. */
static char Pgtexts_Item_11[] =
	C_oANCHOR_HREF;

char Pgtexts_Item_12[] =
	"/index.htm";

extern wvObjectDescription PgIndex;
/* Holds the target twice, as the object PgIndex and as the path text "/index.htm". Keep both in
   step. 443 is the standard HTTPS port and fits the scheme above it. */
static wvFullUrlItem Pgtexts_Item_13 = {
	eWvUrlScheme_Https,
	443,
	&PgIndex,
	Pgtexts_Item_12,
};

static char Pgtexts_Item_14[] =
	"\">home" C_xANCHOR C_oIMG_SRC;

extern wvObjectDescription PgLogo;

static char Pgtexts_Item_16[] =
	"\">\n";

/* The nine numbers form 1.3.6.1.2.1.1.5.0, which is sysName.0 in the standard MIB; the 9 is their
   count. */
static ktSnmpAccessItem Pgtexts_Item_17 = {
	{ 1, 3, 6, 1, 2, 1, 1, 5, 0 },
	9,
	-1
};

static char Pgtexts_Item_18[] =
	C_xBODY_xHTML;


/* The tag decides what the pointer means: a character array for most entries, a URL or SNMP record
   for others, and for ImageSource the object description PgLogo itself. */
static wvItem Pgtexts_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgtexts_Item_1 }, 
	{ eWvItemType_HostName, &Pgtexts_Item_2 }, 
	{ eWvItemType_HtmlReferer, &Pgtexts_Item_3 }, 
	{ eWvItemType_UrlState, &Pgtexts_Item_4 }, 
	{ eWvItemType_SlaveIdentity, &Pgtexts_Item_6 }, 
	{ eWvItemType_QueryDisplay, &Query }, 
	{ eWvItemType_IndexDisplay_0, &Pgtexts_Item_8 }, 
	{ eWvItemType_IndexDisplay_5, &Pgtexts_Item_9 }, 
	{ eWvItemType_DataZeroTerminated, &Pgtexts_Item_10 }, 
	{ eWvItemType_DataZeroTerminated, &Pgtexts_Item_11 }, 
	{ eWvItemType_FullUrl, &Pgtexts_Item_13 }, 
	{ eWvItemType_DataZeroTerminated, &Pgtexts_Item_14 }, 
	{ eWvItemType_ImageSource, &PgLogo }, 
	{ eWvItemType_DataZeroTerminated, &Pgtexts_Item_16 }, 
	{ eWvItemType_SnmpDisplay, &Pgtexts_Item_17 }, 
	{ eWvItemType_DataZeroTerminated, &Pgtexts_Item_18 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgtexts = {
	"/texts",
	Pgtexts_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
