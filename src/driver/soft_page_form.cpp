/*
 * Writes a C source file with a single form object whose item list holds everything collected from
 * soft pages. The parts go out in the order C needs, each name declared before it is used: item
 * externs, item list, object extension, object description, object list and finally the process
 * function. The open file is kept in the run's page file slot, because the shared writers are
 * passed the run and not the file.
 */
#include "driver/soft_page_form.h"

#include <vector>

#include "common/output_files.h"
#include "cwriter/item_writers.h"
#include "cwriter/process_function.h"
#include "driver/output.h"
#include "model/items.h"

namespace tagsmith {

Result WriteSoftPageFormFile(Run& run) {
  // A page's own output of that name would be lost.
  const std::string writer = OutputFileWriter(run, kSoftPageFormFileName);
  // An empty name means that no writer is known, and this routine's own name is accepted, so only
  // a claim by another source fails.
  if (!writer.empty() && writer != "the soft page form file") {
    ConsolePrintf(run, "Can't write %s: a file of that name is also written by %s\n",
                  kSoftPageFormFileName, writer.c_str());
    return Result::Failed;
  }
  // A reference to the slot itself, so that opening fills it and closing at the end acts on the
  // same slot.
  std::unique_ptr<OutputFile>& file = run.dest.destPageFilePtr;
  file = OpenOutputFile(run, kSoftPageFormFileName, true, true);
  if (!file) return Result::Failed;
  OutputFile* out = file.get();
  const char* leadIn = run.settings.leadInObjectStringPtr.c_str();
  const bool leadInFlag = !run.settings.leadInObjectStringPtr.empty();

  std::vector<ItemInfo> items;
  items.reserve(run.collected.softPageItemsPtr.size());
  for (SoftPageItem& item : run.collected.softPageItemsPtr) {
    const auto itemType = static_cast<eWvItemType>(item.fItemType);
    // The extern has to be written before the identifier is moved into the new list. Items are
    // numbered by their position there, the first being 0.
    WriteWvItemTypeNamedExtern(run, itemType, item.fIdentifierPtr, false);
    items.push_back({std::move(item.fIdentifierPtr), static_cast<int>(items.size()), itemType});
  }
  // The identifiers have been moved out, so these entries must not be read again.
  run.collected.softPageItemsPtr.clear();
  Fputs("\nwvItem gWvSoftPageItemList[] = { \n", out);
  WriteItemList(run, static_cast<int>(items.size()), items);
  Fputs("\t{ eWvItemType_LastItemInList } \n};\n\n\n", out);

  // After a submission the server shows the page named Main.
  WritePageExtern(run, "PgMain");
  WriteProcessFunctionExtern(run, "ProcessSoftPageForm", false, false);
  Fprintf(out,
          "static %swvObjectExtension WvSoftPageForm_ObjectExtension = {\n\tProcessSoftPageForm,\n",
          leadIn);
  WritePageField(run, "PgMain");
  WritePageField(run, "");
  // The flags are the last field unless JavaScript is in use; then one more field follows, and the
  // comma is needed.
  Fprintf(out, "\t0,\n\tkWvObjFlags_None%s\n", run.settings.useJavaScriptFlag ? "," : "");
  WriteGivenJavaScriptPtrToken(run, "");
  // With a lead-in text the extension and the object are qualified, so the
  // references to them are cast to the plain pointer types, as in the page
  // tables.
  Fprintf(out,
          "};\n\n%swvObjectDescription WvSoftPageForm = {\n\t\"/Forms/SoftPageForm\",\n"
          "\t%sgWvSoftPageItemList,\n\t%s&WvSoftPageForm_ObjectExtension,\n\t(Unsigned32) 0,\n",
          leadIn, leadInFlag ? "(wvItemPtr) " : "", leadInFlag ? "(wvObjectExtensionPtr) " : "");
  WriteAccess(run, 0);
  WriteWvDataType(run, eWvDataTypeForm);
  // The object list ends with a null pointer. The process function declared above is defined here
  // with an empty body, so the reference in the extension can be linked.
  Fprintf(out,
          "\teWvObjectTypeDynamic\n};\n\nwvObjectDescriptionPtr gWvSoftPageObjectList[] = {\n"
          "\t%s&WvSoftPageForm,\n\t(wvObjectDescriptionPtr) 0\n};\n\nvoid ProcessSoftPageForm(void "
          "*theTaskDataPtr, \n\t\tSigned16Ptr theIndexValuesPtr) {\n\n\treturn;\n}\n",
          leadInFlag ? "(wvObjectDescriptionPtr) " : "");
  CloseDestinationFile(run, file, true);
  return Result::Ok;
}

}  // namespace tagsmith
