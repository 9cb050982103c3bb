/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "ports.htm"    * */
/* ******************************** */

wvOneOfSeveral duplex;

extern wvOneOfSeveral GetVlan(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* Getter for VlanList in ports.c. It returns 0 for every request, which differs from 1, the number
   of the list's only option. */
wvOneOfSeveral GetVlan(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	wvOneOfSeveral  theResult = 0;

	return theResult;
}

extern void SetVlan(void *theTaskDataPtr, wvOneOfSeveral theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* Receives the chosen option number but keeps nothing, so a later GetVlan still returns 0. */
void SetVlan(void *theTaskDataPtr, wvOneOfSeveral theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {

	return;
}

extern Boolean GetLogErrors(void);
/* The extern on the definition changes nothing, since functions have external linkage by default.
   The empty parameter list matches the function access type in ports.c. */
extern Boolean GetLogErrors(void) {
	Boolean  theResult = 0;

	return theResult;
}

extern void SetLogErrors(Boolean theValue);
extern void SetLogErrors(Boolean theValue) {

	return;
}

/* Needs no accessor functions, because its option in ports.c refers to the variable directly. As a
   global without an initializer it starts at zero. */
Boolean warnings;

extern void ResetMembers(void *theTaskDataPtr, char *theNamePtr, 
		Signed16Ptr theIndexValuesPtr);
/* Attached to the "members" select as its reset function; it changes no state. */
void ResetMembers(void *theTaskDataPtr, char *theNamePtr, 
		Signed16Ptr theIndexValuesPtr) {

	return;
}

extern Boolean GetMember(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* Returns 0 whatever the name or index values are. */
Boolean GetMember(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	Boolean  theResult = 0;

	return theResult;
}

extern void SetMember(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* Discards the value, so GetMember gives the same answer before and after the call. */
void SetMember(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {

	return;
}


#endif	/* WebvaneServer */
