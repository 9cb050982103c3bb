/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

/* Gathers the two pages and one form in a null-terminated array, and puts that array in a
   null-terminated master list that can hold more arrays. */
extern wvObjectDescription Pgconfig;
extern wvObjectDescription Pgconfig_Form_1;
extern wvObjectDescription Pgdone;

wvObjectDescriptionPtr gWvObjectList[] = {
	&Pgconfig,
	&Pgconfig_Form_1,
	&Pgdone,
	(wvObjectDescriptionPtr) 0
};

wvObjectDescPtrPtr gWvMasterObjectList[] = {
	(wvObjectDescriptionPtr *) gWvObjectList,
	(wvObjectDescPtrPtr) 0
};


#endif	/* WebvaneServer */
