/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

/* Gathers the page and form descriptors defined in other files into a null-terminated list, then
   hangs that list on a master list that also ends in null. */
extern wvObjectDescription StatusPage;
extern wvObjectDescription Pgstatus_Form_1;
extern wvObjectDescription Pgstatus_Form_2;
extern wvObjectDescription Pgplain;

wvObjectDescriptionPtr gWvObjectList[] = {
	&StatusPage,
	&Pgstatus_Form_1,
	&Pgstatus_Form_2,
	&Pgplain,
	(wvObjectDescriptionPtr) 0
};

wvObjectDescPtrPtr gWvMasterObjectList[] = {
	(wvObjectDescriptionPtr *) gWvObjectList,
	(wvObjectDescPtrPtr) 0
};


#endif	/* WebvaneServer */
