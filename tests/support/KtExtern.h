/*
 * Stand-in for the web server's declarations, written for the test suite
 * only: it declares just what the generated C files name, so that they can be
 * compiled with -std=c99 -Wall -Werror -fsyntax-only. The layouts follow the
 * field order of the generated initializers; the real server's may differ.
 */
#ifndef KTEXTERN_STANDIN_H
#define KTEXTERN_STANDIN_H

#define WebvaneServer 1

typedef signed char Signed8;
typedef short Signed16;
typedef long Signed32;
typedef long long Signed64;
typedef unsigned char Unsigned8;
typedef unsigned short Unsigned16;
typedef unsigned long Unsigned32;
typedef unsigned long long Unsigned64;
typedef unsigned char Boolean;
typedef char *CharPtr;
typedef Signed16 *Signed16Ptr;

typedef enum {
    eWvItemType_LastItemInList,
    eWvItemType_DataZeroTerminated,
    eWvItemType_DataLengthEncoded,
    eWvItemType_ExtendedAscii
} wvItemType;

typedef struct {
    wvItemType fType;
    void *fDataPtr;
} wvItem, *wvItemPtr;

typedef enum {
    eWvDataTypeAu,
    eWvDataTypeApplet,
    eWvDataTypeImageGif,
    eWvDataTypeImageJpeg,
    eWvDataTypeImagePict,
    eWvDataTypeImagePng,
    eWvDataTypeSwf,
    eWvDataTypeImageTiff,
    eWvDataTypeWav,
    eWvDataTypeXbmp,
    eWvDataTypeCss,
    eWvDataTypeHtml,
    eWvDataTypeJs,
    eWvDataTypePdf,
    eWvDataTypeText,
    eWvDataTypeWml,
    eWvDataTypeXml,
    eWvDataTypeForm,
    eWvDataTypeFormGet,
    eWvDataTypeFormMultipart,
    eWvDataTypeMap
} wvDataType;

typedef enum {
    eWvObjectTypeStatic,
    eWvObjectTypeDynamic
} wvObjectType;

typedef Unsigned32 wvAccess;
#define kWvPageAccess_Unprotected ((wvAccess) 0)

typedef struct wvObjectExtension wvObjectExtension, *wvObjectExtensionPtr;

typedef struct {
    const char *fUrlPtr;
    wvItemPtr fItemsPtr;
    wvObjectExtensionPtr fExtensionPtr;
    Unsigned32 fLength;
    wvAccess fAccess;
    wvDataType fDataType;
    wvObjectType fObjectType;
} wvObjectDescription, *wvObjectDescriptionPtr;

typedef wvObjectDescriptionPtr *wvObjectDescPtrPtr;

struct wvObjectExtension {
    void (*fProcessFunctionPtr)(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
    wvObjectDescriptionPtr fNextPagePtr;
    wvObjectDescriptionPtr fRefreshPagePtr;
    Unsigned32 fRefreshTime;
    Unsigned32 fFlags;
    char *fJavaScriptPtr;
};

#endif
