/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ************************************* */
/* *    Built from "pages/Main.htm"    * */
/* ************************************* */

extern const wvObjectDescription PgMain;

/* STATUS_LINK and its relatives are two-byte codes, \377 and an index into gUserPhrasesEnglish;
   \377\001 selects the "/status" anchor. In STYLE_LINK the index byte is zero, so strlen cannot
   measure this text. */
static const char PgMain_Item_1[] =
	C_oHTML_oHEAD_oTITLE "Device" C_xTITLE STYLE_LINK C_xHEAD C_oBODY ">\n"
	C_oCENTER C_oIMG_SRC "/Images/logo\">" C_xCENTER C_oH1 "Device" C_xH1
	"<ul>\n"
	"<li>" STATUS_LINK "</li>\n"
	"<li>" C_oANCHOR_HREF "/ports\">Ports" C_xANCHOR "</li>\n"
	"<li>" C_oANCHOR_HREF "/counters\">Traffic counters" C_xANCHOR "</li>\n"
	"<li>" SETTINGS_LINK "</li>\n"
	"<li>" C_oANCHOR_HREF "/login\">Log in" C_xANCHOR "</li>\n"
	"<li>" C_oANCHOR_HREF "/map\">Map" C_xANCHOR "</li>\n"
	"<li>" ABOUT_LINK "</li>\n"
	"</ul>\n"
	C_xBODY_xHTML;


static const wvItem PgMain_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &PgMain_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* Although the page has only one fixed text, it is marked Dynamic with length 0, whereas the
   images are marked Static with their byte count. */
const wvObjectDescription PgMain = {
	"/Main",
	(wvItemPtr) PgMain_Items,
	(wvObjectExtensionPtr) (wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
