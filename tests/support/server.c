/*
 * Stand-in for the web server, written for the test suite only: linked with
 * the generated C files of one run, it makes them a program. The generated
 * files name the server only through the types, enumerators and macros of
 * KtExtern.h; the server in turn reads the master object list that a batch
 * run writes (WvPages.c). A run of one file writes no master list, so it is
 * referred to weakly here.
 */
#include <stddef.h>

#include "KtExtern.h"

extern wvObjectDescPtrPtr gWvMasterObjectList[] __attribute__((weak));

/* The request services that structured access pages call. */
static Unsigned8 gRequestData[kWvUserDataSize];

void *WvGetRequestCookie(void *theTaskDataPtr) {
    (void) theTaskDataPtr;
    return gRequestData;
}

Signed8 WvGetQueryIndexLevel(void *theTaskDataPtr) {
    (void) theTaskDataPtr;
    return 0;
}

void *WvMemCopy(void *theDestinationPtr, const void *theSourcePtr, unsigned long theLength) {
    Unsigned8 *to = theDestinationPtr;
    const Unsigned8 *from = theSourcePtr;
    while (theLength-- > 0) *to++ = *from++;
    return theDestinationPtr;
}

int WvPrintf(const char *theFormatPtr, ...) {
    (void) theFormatPtr;
    return 0;
}

/* Walks the master list as the server does when it looks up a URL: every
 * object the list names must be there, with a URL from the site's root. */
int main(void) {
    if (gWvMasterObjectList == NULL) return 0;
    for (wvObjectDescPtrPtr *list = gWvMasterObjectList; *list != NULL; ++list) {
        for (wvObjectDescriptionPtr *object = *list; *object != NULL; ++object) {
            if ((*object)->fUrlPtr == NULL || (*object)->fUrlPtr[0] != '/') return 1;
        }
    }
    return 0;
}
