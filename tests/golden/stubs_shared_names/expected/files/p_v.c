/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* **************************** */
/* *    Built from "p.htm"    * */
/* **************************** */

extern char *GetA(void);
char *GetA(void) {
	char * theResult;

	return theResult;
}

char VarB[] = "";

extern void ProcessPage(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
void ProcessPage(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr) {

	return;
}


#endif	/* WebvaneServer */
