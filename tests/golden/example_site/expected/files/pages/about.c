/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ************************************** */
/* *    Built from "pages/about.htm"    * */
/* ************************************** */

extern const wvObjectDescription Pgabout;

/* The compiler joins the adjacent literals without adding anything, so the space at the end of
   "Example " is needed to keep the words apart. The phrase codes are joined in the same way and
   remain two bytes each in the array. */
static const char Pgabout_Item_1[] =
	C_oHTML_oHEAD_oTITLE "About this device" C_xTITLE STYLE_LINK C_xHEAD
	C_oBODY ">\n"
	C_oH2 "About" C_xH2 C_oBLOCKQUOTE "WV-200 gateway &copy; 2026 Example "
	"Devices." C_oBR "Caf&eacute; edition &mdash; built for the kitchen.\n"
	C_xBLOCKQUOTE C_oHR C_oP STATUS_LINK "| " SETTINGS_LINK C_xP C_xBODY_xHTML;


static const wvItem Pgabout_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgabout_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* There is no extension because this page needs no fetch routine: its list holds one fixed text
   and no values. */
const wvObjectDescription Pgabout = {
	"/about",
	(wvItemPtr) Pgabout_Items,
	(wvObjectExtensionPtr) (wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
