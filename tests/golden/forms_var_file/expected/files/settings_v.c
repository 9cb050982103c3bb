/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* *********************************** */
/* *    Built from "settings.var"    * */
/* *********************************** */

extern char *GetUser(void);
char *GetUser(void) {
	char * theResult = 0;

	return theResult;
}

extern void SetUser(char *theValuePtr);
void SetUser(char *theValuePtr) {

	return;
}

Boolean enabled;

char *GetMotd;

char *SetMotd;

wvOneOfSeveral speed;


#endif	/* WebvaneServer */
