/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

/* Lists this set's pages and form, then joins that list with the soft page list from WvSpForm.c;
   each list ends in a null entry. */
extern wvObjectDescription PgMain;
extern wvObjectDescription Pglogin;
extern wvObjectDescription Pglogin_Form_1;

wvObjectDescriptionPtr gWvObjectList[] = {
	&PgMain,
	&Pglogin,
	&Pglogin_Form_1,
	(wvObjectDescriptionPtr) 0
};

extern wvObjectDescriptionPtr gWvSoftPageObjectList[];

wvObjectDescPtrPtr gWvMasterObjectList[] = {
	(wvObjectDescriptionPtr *) gWvObjectList,
	gWvSoftPageObjectList,
	(wvObjectDescPtrPtr) 0
};


#endif	/* WebvaneServer */
