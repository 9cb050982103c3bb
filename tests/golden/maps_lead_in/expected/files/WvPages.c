/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

/* Lists the pages and map forms, ended by a null pointer, and puts that list in a null-ended
   master list. */
extern wvObjectDescription PgMap;
extern wvObjectDescription PgMap_Form_1;
extern wvObjectDescription PgMap_Form_2;
extern wvObjectDescription PgHome;

/* The const covers the pointers in the list, not the objects they point to. */
const wvObjectDescriptionPtr gWvObjectList[] = {
	&PgMap,
	&PgMap_Form_1,
	&PgMap_Form_2,
	&PgHome,
	(wvObjectDescriptionPtr) 0
};

const wvObjectDescPtrPtr gWvMasterObjectList[] = {
	(wvObjectDescriptionPtr *) gWvObjectList,
	(wvObjectDescPtrPtr) 0
};


#endif	/* WebvaneServer */
