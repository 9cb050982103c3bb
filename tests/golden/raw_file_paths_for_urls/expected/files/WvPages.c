/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer

/* Lists two descriptors, named after their source paths, in a null-terminated table and makes that
   table the master list's single entry. */
extern wvObjectDescription Pgpages_img_Logo_1_gif;
extern wvObjectDescription Pgpages_App_class;

wvObjectDescriptionPtr gWvObjectList[] = {
	&Pgpages_img_Logo_1_gif,
	&Pgpages_App_class,
	(wvObjectDescriptionPtr) 0
};

wvObjectDescPtrPtr gWvMasterObjectList[] = {
	(wvObjectDescriptionPtr *) gWvObjectList,
	(wvObjectDescPtrPtr) 0
};


#endif	/* WebvaneServer */
