/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "status.htm"    * */
/* ********************************* */

extern wvObjectDescription Pgstatus;

/* Links are relative, so from "/status" the browser resolves "log.htm" to "/log.htm" and
   "logo.gif" to "/logo.gif". Quotes that belong to the HTML are escaped, as in "\"4\">", which
   also ends the table tag. The HTML comment is part of the string and reaches the browser. */
static char Pgstatus_Item_1[] =
	C_oHTML_oHEAD_oTITLE "Device status" C_xTITLE_xHEAD_oBODY C_oH1 "Device"
	" status" C_xH1 C_oTABLE_BORDER "1" C_CELLPADDING "\"4\">\n"
	C_oTR_ALIGN_CENTER ">" C_oTH "Item" C_xTH C_oTH "Value" C_xTH C_xTR
	C_oTR_ALIGN_LEFT ">" C_oTD "Uptime" C_xTD C_oTD "12 days" C_xTD C_xTR
	C_oTR C_oTD_oANCHOR_HREF "log.htm\">Log" C_xANCHOR_xTD C_oTD_oBR_xTD
	C_xTR C_xTABLE "<!-- an ordinary comment passes through -->\n"
	C_oP_NBSP_xP "\n"
	C_oCENTER C_oIMG_SRC "logo.gif\">" C_xCENTER C_xBODY_xHTML;


static wvItem Pgstatus_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgstatus_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgstatus = {
	"/status",
	Pgstatus_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
