/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

/* Gathers the page and form descriptions into one null-terminated list, then wraps that list in a
   master list that is null-terminated too. */
extern wvObjectDescription Pgshare;
extern wvObjectDescription Pgradio;
extern wvObjectDescription Pgradio_Form_1;

wvObjectDescriptionPtr gWvObjectList[] = {
	&Pgshare,
	&Pgradio,
	&Pgradio_Form_1,
	(wvObjectDescriptionPtr) 0
};

wvObjectDescPtrPtr gWvMasterObjectList[] = {
	(wvObjectDescriptionPtr *) gWvObjectList,
	(wvObjectDescPtrPtr) 0
};


#endif	/* WebvaneServer */
