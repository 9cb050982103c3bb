/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#define HEAD				"\377\000"	/* C_oHTML C_oBODY */

