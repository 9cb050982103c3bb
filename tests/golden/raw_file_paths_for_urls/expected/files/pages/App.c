/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ************************************** */
/* *    Built from "pages/App.class"    * */
/* ************************************** */

static unsigned char PgItempages_App_class_1[] = { 
	0x00, 0x04, 
	0x43, 0x41, 0x46, 0x45
};


static wvItem PgItemspages_App_class[] = { 
	{ eWvItemType_DataLengthEncoded, &PgItempages_App_class_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* The directory is part of both the URL and the C name, with "/" and "." turned into "_" in the
   latter. Files of the same name in different directories can thus be linked together. */
wvObjectDescription Pgpages_App_class = {
	"/pages/App.class",
	PgItemspages_App_class,
	(wvObjectExtensionPtr) 0,
	4,
	kWvPageAccess_Unprotected,
	eWvDataTypeApplet,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */
