/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

const char *gUserPhrasesEnglish[] = {
	/* \377\000 -- STYLE_LINK			*/ "<link rel=\"stylesheet\" href=\"/site\">\n",
	/* \377\001 -- STATUS_LINK			*/ C_oANCHOR_HREF "/status\">Status" C_xANCHOR,
	/* \377\002 -- SETTINGS_LINK		*/ C_oANCHOR_HREF "/settings\">Settings" C_xANCHOR,
	/* \377\003 -- ABOUT_LINK			*/ C_oANCHOR_HREF "/about\">About" C_xANCHOR,
};

#endif	/* WebvaneServer */
