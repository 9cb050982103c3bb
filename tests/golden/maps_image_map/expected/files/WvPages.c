/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

/* Collects the pages and map forms into one null-ended list, which a null-ended master list then
   points to. */
extern wvObjectDescription PgMap;
extern wvObjectDescription PgMap_Form_1;
extern wvObjectDescription PgMap_Form_2;
extern wvObjectDescription PgHome;
extern wvObjectDescription PgHelp;

wvObjectDescriptionPtr gWvObjectList[] = {
	&PgMap,
	&PgMap_Form_1,
	&PgMap_Form_2,
	&PgHome,
	&PgHelp,
	(wvObjectDescriptionPtr) 0
};

/* Each entry is itself a list of objects. */
wvObjectDescPtrPtr gWvMasterObjectList[] = {
	(wvObjectDescriptionPtr *) gWvObjectList,
	(wvObjectDescPtrPtr) 0
};


#endif	/* WebvaneServer */
