/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

/* Builds the table of pages and forms as a null-ended list of null-ended lists. The first inner
   list holds the ordinary objects and the second comes from WvSpForm.c. */
extern wvObjectDescription Pgsoft;
extern wvObjectDescription Pgsoft_Form_1;
extern wvObjectDescription PgMain;

/* A form is an object in its own right, so it is listed beside its page. New entries go before the
   null. */
wvObjectDescriptionPtr gWvObjectList[] = {
	&Pgsoft,
	&Pgsoft_Form_1,
	&PgMain,
	(wvObjectDescriptionPtr) 0
};

extern wvObjectDescriptionPtr gWvSoftPageObjectList[];

wvObjectDescPtrPtr gWvMasterObjectList[] = {
	(wvObjectDescriptionPtr *) gWvObjectList,
	gWvSoftPageObjectList,
	(wvObjectDescPtrPtr) 0
};


#endif	/* WebvaneServer */
