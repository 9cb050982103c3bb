/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#define STYLE_LINK			"\377\000"	/* "<link rel=\"stylesheet\" href=\"/site\">\n" */
#define STATUS_LINK			"\377\001"	/* C_oANCHOR_HREF "/status\">Status" C_xANCHOR */
#define SETTINGS_LINK		"\377\002"	/* C_oANCHOR_HREF "/settings\">Settings" C_xANCHOR */
#define ABOUT_LINK			"\377\003"	/* C_oANCHOR_HREF "/about\">About" C_xANCHOR */

