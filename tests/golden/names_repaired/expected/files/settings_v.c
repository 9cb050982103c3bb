/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* *********************************** */
/* *    Built from "settings.htm"    * */
/* *********************************** */

char for_[] = "";

Boolean int_;

Boolean do_;

Boolean while_;

Boolean other;

wvOneOfSeveral Pgsettings_StaticItem_1;

wvOneOfSeveral fan;

Signed16 Pgsettings_StaticItem_2 = 0;

char step[] = "";


#endif	/* WebvaneServer */
