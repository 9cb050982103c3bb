/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ************************************ */
/* *    Built from "pages/map.htm"    * */
/* ************************************ */

wvMapLocation SetMapClick;


#endif	/* WebvaneServer */
