/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

char *gUserPhrasesEnglish[] = {
	/* \377\000 -- C_BANNER				*/ "Acme Networks",
	/* \377\001 -- C_ROW				*/ C_oTR C_oTD "Port" C_xTD,
	/* \377\002 -- C_COLON				*/ ":",
	/* \377\003 -- C_CAFE				*/ "Caf\351",
	/* \377\004 -- C_BANNER_ROW			*/ C_ROW C_BANNER,
};

#endif	/* WebvaneServer */
