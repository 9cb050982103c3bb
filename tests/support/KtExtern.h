/*
 * Stand-in for the web server's declarations, written for the test suite
 * only: it declares just what the generated C files name, so that they can be
 * compiled with -std=c99 -Wall -Wextra -Werror and linked with the stand-in
 * server in server.c (tests/golden/link.sh). The layouts follow the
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
  eWvItemType_LastItemInList = 0,
  eWvItemType_DataZeroTerminated = 1,
  eWvItemType_DataLengthEncoded = 2,
  eWvItemType_ExtendedAscii = 3,
  eWvItemType_DisplayText = 4,
  eWvItemType_NamedDisplayText = 5,
  eWvItemType_BufferDisplay = 6,
  eWvItemType_FormHeader = 7,
  eWvItemType_FormAsciiText = 8,
  eWvItemType_FormPasswordText = 9,
  eWvItemType_FormHiddenText = 10,
  eWvItemType_FormSubmit = 11,
  eWvItemType_FormReset = 12,
  eWvItemType_FormImage = 13,
  eWvItemType_FormCheckbox = 14,
  eWvItemType_FormNamedSubmit = 15,
  eWvItemType_FormRadioButton = 16,
  eWvItemType_FormButton = 17,
  eWvItemType_FormFixedSingleSelect = 18,
  eWvItemType_FormFixedSingleDyn = 19,
  eWvItemType_FormFixedMultiSelect = 20,
  eWvItemType_FormFixedMultiDyn = 21,
  eWvItemType_FormVariableSingleSelect = 22,
  eWvItemType_FormVariableMultiSelect = 23,
  eWvItemType_FormVariableSingleDyn = 24,
  eWvItemType_FormVariableMultiDyn = 25,
  eWvItemType_FormVarValueSingleSelect = 26,
  eWvItemType_FormVarValueMultiSelect = 27,
  eWvItemType_FormVarValueSingleDyn = 28,
  eWvItemType_FormVarValueMultiDyn = 29,
  eWvItemType_FormTextArea = 30,
  eWvItemType_FormTextAreaBuf = 31,
  eWvItemType_FormImageMap = 32,
  eWvItemType_FormRadioGroupDyn = 33,
  eWvItemType_FormRadioButtonDyn = 34,
  eWvItemType_FormCheckboxDyn = 35,
  eWvItemType_FormTextDyn = 36,
  eWvItemType_FormPasswordDyn = 37,
  eWvItemType_FormHiddenDyn = 38,
  eWvItemType_FormFile = 39,
  eWvItemType_File = 40,
  eWvItemType_ImageSource = 41,
  eWvItemType_HtmlReferer = 42,
  eWvItemType_DynamicDisplay = 43,
  eWvItemType_UrlState = 44,
  eWvItemType_SlaveIdentity = 45,
  eWvItemType_SnmpDisplay = 46,
  eWvItemType_EndOfList = 47,
  eWvItemType_NamedIndirect = 48,
  eWvItemType_RepeatGroup = 49,
  eWvItemType_RepeatGroupDynamic = 50,
  eWvItemType_RepeatGroupWhile = 51,
  eWvItemType_IndexDisplay_0 = 52,
  eWvItemType_IndexDisplay_1 = 53,
  eWvItemType_IndexDisplay_2 = 54,
  eWvItemType_IndexDisplay_3 = 55,
  eWvItemType_IndexDisplay_4 = 56,
  eWvItemType_IndexDisplay_5 = 57,
  eWvItemType_QueryDisplay = 58,
  eWvItemType_HostName = 59,
  eWvItemType_FullUrl = 60,
  eWvItemType_ItemGroup = 61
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
  eWvDataTypeMap,
  eWvDataTypePageRedirect
} wvDataType;

typedef enum { eWvObjectTypeStatic, eWvObjectTypeDynamic } wvObjectType;

typedef Unsigned32 wvAccess;
#define kWvPageAccess_Unprotected ((wvAccess)0)
#define kWvPageAccess_Realm1 ((wvAccess)0x01)
#define kWvPageAccess_Realm2 ((wvAccess)0x02)
#define kWvPageAccess_Realm3 ((wvAccess)0x04)
#define kWvPageAccess_Realm4 ((wvAccess)0x08)
#define kWvPageAccess_Realm5 ((wvAccess)0x10)
#define kWvPageAccess_Realm6 ((wvAccess)0x20)
#define kWvPageAccess_Realm7 ((wvAccess)0x40)
#define kWvPageAccess_Realm8 ((wvAccess)0x80)

/* Object flags of an object extension. */
#define kWvObjFlags_None ((Unsigned32)0)
#define kWvObjFlag_ServerPush ((Unsigned32)0x01)
#define kWvObjFlag_Disposition ((Unsigned32)0x02)
#define kWvObjFlag_DebugFlow ((Unsigned32)0x04)
#define kWvObjFlag_Aggregate ((Unsigned32)0x08)
/* A form whose submission the server hands to its process function at once. */
#define kWvObjFlag_Direct ((Unsigned32)0x10)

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

typedef void (*wvProcessDataFuncPtr)(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);

struct wvObjectExtension {
  wvProcessDataFuncPtr fProcessFunctionPtr;
  wvObjectDescriptionPtr fNextPagePtr;
  wvObjectDescriptionPtr fRefreshPagePtr;
  Unsigned32 fRefreshTime;
  Unsigned32 fFlags;
  char *fJavaScriptPtr;
};

/*
 * Access-function stubs are starting points that the device programmer
 * completes: they return a result they do not set yet. Named indirect items
 * are found by the server by name, not through this file's tables.
 */
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wunused-variable"
#endif
/*
 * The sample form storage routines and the structured access store routines
 * are starting points as well: they copy each value of a form into a
 * temporary that the programmer then puts to use.
 */
#if defined(__clang__)
#if __has_warning("-Wunused-but-set-variable")
#pragma clang diagnostic ignored "-Wunused-but-set-variable"
#endif
#elif defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#endif

typedef Unsigned32 *Unsigned32Ptr;
typedef Unsigned8 wvOneOfSeveral;
typedef struct {
  Signed16 fX;
  Signed16 fY;
} wvMapLocation;
#define False 0
#define True 1

/* How an item reaches its value, and how the value is shown. */
typedef enum {
  eWvVarType_Complex,
  eWvVarType_Direct,
  eWvVarType_Function,
  eWvVarType_Snmp,
  eWvVarType_Custom,
  eWvVarType_Static
} wvVarType;

typedef enum {
  eWvTextType_ASCII = 0,
  eWvTextType_Hex = 1,
  eWvTextType_HexColonForm = 2,
  eWvTextType_DotForm = 3,
  eWvTextType_Signed8 = 4,
  eWvTextType_Signed16 = 5,
  eWvTextType_Signed32 = 6,
  eWvTextType_Signed64 = 7,
  eWvTextType_Unsigned64 = 8,
  eWvTextType_Unsigned8 = 9,
  eWvTextType_Unsigned16 = 10,
  eWvTextType_Unsigned32 = 11,
  eWvTextType_ASCII_Extended = 12,
  eWvTextType_ASCII_Fixed = 13
} wvTextType;

typedef enum { eWvUrlScheme_Http, eWvUrlScheme_Https } wvUrlScheme;

/* Display items. An access pointer is a variable's address, a function or a
 * record; a null or custom access is written as 0 or 1, which needs the
 * explicit void pointer cast setting to compile without warnings. */
typedef struct {
  void *fGetPtr;
  wvVarType fGetType;
  wvTextType fTextType;
  Unsigned16 fSize;
} wvTextDisplayItem;

typedef struct {
  const char *fNamePtr;
  void *fGetPtr;
  wvVarType fGetType;
  wvTextType fTextType;
  Unsigned16 fSize;
} wvNamedTextDisplayItem;

typedef struct {
  const char *fNamePtr;
  void *fGetPtr;
} wvBufferDisplayItem;

typedef struct {
  wvUrlScheme fScheme;
  Unsigned16 fPort;
  wvObjectDescriptionPtr fObjectPtr;
  const char *fTextPtr;
} wvFullUrlItem;

typedef struct {
  const char *fNamePtr;
  wvItem fItem;
} wvNamedIndirectItem;

typedef struct {
  Unsigned32 fOid[128]; /* as many numbers as SNMP allows */
  Signed16 fOidLength;
  Signed16 fLevel;
} ktSnmpAccessItem;

/* Form elements. Each ends in the element's script text, which the page
 * compiler writes only when scripts are on. */
typedef struct {
  const char *fNamePtr;
  void *fGetPtr;
  void *fSetPtr;
  wvVarType fGetType;
  wvVarType fSetType;
  wvTextType fTextType;
  Unsigned16 fSize;
  Unsigned16 fMaxLength;
  char *fJavaScriptPtr;
} wvTextFormItem;

typedef struct {
  const char *fValuePtr;
  char *fJavaScriptPtr;
} wvButtonFormItem;

typedef struct {
  const char *fNamePtr;
  void *fGetPtr;
  void *fSetPtr;
  wvVarType fGetType;
  wvVarType fSetType;
  char *fJavaScriptPtr;
} wvCheckboxFormItem;

typedef struct {
  const char *fNamePtr;
  void *fGetPtr;
  void *fSetPtr;
  wvVarType fGetType;
  wvVarType fSetType;
  void *fResetPtr;
  char *fJavaScriptPtr;
} wvDynCheckboxFormItem;

typedef struct {
  const char *fNamePtr;
  void *fGetPtr;
  void *fSetPtr;
  wvVarType fGetType;
  wvVarType fSetType;
} wvRadioGroupInfo;

typedef struct {
  wvRadioGroupInfo *fGroupPtr;
  const char *fValuePtr;
  Unsigned16 fItemNumber;
  char *fJavaScriptPtr;
} wvRadioButtonFormItem;

typedef struct {
  const char *fNamePtr;
  Unsigned16 fSize;
  Unsigned16 fMaxLength;
  char *fJavaScriptPtr;
} wvFileFormItem;

typedef struct {
  const char *fNamePtr;
  void *fGetPtr;
  void *fSetPtr;
  wvVarType fGetType;
  wvVarType fSetType;
  Unsigned16 fRows;
  Unsigned16 fCols;
  char *fJavaScriptPtr;
} wvTextAreaFormItem;
/*
 * Server-side image maps: the image map's item names the page for a click
 * outside every area and the first of a chain of locations; a location's
 * four numbers are top, bottom, left and right of a rectangle, the centre's
 * x, 0, its y and the radius of a circle, or 0, 0, 0 and the point count of
 * a polygon. An image input reports the click through its set access.
 */
typedef enum {
  eWvLocationType_Rectangle,
  eWvLocationType_Circle,
  eWvLocationType_Polygon
} wvLocationType;

typedef struct {
  int fX;
  int fY;
} wvPoint, *wvPointPtr;

typedef struct wvImageMapLocation wvImageMapLocation, *wvImageMapLocationPtr;
struct wvImageMapLocation {
  wvImageMapLocationPtr fNextLocationPtr;
  wvObjectDescriptionPtr fItemPagePtr;
  wvLocationType fLocationType;
  wvPointPtr fPointsPtr;
  int fValue1;
  int fValue2;
  int fValue3;
  int fValue4;
  Unsigned16 fItemNumber;
};

typedef struct {
  wvObjectDescriptionPtr fDefaultPagePtr;
  wvImageMapLocationPtr fFirstLocationPtr;
  void *fSetPtr;
  wvVarType fSetType;
} wvImageMapFormItem;

typedef struct {
  const char *fNamePtr;
  void *fSetPtr;
  wvVarType fSetType;
  char *fJavaScriptPtr;
} wvImageFormItem;

/* Groups: the records of repeated and conditionally shown item lists. The
 * repeat function of a dynamic group sets a counted loop's bounds, that of a
 * while group is asked again until it is done; both sit in one field. */
typedef struct {
  Signed16 fStart;
  Signed16 fLimit;
  Signed16 fIncrement;
  wvItemPtr fItemsPtr;
} wvRepeatGroupItem;

typedef struct {
  void *fRepeatFunctionPtr;
  wvItemPtr fItemsPtr;
} wvRepeatGroupDynItem;

typedef struct {
  void *fGetPtr;
  wvVarType fGetType;
  Unsigned8 fItemCount;
  wvItemPtr fItemsPtr;
} wvDynamicDisplayItem;

/* Structured access: the request's data area and the repetition level. */
#define kWvUserDataSize 1024
#ifndef WvStructuredAccessDebug
#define WvStructuredAccessDebug 1
#endif
extern void *WvGetRequestCookie(void *theTaskDataPtr);
extern Signed8 WvGetQueryIndexLevel(void *theTaskDataPtr);
extern void *WvMemCopy(void *theDestinationPtr, const void *theSourcePtr, unsigned long theLength);
extern int WvPrintf(const char *theFormatPtr, ...);
#define WV_MEMCPY(d, s, n) WvMemCopy((d), (s), (n))
#define WV_PRINTF WvPrintf

/*
 * Selection lists. A fixed list is a chain of records: the list points to its
 * first option, each option to the next, the last to nothing. A variable
 * list's options come from its access function at run time. The script
 * pointer, the last field of each list, is written only with JavaScript on.
 */
typedef struct wvOption_OneSelect wvOption_OneSelect, *wvOption_OneSelectPtr;
struct wvOption_OneSelect {
  wvOption_OneSelectPtr fNextOptionPtr;
  const char *fValuePtr;
  Unsigned16 fItemNumber;
};

typedef struct wvOption_MultiSelect wvOption_MultiSelect, *wvOption_MultiSelectPtr;
struct wvOption_MultiSelect {
  wvOption_MultiSelectPtr fNextOptionPtr;
  const char *fValuePtr;
  void *fGetPtr;
  void *fSetPtr;
  wvVarType fGetType;
  wvVarType fSetType;
};

typedef struct {
  const char *fNamePtr;
  wvOption_OneSelectPtr fFirstOptionPtr;
  void *fGetPtr;
  void *fSetPtr;
  wvVarType fGetType;
  wvVarType fSetType;
  Unsigned16 fListLength;
  const char *fJavaScriptPtr;
} wvFixedSingleSelectFormItem;

typedef struct {
  const char *fNamePtr;
  wvOption_MultiSelectPtr fFirstOptionPtr;
  Unsigned16 fListLength;
  const char *fJavaScriptPtr;
} wvFixedMultiSelectFormItem;

typedef struct {
  const char *fNamePtr;
  wvOption_MultiSelectPtr fFirstOptionPtr;
  Unsigned16 fListLength;
  void (*fResetPtr)(void *theTaskDataPtr, char *theNamePtr, Signed16Ptr theIndexValuesPtr);
  const char *fJavaScriptPtr;
} wvFixedMultiDynSelectFormItem;

typedef void (*wvResetVarSelectPtr)(void *theTaskDataPtr);
typedef struct {
  const char *fNamePtr;
  wvResetVarSelectPtr fResetPtr;
  void *fGetPtr;
  void *fSetPtr;
  wvVarType fGetType;
  wvVarType fSetType;
  wvTextType fTextType;
  Unsigned16 fFieldWidth;
  Unsigned16 fListLength;
  const char *fJavaScriptPtr;
} wvVariableSelectFormItem;

/*
 * Phrase macros: the server expands each to its phrase. Here each is a
 * string of the phrase's expanded length, so sizeof of a generated text item
 * is the size the server sees.
 */
#define C_oP_NBSP_xP "##############"
#define C_xTD_oP_xTR_xTABLE "##########################"
#define C_xTD_oP_xTR "#################"
#define C_oTR_ALIGN_LEFT "##############"
#define C_oTR_ALIGN_CENTER "################"
#define C_oTR_ALIGN_RIGHT "###############"
#define C_oTH_ALIGN_LEFT "##############"
#define C_oTH_ALIGN_CENTER "################"
#define C_oTH_ALIGN_RIGHT "###############"
#define C_oTD_ALIGN_LEFT "##############"
#define C_oTD_ALIGN_CENTER "################"
#define C_oTD_ALIGN_RIGHT "###############"
#define C_oTD_oBR_xTD "#############"
#define C_oTABLE_CELLPADDING "###################"
#define C_oTABLE_CELLSPACING "###################"
#define C_oTABLE_BORDER "##############"
#define C_oTD_oANCHOR_HREF "#############"
#define C_xANCHOR_xTD "#########"
#define C_oHTML_oHEAD_oTITLE "#####################"
#define C_xTITLE_xHEAD_oBODY "########################"
#define C_xBODY_xHTML "#################"
#define C_xFORM "#########"
#define C_oCENTER "########"
#define C_xCENTER "##########"
#define C_oBLOCKQUOTE "#############"
#define C_xBLOCKQUOTE "###############"
#define C_oANCHOR_HREF "#########"
#define C_xANCHOR "####"
#define C_oIMG_SRC "##########"
#define C_oH1 "####"
#define C_xH1 "######"
#define C_oH2 "####"
#define C_xH2 "######"
#define C_oH3 "####"
#define C_xH3 "######"
#define C_oH4 "####"
#define C_xH4 "######"
#define C_oP "####"
#define C_xP "#####"
#define C_oHR "#####"
#define C_NBSP "######"
#define C_oBR "#####"
#define C_oTABLE "#######"
#define C_xTABLE "#########"
#define C_oTR "####"
#define C_xTR "######"
#define C_oTH "####"
#define C_xTH "######"
#define C_oTD "####"
#define C_xTD "######"
#define C_oCODE "#######"
#define C_xCODE "#########"
#define C_oFONT_SIZE "###########"
#define C_oB "###"
#define C_xB "####"
#define C_oI "###"
#define C_xI "####"
#define C_oHTML "######"
#define C_xHTML "########"
#define C_oHEAD "######"
#define C_xHEAD "########"
#define C_oMETA "#####"
#define C_oBODY "#####"
#define C_xBODY "########"
#define C_oTITLE "#######"
#define C_xTITLE "#########"
#define C_WIDTH "#######"
#define C_HEIGHT "########"
#define C_ALIGN_TOP "##########"
#define C_ALIGN_MIDDLE "#############"
#define C_ALIGN_BOTTOM "#############"
#define C_ALIGN_LEFT "###########"
#define C_ALIGN_CENTER "#############"
#define C_ALIGN_RIGHT "############"
#define C_VALIGN_TOP "###########"
#define C_VALIGN_MIDDLE "##############"
#define C_VALIGN_BOTTOM "##############"
#define C_CELLPADDING "#############"
#define C_BORDER "########"
#define C_CELLSPACING "#############"
#define C_COLSPAN "#########"
#define C_ROWSPAN "#########"
#define C_NAME "######"
#define C_CONTENT "#########"
#define C_ALT "######"
#define C_oTD_COLSPAN "############"
#define C_xFONT "#######"
#define C_oFRAMESET "##########"
#define C_xFRAMESET "############"
#define C_oFRAME_SCROLLING "#################"
#define C_ALIGN "#######"
#define C_QUOTE "######"
#define C_oDIV "#####"
#define C_oDIV_ "####"
#define C_xDIV "#######"
#define C_BGCOLOR "###########"

/* The user dictionary's macros, generated beside the pages. */
#if defined(__has_include)
#if __has_include("WvUsrDct.h")
#include "WvUsrDct.h"
#endif
#endif

#endif
