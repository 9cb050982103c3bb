/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* *************************************** */
/* *    Built from "pages/status.htm"    * */
/* *************************************** */

char gModelName[] = "";

/* Has external linkage, so it is a separate object from the static array in status.c. */
char Pgstatus_StaticItem_1[] = "";

extern char *GetUptimeText(void);
char *GetUptimeText(void) {
	char * theResult = 0;

	return theResult;
}

extern Signed16 GetTemperature(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* Matches eWvVarType_Complex in Pgstatus_Item_8, which needs this argument list even for a value
   that does not use an index. */
Signed16 GetTemperature(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	Signed16  theResult = 0;

	return theResult;
}

char gAddress[] = "";


#endif	/* WebvaneServer */
