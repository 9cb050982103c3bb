// The source file types: which extensions are raw objects, pages and batch
// files, and the data-type enumerator each object description carries.
#pragma once

namespace tagsmith {

struct FileType {
  const char* fSuffixPtr;      // with its ".", lower case; null ends a table
  const char* fWvDataTypePtr;  // null for variable access structures files
};

inline constexpr FileType gRawFileTypes[] = {
    {".au", "eWvDataTypeAu"},          {".bin", "eWvDataTypeApplet"},
    {".cla", "eWvDataTypeApplet"},     {".class", "eWvDataTypeApplet"},
    {".cls", "eWvDataTypeApplet"},     {".gif", "eWvDataTypeImageGif"},
    {".jar", "eWvDataTypeApplet"},     {".jpeg", "eWvDataTypeImageJpeg"},
    {".jpg", "eWvDataTypeImageJpeg"},  {".pct", "eWvDataTypeImagePict"},
    {".pict", "eWvDataTypeImagePict"}, {".png", "eWvDataTypeImagePng"},
    {".swf", "eWvDataTypeSwf"},        {".tif", "eWvDataTypeImageTiff"},
    {".tiff", "eWvDataTypeImageTiff"}, {".tff", "eWvDataTypeImageTiff"},
    {".wav", "eWvDataTypeWav"},        {".xbm", "eWvDataTypeXbmp"},
    {".zip", "eWvDataTypeApplet"},     {nullptr, nullptr},
};

inline constexpr FileType gHtmlFileTypes[] = {
    {".css", "eWvDataTypeCss"}, {".htm", "eWvDataTypeHtml"}, {".html", "eWvDataTypeHtml"},
    {".js", "eWvDataTypeJs"},   {".pdf", "eWvDataTypePdf"},  {".txt", "eWvDataTypeText"},
    {".var", nullptr},          {".wml", "eWvDataTypeWml"},  {".xml", "eWvDataTypeXml"},
    {".xsl", "eWvDataTypeXml"}, {nullptr, nullptr},
};

inline constexpr const char* gBatchFileTypes[] = {".bat", ".tsb", ".kbf", nullptr};

}  // namespace tagsmith
