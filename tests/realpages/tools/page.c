/* A page file as the converter writes one, for expand_page: phrases of
 * both dictionaries, an escaped character, a trigraph, an item of extended
 * characters, a record and an item group. */

#include "KtExtern.h"

#if WebvaneServer

extern wvObjectDescription Pgpage;

static char Pgpage_Item_1[] =
	C_oHTML_oHEAD_oTITLE "Caf\373\351 ??!" C_xTITLE_xHEAD_oBODY "\n"
	C_oTABLE USR_CELL C_xTD;

static char Pgpage_Item_2[] =
	"\351\350";

extern char gValue[];
static wvTextDisplayItem Pgpage_Item_3 = {
	&gValue,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20
};

static char Pgpage_Item_4[] =
	"<li>";

wvItem Menu[] = {
	{ eWvItemType_DataZeroTerminated, &Pgpage_Item_4 },
	{ eWvItemType_LastItemInList }
};

static char Pgpage_Item_5[] =
	C_xTABLE C_xBODY_xHTML;

static wvItem Pgpage_Items[] = {
	{ eWvItemType_DataZeroTerminated, (void *) &Pgpage_Item_1 },
	{ eWvItemType_ExtendedAscii, &Pgpage_Item_2 },
	{ eWvItemType_DisplayText, &Pgpage_Item_3 },
	{ eWvItemType_ItemGroup, &Menu },
	{ eWvItemType_DataZeroTerminated, &Pgpage_Item_5 },
	{ eWvItemType_LastItemInList }
};

wvObjectDescription Pgpage = {
	"/page",
	Pgpage_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
