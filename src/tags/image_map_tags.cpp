// Server-side image maps and image inputs. An image map is a picture whose
// regions lead to pages: the page text gets a link around the picture, the
// click arrives through a form of the image map's own, and the server walks a
// chain of records, the image map's item first, then one location per area.
// See ImageMapState (model/page.h) for why each record is written one tag
// late.
#include <string>

#include "common/diagnostics.h"
#include "cwriter/access_functions.h"
#include "cwriter/item_writers.h"
#include "tags/form_tags.h"
#include "tags/handlers.h"
#include "tags/page_context.h"
#include "text/text_item.h"

namespace tagsmith {

namespace {

// With a lead-in text the records are qualified, so a reference to one is
// cast to the plain pointer type of its field.
const char* LeadInCast(const Run& run, const char* theCastPtr) {
  return run.settings.leadInObjectStringPtr.empty() ? "" : theCastPtr;
}

bool Given(const WvPoint& theFirstPoint) { return theFirstPoint.fX != kWvPointNotGiven; }

ImageMapAreaValues AreaValuesOf(const TagValues& tag, eWvLocationType theLocationType) {
  return {theLocationType, tag.coordinateCount,   tag.wvCenter,        tag.wvCorners,
          tag.wvPoints,    tag.wvItemNumberToken, tag.wvItemPageToken, tag.wvRadiusToken};
}

void LoadAreaValues(TagValues& tag, const ImageMapAreaValues& theArea) {
  tag.coordinateCount = theArea.fCoordinateCount;
  tag.wvCenter = theArea.fWvCenter;
  tag.wvCorners = theArea.fWvCorners;
  tag.wvPoints = theArea.fWvPoints;
  tag.wvItemNumberToken = theArea.fWvItemNumberToken;
  tag.wvItemPageToken = theArea.fWvItemPageToken;
  tag.wvRadiusToken = theArea.fWvRadiusToken;
}

// A location's name: a definition names the record being written, a
// declaration or a field the next one. The last flag marks the end of the
// chain: no declaration, a null field.
void WriteLocationPtr(PageContext& cx, eItemIdentifierUse theUse, bool theLastFlag) {
  Run& run = cx.run;
  const ImageMapState& map = cx.page.imageMap;
  const int number = theUse == eItemIdentifierUse_Definition ? map.itemCount : map.itemCount + 1;
  const std::string name = map.itemIdentifierPrefixToken + "_" + std::to_string(number);
  OutputFile* out = run.PageFile();
  switch (theUse) {
    case eItemIdentifierUse_Declaration:
      // Declared as it is defined, lead-in text included.
      if (!theLastFlag)
        Fprintf(out, "extern %swvImageMapLocation %s;\n",
                run.settings.leadInObjectStringPtr.c_str(), name.c_str());
      break;
    case eItemIdentifierUse_Definition:
      StartItem(run, cx.page, cx.tag, "wvImageMapLocation", name, false);
      break;
    case eItemIdentifierUse_Field:
      if (theLastFlag) {
        Fputs("\t(wvImageMapLocationPtr) 0,\n", out);
      } else {
        Fprintf(out, "\t%s&%s,\n", LeadInCast(run, "(wvImageMapLocationPtr) "), name.c_str());
      }
      break;
  }
}

// The image map's own item: the page to serve when a click hits no area, the
// first location and the access that receives the click.
void WriteImageMapItem(PageContext& cx, bool theLastFlag) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  ImageMapState& map = page.imageMap;
  // The item takes the number its tag reserved, whatever the page counted
  // since.
  const int currentItemNumber = page.currentItemNumber;
  page.currentItemNumber = map.reservedItemNumber;
  StartItem(run, page, tag, "wvImageMapFormItem", map.savedWvIdentifierToken, false);
  page.currentItemNumber = currentItemNumber;
  tag.setType = map.savedSetType;
  tag.nameToken = map.savedNameToken;
  tag.wvSetPtrToken = map.savedWvSetPtrToken;
  WriteItemStartStruct(run);
  const char* cast = LeadInCast(run, "(wvObjectDescriptionPtr) ");
  if (map.savedWvDefaultPageToken.empty()) {
    Fprintf(run.PageFile(), "\t%s&%s,\n", cast, PageObjectName(run, page).c_str());
    if (page.header.pageIdentifierToken.empty()) page.defaultObjectNameUsedFlag = true;
  } else {
    Fprintf(run.PageFile(), "\t%s&%s,\n", cast, map.savedWvDefaultPageToken.c_str());
  }
  WriteLocationPtr(cx, eItemIdentifierUse_Field, theLastFlag);
  WriteWvSetPtrToken(run, tag);
  WriteWvSetType(run, tag, false);
}

// The location of the pending area, whose values the tag holds.
void WriteLocation(PageContext& cx, bool theLastFlag) {
  Run& run = cx.run;
  TagValues& tag = cx.tag;
  ImageMapState& map = cx.page.imageMap;
  OutputFile* out = run.PageFile();
  const eWvLocationType type = map.savedArea.fLocationType;
  std::string pointsName;
  if (type == eWvLocationType_Polygon) {
    pointsName = map.itemIdentifierPrefixToken + std::to_string(map.itemCount) + "Points";
    Fprintf(out, "static wvPoint %s[] = {\n", pointsName.c_str());
    for (int i = 0; i < tag.coordinateCount; ++i) {
      Fprintf(out, "\t{ %d, %d }%s\n", tag.wvPoints[i].fX, tag.wvPoints[i].fY,
              i + 1 < tag.coordinateCount ? "," : "");
    }
    Fputs("};\n\n", out);
  }
  WritePageExtern(run, tag.wvItemPageToken);
  WriteLocationPtr(cx, eItemIdentifierUse_Definition, theLastFlag);
  WriteItemStartStruct(run);
  WriteLocationPtr(cx, eItemIdentifierUse_Field, theLastFlag);
  WritePageField(run, tag.wvItemPageToken);
  switch (type) {
    case eWvLocationType_Rectangle:
      // Top, bottom, left, right.
      Fprintf(out, "\teWvLocationType_Rectangle,\n\t(wvPointPtr) 0,\n\t%d,\n\t%d,\n\t%d,\n\t%d,\n",
              tag.wvCorners[0].fY, tag.wvCorners[1].fY, tag.wvCorners[0].fX, tag.wvCorners[1].fX);
      break;
    case eWvLocationType_Circle:
      Fprintf(out, "\teWvLocationType_Circle,\n\t(wvPointPtr) 0,\n\t%d,\n\t0,\n\t%d,\n\t%s,\n",
              tag.wvCenter[0].fX, tag.wvCenter[0].fY, tag.wvRadiusToken.c_str());
      break;
    case eWvLocationType_Polygon:
      Fprintf(out, "\teWvLocationType_Polygon,\n\t%s,\n\t0,\n\t0,\n\t0,\n\t%d,\n",
              pointsName.c_str(), tag.coordinateCount);
      break;
  }
  map.lastWvItemNumber = WriteWvItemNumber(run, tag, map.lastWvItemNumber, false);
}

// Writes the pending record, now that its successor is known: the next area
// (theLastFlag clear, the current tag's values becoming the pending ones) or
// none.
Result ProcessPreviousImageMapItem(PageContext& cx, bool theLastFlag,
                                   eWvLocationType theCurrentLocationType) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  ImageMapState& map = page.imageMap;
  const ImageMapAreaValues current = AreaValuesOf(tag, theCurrentLocationType);
  LoadAreaValues(tag, map.savedArea);
  WriteLocationPtr(cx, eItemIdentifierUse_Declaration, theLastFlag);
  if (map.itemCount == 0) {
    if (theLastFlag) {
      PrintLineErr(run, 1, "there were no locations with a <!-- WvFormImageMap --> tag\n");
      return Result::Failed;
    }
    WriteImageMapItem(cx, theLastFlag);
  } else {
    WriteLocation(cx, theLastFlag);
  }
  WriteItemEndStruct(run);
  ++map.itemCount;
  RETURN_IF_FAILED(FinishItem(run, page, tag, false, true));
  if (!theLastFlag) map.savedArea = current;
  return Result::Ok;
}

Result RefuseImageMap(Run& run, const char* theOpeningPtr) {
  PrintLineErr(run, 1, "%s", theOpeningPtr);
  PrintErr(run, " for \"<!-- WvFormImageMap -- >\" tag\n");
  return Result::Failed;
}

Result ProcessImageMapArea(PageContext& cx, eWvLocationType theLocationType,
                           const char* theTagNamePtr) {
  const TagValues& tag = cx.tag;
  const char* missing = nullptr;
  if (tag.wvItemPageToken.empty()) {
    missing = "no \"WvItemPage\"";
  } else if (theLocationType == eWvLocationType_Circle) {
    if (!Given(tag.wvCenter[0])) {
      missing = "no \"WvCenter\"";
    } else if (tag.wvRadiusToken.empty()) {
      missing = "no \"WvRadius\"";
    }
  } else if (theLocationType == eWvLocationType_Polygon) {
    if (!Given(tag.wvPoints[0])) missing = "no \"WvPoints\"";
  } else if (!Given(tag.wvCorners[0])) {
    missing = "no \"WvCorners\"";
  }
  if (missing != nullptr) {
    PrintLineErr(cx.run, 1, "%s", missing);
    PrintErr(cx.run, " keyword for \"<!-- %s -- >\" tag\n", theTagNamePtr);
    return Result::Failed;
  }
  return ProcessPreviousImageMapItem(cx, false, theLocationType);
}

}  // namespace

Result ProcessWvFormImageMap(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  ImageMapState& map = page.imageMap;
  if (page.header.pageStructuredAccessFlag)
    return RefuseImageMap(run, "Structured Access not allowed");
  if (tag.wvSetPtrToken.empty()) return RefuseImageMap(run, "no \"WvSetPtr\" keyword");
  if (tag.wvImgKeywordsToken.empty()) return RefuseImageMap(run, "no \"WvImgKeywords\" keyword");
  if (page.variableAccessStructuresFlag && tag.wvDefaultPageToken.empty())
    return RefuseImageMap(run, "no \"WvDefaultPage\" keyword");
  // The current form is the last one opened, so an image map opened inside
  // a form would take the form's later elements.
  if (page.inFormFlag) {
    PrintLineErr(run, 1, "a \"<!-- WvFormImageMap -->\" tag was detected within a Form\n");
    return Result::Failed;
  }

  map.savedSetType = tag.setType;
  map.savedNameToken = tag.nameToken;
  map.savedWvDefaultPageToken = tag.wvDefaultPageToken;
  map.savedWvIdentifierToken = tag.wvIdentifierToken;
  map.savedWvSetPtrToken = tag.wvSetPtrToken;

  // The click arrives through a form of the image map's own.
  RETURN_IF_FAILED(BumpFormCount(cx));
  tag.actionToken = !tag.wvUrlToken.empty() ? tag.wvUrlToken
                                            : "/Forms/" + run.source.pageNameBuffer + "_" +
                                                  std::to_string(page.formCount);
  tag.wvNextPagePtrToken = tag.wvDefaultPageToken;
  FormInfo& form = page.formsInfo[page.formCount - 1];
  FillInFormInfo(cx, form);
  form.fWvDataType = eWvDataTypeMap;

  // The link around the picture is a text item of its own.
  for (const std::string_view piece :
       {std::string_view("<A HREF=\""), std::string_view(tag.actionToken),
        std::string_view("\"><IMG "), std::string_view(tag.wvImgKeywordsToken),
        std::string_view(" ISMAP></A>")}) {
    RETURN_IF_FAILED(ProcessNullTerminatedItemString(cx.text, piece));
  }
  RETURN_IF_FAILED(FinishNullTerminatedItem(cx.text, false));
  tag.nameToken = map.savedNameToken;
  page.ignoreHtmlWhiteSpaceThroughEolFlag = true;
  RETURN_IF_FAILED(CreateNamedIndirect(cx, eWvItemType_DataZeroTerminated,
                                       BuildDefaultItemIdentifier(run, page.currentItemNumber),
                                       false, false));
  // The page's list gets no entry for the image map: its item is the form's.
  page.CurrentEntry().fItemType = eWvItemType_LastItemInList;

  WritePageExtern(run, tag.wvDefaultPageToken);
  RETURN_IF_FAILED(WriteMiscTypeSetExtern(run, page, tag, eExternType_ImageMapLocation));

  page.currentParseMode = eParseMode_ImageMap;
  map.lastWvItemNumber = 0;
  map.itemIdentifierPrefixToken =
      !tag.wvIdentifierToken.empty()
          ? tag.wvIdentifierToken + "_Location"
          : BuildDefaultItemIdentifier(run, page.currentItemNumber + 1) + "_Option";
  map.itemCount = 0;
  map.reservedItemNumber = page.currentItemNumber;
  const bool inFormFlag = page.inFormFlag;
  page.inFormFlag = true;
  const Result added = AddItemToFormList(cx, eWvItemType_FormImageMap);
  page.inFormFlag = inFormFlag;
  RETURN_IF_FAILED(added);
  return FinishItem(run, page, tag, true, true);
}

Result ProcessWvImageMapRectangle(PageContext& cx) {
  return ProcessImageMapArea(cx, eWvLocationType_Rectangle, "WvImageMapRectangle");
}

Result ProcessWvImageMapCircle(PageContext& cx) {
  return ProcessImageMapArea(cx, eWvLocationType_Circle, "WvImageMapCircle");
}

Result ProcessWvImageMapPolygon(PageContext& cx) {
  return ProcessImageMapArea(cx, eWvLocationType_Polygon, "WvImageMapPolygon");
}

Result ProcessWvEndImageMapAreas(PageContext& cx) {
  const Result result = ProcessPreviousImageMapItem(cx, true, eWvLocationType_Rectangle);
  cx.page.currentParseMode = eParseMode_NormalHtml;
  return result;
}

Result ProcessWvFormImage(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  if (tag.nameToken.empty()) {
    PrintLineErr(run, 1, "no \"NAME\" keyword for \"<%s TYPE=IMAGE %s>\" tag\n",
                 page.wvCommentFlag ? "!-- WvFormInput" : "INPUT", page.wvCommentFlag ? "--" : "");
    return Result::Failed;
  }
  RETURN_IF_FAILED(CreateWvGetPtrAndWvSetPtr(cx, eWvItemType_LastItemInList));
  RETURN_IF_FAILED(WriteWvTextTypeSetExtern(run, page, tag));
  StartItem(run, page, tag, "wvImageFormItem", tag.wvIdentifierToken, false);
  WriteItemStartStruct(run);
  WriteNameToken(run, tag);
  WriteWvSetPtrToken(run, tag);
  WriteWvSetType(run, tag, true);
  WriteWvJavaScriptPtrToken(run, tag);
  WriteItemEndStruct(run);
  return Result::Ok;
}

}  // namespace tagsmith
