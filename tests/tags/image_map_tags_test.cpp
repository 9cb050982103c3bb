// Image maps and image inputs that are refused: whole conversions in memory,
// each failing with its message. What converts is shown by the golden cases
// maps_image_map and maps_image_input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/platform.h"
#include "driver/driver.h"

namespace tagsmith {
namespace {

// Converts one page and returns what the console shows after the line that
// names the page.
std::string ConvertFailing(const std::string& theFileName, const std::string& thePage) {
  // Each call builds a new platform. The file name is a parameter because its extension matters:
  // .htm is converted as a page and .var as a variable access file.
  MemoryPlatform p;
  p.files["WvUsrDct.txt"] = "";
  p.files[theFileName] = thePage;
  // A non-fatal check, since the fatal assertions of GoogleTest can only be used in functions that
  // return void. After a wrong status the console text is still returned and compared.
  EXPECT_EQ(Main(p, {theFileName}), 1) << thePage;
  const std::string converting = "Converting " + theFileName + "\n";
  const std::size_t at = p.stdoutText.find(converting);
  return at == std::string::npos ? p.stdoutText : p.stdoutText.substr(at + converting.size());
}

// Carries both keywords that the tag requires, so it is accepted where an image map is allowed. It
// ends in a newline, which puts whatever a test appends on the next line.
const std::string kMap = "<!-- WvFormImageMap SETPTR=SetXY IMGKEYWORDS=\"SRC=a.gif\" -->\n";

TEST(ImageMap, RefusedImageMapTags) {
  // The message for a page that ends inside the areas has no line number, because the lack of an
  // end tag is noticed only when the source is used up.
  const struct {
    const char* what;
    std::string page;
    std::string console;
  } cases[] = {
      {"structured access page",
       "<!-- WvPageHeader WvStructuredAccess -->\n" + kMap + "<!-- WvEndImageMapAreas -->\n",
       "Error on line 2:  Structured Access not allowed for \"<!-- WvFormImageMap -- >\" tag\n"},
      {"no SETPTR", "<!-- WvFormImageMap IMGKEYWORDS=x -->\n",
       "Error on line 1:  no \"WvSetPtr\" keyword for \"<!-- WvFormImageMap -- >\" tag\n"},
      {"no IMGKEYWORDS", "<!-- WvFormImageMap SETPTR=s -->\n",
       "Error on line 1:  no \"WvImgKeywords\" keyword for \"<!-- WvFormImageMap -- >\" tag\n"},
      {"inside a form", "<FORM ACTION=/set>\n" + kMap,
       "Error on line 2:  a \"<!-- WvFormImageMap -->\" tag was detected within a Form\n"},
      {"areas ended before any area", kMap + "<img src=a.gif>\n<!-- WvEndImageMapAreas -->\n",
       "Error on line 3:  there were no locations with a <!-- WvFormImageMap --> tag\n"},
      {"page ends inside the areas",
       kMap + "<!-- WvImageMapCircle CENTER=(1,1) RADIUS=1 ITEMPAGE=PgA -->\n",
       "no \"<!-- WvEndImageMapAreas -->\" tag was detected\n"},
      {"area outside an image map", "<!-- WvImageMapCircle CENTER=(1,1) -->\n",
       "Error on line 1:  tag <!-- WvImageMapCircle --> unexpected -- out of context\n"},
      {"image map among the areas",
       kMap + "<!-- WvImageMapCircle CENTER=(1,1) RADIUS=1 ITEMPAGE=PgA -->\n" + kMap,
       "Error on line 3:  tag <!-- WvFormImageMap --> unexpected -- out of context\n"},
      {"badly formed point",
       kMap + "<!-- WvImageMapPolygon ITEMPAGE=PgA POINTS=(1,1),(2,2),(3 3) -->\n",
       "Error on line 2:  could not read coordinate [format must be (X,Y)] for keyword "
       "\"WvPolygon\"\n in <!-- WvImageMapPolygon --> tag\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertFailing("map.htm", c.page), c.console) << c.what;
}

TEST(ImageMap, AreasNeedTheirKeywords) {
  // Each area lacks one thing it needs, and the message gives the keyword with its Wv prefix even
  // though the tags use the short spelling. CENTER without a value counts as missing. The polygon
  // and rectangle cases give the item page, so that the check for it cannot answer first.
  const struct {
    const char* area;
    const char* missing;
  } cases[] = {
      {"WvImageMapCircle CENTER=(1,1) RADIUS=2", "WvItemPage"},
      {"WvImageMapCircle ITEMPAGE=PgA RADIUS=2", "WvCenter"},
      {"WvImageMapCircle ITEMPAGE=PgA CENTER", "WvCenter"},
      {"WvImageMapCircle ITEMPAGE=PgA CENTER=(1,1)", "WvRadius"},
      {"WvImageMapPolygon ITEMPAGE=PgA", "WvPoints"},
      {"WvImageMapRectangle ITEMPAGE=PgA", "WvCorners"},
  };
  for (const auto& c : cases) {
    const std::string area = c.area;
    // Cuts at the first space, so "WvImageMapPolygon ITEMPAGE=PgA" gives "WvImageMapPolygon". An
    // area without keywords would have no space and be taken whole.
    const std::string tagName = area.substr(0, area.find(' '));
    EXPECT_EQ(ConvertFailing("map.htm", kMap + "<!-- " + area + " -->\n"),
              "Error on line 2:  no \"" + std::string(c.missing) + "\" keyword for \"<!-- " +
                  tagName + " -- >\" tag\n")
        << c.area;
  }
}

TEST(ImageMap, VariableAccessFileNeedsADefaultPage) {
  // The two keywords that suffice in a page are present, and so is a name, which leaves the
  // default page as the only thing to complain about.
  EXPECT_EQ(
      ConvertFailing("map.var", "<!-- WvFormImageMap NAME=m SETPTR=s IMGKEYWORDS=x -->\n"),
      "Error on line 1:  no \"WvDefaultPage\" keyword for \"<!-- WvFormImageMap -- >\" tag\n");
}

TEST(ImageMap, NineteenFormsAndImageMapsOnAPage) {
  std::string page;
  for (int i = 0; i < 19; ++i) {
    // Alternating shows that forms and image maps share one limit: even values of i give 10 forms
    // and odd values 9 image maps, neither of which reaches 19 alone.
    page += i % 2 == 0 ? "<FORM METHOD=POST>\n</FORM>\n"
                       : "<!-- WvFormImageMap SETPTR=s IMGKEYWORDS=x NOSAMPLE -->\n"
                         "<!-- WvImageMapCircle CENTER=(1,1) RADIUS=1 ITEMPAGE=PgA -->\n"
                         "<!-- WvEndImageMapAreas -->\n";
  }
  // The twentieth, an image map, is the last line of the page.
  const std::string full = page + kMap;
  // As each line ends in a newline, the count equals the number of the last line: 10 forms of 2
  // lines, 9 maps of 3 and the final tag make 48.
  const std::size_t lines = std::count(full.begin(), full.end(), '\n');
  EXPECT_EQ(ConvertFailing("map.htm", full),
            "Error on line " + std::to_string(lines) +
                ":  too many forms or server-side image maps on the page\n");
}

TEST(ImageInput, NeedsAName) {
  EXPECT_EQ(ConvertFailing("form.htm", "<FORM METHOD=POST>\n<INPUT TYPE=IMAGE>\n"),
            "Error on line 2:  no \"NAME\" keyword for \"<INPUT TYPE=IMAGE >\" tag\n");
  EXPECT_EQ(ConvertFailing("form.htm", "<FORM METHOD=POST>\n<!-- WvFormInput TYPE=IMAGE -->\n"),
            "Error on line 2:  no \"NAME\" keyword for \"<!-- WvFormInput TYPE=IMAGE -->\" tag\n");
}

}  // namespace
}  // namespace tagsmith
