/* A user dictionary as a run writes it, for expand_page. */

#define USR_ROW				"\377\000"	/* C_oTR C_oTD "x" */
#define USR_CELL			"\377\001"	/* USR_ROW "y" */

