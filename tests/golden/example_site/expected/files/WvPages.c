/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

extern wvObjectDescription Pgdot;
extern wvObjectDescription Pglogo;
extern wvObjectDescription PgGauge;
extern wvObjectDescription Pgabout;
extern wvObjectDescription Pgcounters;
extern wvObjectDescription Pgsettings;
extern wvObjectDescription Pgsite;
extern wvObjectDescription Pgstatus;

const wvObjectDescriptionPtr gWvObjectList[] = {
	&Pgdot,
	&Pglogo,
	&PgGauge,
	&Pgabout,
	&Pgcounters,
	&Pgsettings,
	&Pgsite,
	&Pgstatus,
	(wvObjectDescriptionPtr) 0
};

const wvObjectDescPtrPtr gWvMasterObjectList[] = {
	(wvObjectDescriptionPtr *) gWvObjectList,
	(wvObjectDescPtrPtr) 0
};


#endif	/* WebvaneServer */
