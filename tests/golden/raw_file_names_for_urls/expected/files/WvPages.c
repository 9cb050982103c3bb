/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

/* Collects the applet, image and archive descriptors defined elsewhere into a null-terminated
   list, which the master list then points to before its own null end marker. */
extern wvObjectDescription PgClock;
extern wvObjectDescription PgTicker;
extern wvObjectDescription PgTick;
extern wvObjectDescription PgLogo;
extern wvObjectDescription PgPack;

wvObjectDescriptionPtr gWvObjectList[] = {
	&PgClock,
	&PgTicker,
	&PgTick,
	&PgLogo,
	&PgPack,
	(wvObjectDescriptionPtr) 0
};

wvObjectDescPtrPtr gWvMasterObjectList[] = {
	(wvObjectDescriptionPtr *) gWvObjectList,
	(wvObjectDescPtrPtr) 0
};


#endif	/* WebvaneServer */
