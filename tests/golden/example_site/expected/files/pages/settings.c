/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ***************************************** */
/* *    Built from "pages/settings.htm"    * */
/* ***************************************** */

extern const wvObjectDescription Pgsettings;

static const char Pgsettings_Item_1[] =
	C_oHTML_oHEAD_oTITLE "Settings" C_xTITLE STYLE_LINK C_xHEAD C_oBODY ">\n"
	C_oH1 "Settings" C_xH1 C_oP "The device keeps its settings in flash "
	"memory. Change them from the\n"
	"command console or with the configuration tool; this page lists what "
	"each\n"
	"setting means." C_xP C_oTABLE_BORDER "0" C_CELLSPACING "2>\n"
	C_oTR C_oTH_ALIGN_LEFT ">Setting" C_xTH C_oTH_ALIGN_LEFT ">Meaning"
	C_xTH C_xTR C_oTR C_oTD "Address" C_xTD C_oTD "The network address, or "
	"0.0.0.0 to ask the network for one." C_xTD C_xTR C_oTR C_oTD "Gateway";

static const char Pgsettings_Item_2[] =
	C_xTD C_oTD "Where packets for other networks go." C_xTD C_xTR C_oTR
	C_oTD "Time zone" C_xTD C_oTD "Offset from UTC in minutes." C_xTD
	C_xTR C_oTR C_oTD "Contact" C_xTD C_oTD "Shown on the " ABOUT_LINK
	"page." C_xTD C_xTR C_xTABLE C_oP STATUS_LINK "| " ABOUT_LINK C_xP C_xBODY_xHTML;


static const wvItem Pgsettings_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgsettings_Item_1 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgsettings_Item_2 }, 
	{ eWvItemType_LastItemInList } 
};


const wvObjectDescription Pgsettings = {
	"/settings",
	(wvItemPtr) Pgsettings_Items,
	(wvObjectExtensionPtr) (wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
