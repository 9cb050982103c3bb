/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

extern wvObjectDescription Pgnav_Form_1;
extern wvObjectDescription PgHome;
extern wvObjectDescription PgMain;

/* Walked without a count, so the null entry must stay last; new pages go before it. */
wvObjectDescriptionPtr gWvObjectList[] = {
	&Pgnav_Form_1,
	&PgHome,
	&PgMain,
	(wvObjectDescriptionPtr) 0
};

extern wvObjectDescriptionPtr gWvSoftPageObjectList[];

/* Joins the list above with one defined elsewhere, again ended by null. */
wvObjectDescPtrPtr gWvMasterObjectList[] = {
	(wvObjectDescriptionPtr *) gWvObjectList,
	gWvSoftPageObjectList,
	(wvObjectDescPtrPtr) 0
};


#endif	/* WebvaneServer */
