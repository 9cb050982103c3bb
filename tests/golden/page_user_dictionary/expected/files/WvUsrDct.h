/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#define NAV					"\377\000"	/* NAV_START "Home" C_xANCHOR */
#define NAV_START			"\377\001"	/* C_oANCHOR_HREF "/index.htm\">" */
#define HEADER				"\377\002"	/* C_oTR C_oTH "Name" C_xTH C_oTH "Value" C_xTH C_xTR */
#define X					"\377\003"	/* "x" */

