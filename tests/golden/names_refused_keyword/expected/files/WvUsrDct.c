/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

char *gUserPhrasesEnglish[] = {
};

#endif	/* WebvaneServer */
