/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "config.htm"    * */
/* ********************************* */

extern char *GetHost(void);
/* Pairs with SetHost for the "hostname" field, whose name differs from that of the functions. */
char *GetHost(void) {
	char * theResult = 0;

	return theResult;
}

extern void SetHost(char *theValuePtr);
void SetHost(char *theValuePtr) {

	return;
}

/* Read and written in place through its address in config.c, so there is no function in between
   that could check the range 0 to 65535. */
Unsigned16 mtu = 0;

extern char *GetAlias(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
char *GetAlias(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	char * theResult = 0;

	return theResult;
}

extern void alias(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* This is the setter for the field that GetAlias reads, although its name has no Set in front.
   theNamePtr comes after the value, where in the getter it is the second argument. */
void alias(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {

	return;
}

Boolean dhcp;

extern Boolean GetPort(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* The result is a Boolean because the "port" field is a checkbox and not a port number. */
Boolean GetPort(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	Boolean  theResult = 0;

	return theResult;
}

extern void SetPort(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* theValue sits between the task data and the name. Config.c passes plain function names without
   casts, but the order must still be kept to suit the complex type. */
void SetPort(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {

	return;
}

extern void ResetPorts(void *theTaskDataPtr, char *theNamePtr, 
		Signed16Ptr theIndexValuesPtr);
/* Has no value argument, as it serves to reset and not to set; the index values come last, as in
   SetPort. */
void ResetPorts(void *theTaskDataPtr, char *theNamePtr, 
		Signed16Ptr theIndexValuesPtr) {

	return;
}

extern char *refresh(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* Returns text and not a Boolean, because "refresh" is a button even though its item uses the
   checkbox structure. */
char *refresh(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	char * theResult = 0;

	return theResult;
}

extern void DoRefresh(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
void DoRefresh(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {

	return;
}

char save[] = "";

char *notes;

extern char *GetMotd(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* The reading side of "motd", a function where the other two text areas use a pointer variable. */
char *GetMotd(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	char * theResult = 0;

	return theResult;
}

extern void motd(void *theTaskDataPtr, char *theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
void motd(void *theTaskDataPtr, char *theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {

	return;
}

char *banner;

extern void ProcessConfig(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
/* Gets no field name or value, since it belongs to the whole form. Anything it needs from the
   fields must come from what they have stored. */
void ProcessConfig(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr) {

	return;
}


#endif	/* WebvaneServer */
