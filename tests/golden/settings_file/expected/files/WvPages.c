/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

extern wvObjectDescription Pglogo;
extern wvObjectDescription Pgdot;

const wvObjectDescriptionPtr gWvObjectList[] = {
	&Pglogo,
	&Pgdot,
	(wvObjectDescriptionPtr) 0
};

const wvObjectDescPtrPtr gWvMasterObjectList[] = {
	(wvObjectDescriptionPtr *) gWvObjectList,
	(wvObjectDescPtrPtr) 0
};


#endif	/* WebvaneServer */
