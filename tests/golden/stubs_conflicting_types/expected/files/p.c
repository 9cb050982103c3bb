/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* **************************** */
/* *    Built from "p.htm"    * */
/* **************************** */

extern wvObjectDescription Pgp;

static char Pgp_Item_1[] =
	C_oHTML C_oBODY ">\n";

extern char *GetA(void);
static wvTextDisplayItem Pgp_Item_2 = {
	GetA,
	eWvVarType_Function,
	eWvTextType_ASCII,
	20
};

extern char VarB[];
static wvTextDisplayItem Pgp_Item_3 = {
	&VarB,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20
};


#endif	/* WebvaneServer */
