/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************** */
/* *    Built from "phrases.htm"    * */
/* ********************************** */

extern wvObjectDescription Pgphrases;

/* Phrases ending in an attribute leave the tag unfinished, and the next literal gives the value
   and the ">": C_oFONT_SIZE "2>s" sets size 2 and then prints "s". Tags with a class attribute and
   "</a b>" are spelled out as plain text. Combined phrases such as C_xTD_oP_xTR_xTABLE cover
   several tags, so check each one when changing the nesting. */
static char Pgphrases_Item_1[] =
	C_oHTML_oHEAD_oTITLE "All" C_xTITLE_xHEAD_oBODY C_oP_NBSP_xP "\n"
	C_oTABLE_CELLSPACING " 2" C_BORDER "0>" C_oTR_ALIGN_RIGHT ">"
	C_oTD_ALIGN_LEFT ">a" C_xTD C_oTH_ALIGN_CENTER ">b" C_xTH C_xTR
	C_xTABLE C_xTD_oP_xTR_xTABLE C_xTD_oP_xTR C_oTD_oBR_xTD " "
	C_oTD_oANCHOR_HREF "x\">y" C_xANCHOR_xTD C_oANCHOR_HREF "z\">w"
	C_xANCHOR "x\n"
	C_oBLOCKQUOTE "q" C_xBLOCKQUOTE C_oH2 "h" C_xH2 C_oH3 "t" C_xH3 C_oHR
	C_oB "bold" C_xB "\n"
	C_QUOTE " &NBSP; &amp; &lt;\n"
	"<td class=x> <p class=y> </a b>\n"
	C_oFONT_SIZE "2>s" C_xFONT " " C_oDIV_ C_ALIGN_CENTER ">d" C_xDIV;


static wvItem Pgphrases_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgphrases_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgphrases = {
	"/phrases",
	Pgphrases_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */
