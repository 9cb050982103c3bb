/* Finds the pages in the master object list, as the server would. */
#include <string.h>

#include "KtExtern.h"

extern wvObjectDescription Pgindex;
extern wvObjectDescription Pglogo;
extern wvObjectDescPtrPtr gWvMasterObjectList[];

int main(void) {
    wvObjectDescriptionPtr *list = gWvMasterObjectList[0];
    if (list[0] != &Pgindex || list[1] != &Pglogo || list[2] != 0) return 1;
    if (strcmp(Pgindex.fUrlPtr, "/index") != 0) return 2;
    return gWvMasterObjectList[1] == 0 ? 0 : 3;
}
