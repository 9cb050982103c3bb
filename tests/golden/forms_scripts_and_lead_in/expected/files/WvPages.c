/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

/* Lists the pages and forms of this set and joins them with the soft page list in a master list,
   so that both can be reached from one table. */
extern wvObjectDescription Pgscripts;
extern wvObjectDescription PgMain;
extern wvObjectDescription PgMain_Form_1;
extern wvObjectDescription PgMain_Form_2;
extern wvObjectDescription Pglogin;
extern wvObjectDescription Pglogin_Form_1;

const wvObjectDescriptionPtr gWvObjectList[] = {
	&Pgscripts,
	&PgMain,
	&PgMain_Form_1,
	&PgMain_Form_2,
	&Pglogin,
	&Pglogin_Form_1,
	(wvObjectDescriptionPtr) 0
};

extern wvObjectDescriptionPtr gWvSoftPageObjectList[];

/* The soft page list comes from WvSpForm.c; a null entry ends the master list. */
const wvObjectDescPtrPtr gWvMasterObjectList[] = {
	(wvObjectDescriptionPtr *) gWvObjectList,
	gWvSoftPageObjectList,
	(wvObjectDescPtrPtr) 0
};


#endif	/* WebvaneServer */
