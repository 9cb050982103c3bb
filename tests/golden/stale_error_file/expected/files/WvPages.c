/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

extern wvObjectDescription Pga;
extern wvObjectDescription Pgb;
extern wvObjectDescription Pgc;

wvObjectDescriptionPtr gWvObjectList[] = {
	&Pga,
	&Pgb,
	&Pgc,
	(wvObjectDescriptionPtr) 0
};

wvObjectDescPtrPtr gWvMasterObjectList[] = {
	(wvObjectDescriptionPtr *) gWvObjectList,
	(wvObjectDescPtrPtr) 0
};


#endif	/* WebvaneServer */
