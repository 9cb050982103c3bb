/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "status.htm"    * */
/* ********************************* */

Unsigned32 gUptime = 0;

extern char *GetSysName(void);
/* The result is a null pointer on each call. The empty parameter list is what the Function tag in
   status.c relies on. */
char *GetSysName(void) {
	char * theResult = 0;

	return theResult;
}

extern Signed16 GetLoad(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* None of the three arguments is used, but they must stay because LoadItem calls for the Complex
   signature. */
Signed16 GetLoad(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	Signed16  theResult = 0;

	return theResult;
}

char gAddress[] = "";

char Pgstatus_StaticItem_1[] = "";


#endif	/* WebvaneServer */
