/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

char *gUserPhrasesEnglish[] = {
	/* \377\000 -- NAV					*/ NAV_START "Home" C_xANCHOR,
	/* \377\001 -- NAV_START			*/ C_oANCHOR_HREF "/index.htm\">",
	/* \377\002 -- HEADER				*/ C_oTR C_oTH "Name" C_xTH C_oTH "Value" C_xTH C_xTR,
	/* \377\003 -- X					*/ "x",
};

#endif	/* WebvaneServer */
