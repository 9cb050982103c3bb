/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

/* Gathers the site's images, pages and forms into tables through which they can be found. The
   first table lists the object descriptions defined in the page and image files. The master table
   then points to that list and to the soft page list, which makes a lookup a walk over two levels. */
extern wvObjectDescription Pgdot;
extern wvObjectDescription Pglogo;
extern wvObjectDescription PgGauge;
extern wvObjectDescription PgMain;
extern wvObjectDescription Pgabout;
extern wvObjectDescription Pgcounters;
extern wvObjectDescription Pgcounters_Form_1;
extern wvObjectDescription Pglogin;
extern wvObjectDescription Pglogin_Form_1;
extern wvObjectDescription Pgmap;
extern wvObjectDescription Pgmap_Form_1;
extern wvObjectDescription Pgports;
extern wvObjectDescription Pgsettings;
extern wvObjectDescription Pgsettings_Form_1;
extern wvObjectDescription Pgsite;
extern wvObjectDescription Pgstatus;

/* Ends with a null pointer instead of a count, so new objects go before it. Forms need entries of
   their own next to their pages. */
const wvObjectDescriptionPtr gWvObjectList[] = {
	&Pgdot,
	&Pglogo,
	&PgGauge,
	&PgMain,
	&Pgabout,
	&Pgcounters,
	&Pgcounters_Form_1,
	&Pglogin,
	&Pglogin_Form_1,
	&Pgmap,
	&Pgmap_Form_1,
	&Pgports,
	&Pgsettings,
	&Pgsettings_Form_1,
	&Pgsite,
	&Pgstatus,
	(wvObjectDescriptionPtr) 0
};

extern wvObjectDescriptionPtr gWvSoftPageObjectList[];

/* This level also ends with a null pointer. The cast on gWvObjectList removes the const of its
   elements. */
const wvObjectDescPtrPtr gWvMasterObjectList[] = {
	(wvObjectDescriptionPtr *) gWvObjectList,
	gWvSoftPageObjectList,
	(wvObjectDescPtrPtr) 0
};


#endif	/* WebvaneServer */
