/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "temp.htm"    * */
/* ******************************* */

extern wvObjectDescription Pgtemp;

static char Pgtemp_Item_1[] =
	C_oHTML C_oBODY ">\n"
	C_oP "In: ";

extern char temp[];
static wvTextDisplayItem Pgtemp_Item_2 = {
	&temp,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20
};

static char Pgtemp_Item_3[] =
	C_xP C_oP "Out: ";


#endif	/* WebvaneServer */
