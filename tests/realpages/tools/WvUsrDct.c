/* A user dictionary as a run writes it, for expand_page. */

#include "KtExtern.h"

#if WebvaneServer

char *gUserPhrasesEnglish[] = {
	/* \377\000 -- USR_ROW			*/ C_oTR C_oTD "x",
	/* \377\001 -- USR_CELL			*/ USR_ROW "y",
};

#endif	/* WebvaneServer */
