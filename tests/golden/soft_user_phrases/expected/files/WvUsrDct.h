/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#define C_BANNER			"\377\000"	/* "Acme Networks" */
#define C_ROW				"\377\001"	/* C_oTR C_oTD "Port" C_xTD */
#define C_COLON				"\377\002"	/* ":" */
#define C_CAFE				"\377\003"	/* "Caf\351" */
#define C_BANNER_ROW		"\377\004"	/* C_ROW C_BANNER */

