/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

extern wvObjectDescription Pgone;
extern wvObjectDescription Pgtwo;
extern wvObjectDescription Pgthree;

/* The order follows the declarations above, and the closing null marks the end. */
wvObjectDescriptionPtr gWvObjectList[] = {
	&Pgone,
	&Pgtwo,
	&Pgthree,
	(wvObjectDescriptionPtr) 0
};

/* Only one list is entered here before the null that ends the table. */
wvObjectDescPtrPtr gWvMasterObjectList[] = {
	(wvObjectDescriptionPtr *) gWvObjectList,
	(wvObjectDescPtrPtr) 0
};


#endif	/* WebvaneServer */
