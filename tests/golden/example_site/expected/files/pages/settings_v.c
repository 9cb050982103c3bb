/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ***************************************** */
/* *    Built from "pages/settings.htm"    * */
/* ***************************************** */

char hostname[] = "";

extern char *GetAddress(void);
/* Reached through the void * in Pgsettings_Item_6, so the compiler cannot check this signature
   against its use there. */
char *GetAddress(void) {
	char * theResult = 0;

	return theResult;
}

extern void SetAddress(char *theValuePtr);
void SetAddress(char *theValuePtr) {

	return;
}

extern Unsigned16 GetPort(void);
Unsigned16 GetPort(void) {
	Unsigned16  theResult = 0;

	return theResult;
}

extern void SetPort(Unsigned16 theValue);
/* Takes the value as an Unsigned16 and not as text, in agreement with the text type in
   Pgsettings_Item_8. */
void SetPort(Unsigned16 theValue) {

	return;
}

char password[] = "";

Boolean dhcp;

/* One variable stands for both radio buttons, as their shared group record points to it. */
wvOneOfSeveral duplex;

wvOneOfSeveral speed;

extern Boolean GetLogErrors(void);
/* The extern on a definition changes nothing, since functions have external linkage by default. */
extern Boolean GetLogErrors(void) {
	Boolean  theResult = 0;

	return theResult;
}

extern void SetLogErrors(Boolean theValue);
extern void SetLogErrors(Boolean theValue) {

	return;
}

extern Boolean GetLogWarnings(void);
extern Boolean GetLogWarnings(void) {
	Boolean  theResult = 0;

	return theResult;
}

extern void SetLogWarnings(Boolean theValue);
extern void SetLogWarnings(Boolean theValue) {

	return;
}

/* A pointer and not an array: settings.c holds its address, so it can be set to other text while
   the table there stays constant. */
char *contact;

char revision[] = "";


#endif	/* WebvaneServer */
