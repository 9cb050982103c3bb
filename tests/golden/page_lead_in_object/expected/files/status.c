/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "status.htm"    * */
/* ********************************* */

extern const wvObjectDescription Pgstatus;

/* The text stops inside an open table cell, right after "Temperature". It is not valid HTML by
   itself; Item_2 must follow directly to close the cell, the row and the table. */
static const char Pgstatus_Item_1[] =
	C_oHTML_oHEAD_oTITLE "Device status" C_xTITLE STYLE_LINK C_xHEAD
	C_oBODY ">\n"
	C_oCENTER C_oIMG_SRC "/Images/logo\">" C_xCENTER C_oH1 "Device status"
	C_xH1 "<!-- The live values come from the device; these are samples. "
	"-->\n"
	C_oTABLE_BORDER "1" C_CELLPADDING "4>\n"
	C_oTR_ALIGN_LEFT ">" C_oTH "Item" C_xTH C_oTH "Value" C_xTH C_xTR
	C_oTR C_oTD "Model" C_xTD C_oTD "WV-200 gateway" C_xTD C_xTR C_oTR
	C_oTD "Firmware" C_xTD C_oTD "4.04" C_xTD C_xTR C_oTR C_oTD "Uptime"
	C_xTD C_oTD "12 days, 4 hours" C_xTD C_xTR C_oTR C_oTD "Temperature";

static const char Pgstatus_Item_2[] =
	C_xTD C_oTD "41" C_NBSP "&deg;C" C_xTD C_xTR C_xTABLE C_oP_NBSP_xP "\n"
	C_oP SETTINGS_LINK "| " ABOUT_LINK C_xP C_xBODY_xHTML;


/* The item's data pointer is not const, so the casts drop the qualifier from the strings. The data
   is still const and must not be written through these pointers. */
static const wvItem Pgstatus_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgstatus_Item_1 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgstatus_Item_2 }, 
	{ eWvItemType_LastItemInList } 
};


/* Const here has to match the extern declaration above, or the compiler rejects the pair as
   conflicting types. */
const wvObjectDescription Pgstatus = {
	"/status",
	(wvItemPtr) Pgstatus_Items,
	(wvObjectExtensionPtr) (wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
