/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ****************************** */
/* *    Built from "one.htm"    * */
/* ****************************** */



/* ****************************** */
/* *    Built from "two.gif"    * */
/* ****************************** */



/* ******************************** */
/* *    Built from "three.htm"    * */
/* ******************************** */


#endif	/* WebvaneServer */
