/*
 * Turns the byte and record counts of a FlashReport into a text table or a JSON object. Both forms
 * are built from the same rows: a SizeRow is filled from one page or summed over all pages, and
 * its record kinds are visited by one shared walk over the item type name table. The report is
 * only read, and the result is returned as a string. The user dictionary's table belongs to no
 * page, so it is reported by itself and added to the total's stored text at the end.
 */
#include "driver/size_report.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "cwriter/item_writers.h"
#include "model/items.h"

namespace tagsmith {

namespace {

// The counts of one page, or of all of them.
struct SizeRow {
  std::string name;
  std::int64_t storedTextBytes = 0;
  std::int64_t expandedTextBytes = 0;
  std::int64_t textItems = 0;
  // Indexed by item type code. Add walks the page's array with this array's size, so the page's
  // array must have at least as many entries.
  std::array<std::int64_t, 64> recordsByType{};

  // Sums every slot, whether or not its code has a name, while ForEachKind lists only named codes.
  // The listed kinds add up to this number as long as each counted code is in the name table.
  std::int64_t Records() const {
    std::int64_t n = 0;
    for (std::int64_t count : recordsByType) n += count;
    return n;
  }
  // Adds to what the row already holds and leaves the name alone, so it serves both for a single
  // page, starting from zeros, and for the running total.
  void Add(const PageFlashSize& page) {
    storedTextBytes += page.storedTextBytes;
    expandedTextBytes += page.expandedTextBytes;
    textItems += page.textItems;
    for (std::size_t i = 0; i < recordsByType.size(); ++i)
      recordsByType[i] += page.recordsByType[i];
  }
};

SizeRow PageRow(const PageFlashSize& page) {
  SizeRow row;
  row.name = page.source;
  row.Add(page);
  return row;
}

SizeRow TotalRow(const FlashReport& report) {
  SizeRow row;
  row.name = "total";
  for (const PageFlashSize& page : report.pages) row.Add(page);
  return row;
}

// The kinds of record a row has, in the order of their names.
template <typename Visit>
void ForEachKind(const SizeRow& row, Visit visit) {
  // The name table ends at the entry with a null string. Each code in it is used directly as an
  // index, so it must lie from 0 to 63.
  for (const OneOfEntry* kind = kWvItemTypeWriteOneList; kind->fStringPtr != nullptr; ++kind) {
    const std::int64_t count = row.recordsByType[static_cast<std::size_t>(kind->fCode)];
    if (count != 0) visit(std::string_view(kind->fStringPtr), count);
  }
}

std::string Number(std::int64_t n) { return std::to_string(n); }

std::string PadRight(std::string_view text, std::size_t width) {
  std::string out(text);
  // Text at or over the width is returned whole, never cut. The test also keeps the unsigned
  // subtraction from wrapping round to a huge count.
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

std::string PadLeft(std::string_view text, std::size_t width) {
  std::string out;
  if (text.size() < width) out.append(width - text.size(), ' ');
  out.append(text);
  return out;
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters
    // below. As unsigned values they are copied unchanged, which keeps UTF-8 text intact.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", u);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// The fields of a row, at the indentation given, without the braces.
std::string JsonRowFields(const SizeRow& row, const std::string& indent) {
  std::string out;
  out += indent + "\"stored_text_bytes\": " + Number(row.storedTextBytes) + ",\n";
  out += indent + "\"expanded_text_bytes\": " + Number(row.expandedTextBytes) + ",\n";
  out += indent + "\"text_items\": " + Number(row.textItems) + ",\n";
  out += indent + "\"records\": " + Number(row.Records()) + ",\n";
  out += indent + "\"records_by_kind\": {";
  bool first = true;
  ForEachKind(row, [&](std::string_view kind, std::int64_t count) {
    out += first ? "\n" : ",\n";
    out += indent + "  " + JsonString(kind) + ": " + Number(count);
    first = false;
  });
  // A row without records closes its brace on the same line, giving {}. No comma follows, because
  // this is the last field and the caller writes the closing brace of the object.
  out += first ? "}\n" : "\n" + indent + "}\n";
  return out;
}

}  // namespace

std::string SizeReportText(const FlashReport& report) {
  std::vector<SizeRow> rows;
  for (const PageFlashSize& page : report.pages) rows.push_back(PageRow(page));
  // The total must stay the last row: the blank line before it and the closing sum both find it
  // through rows.back().
  rows.push_back(TotalRow(report));

  // Four is the length of the heading "page", the least width the column can have.
  std::size_t nameWidth = 4;
  for (const SizeRow& row : rows) {
    nameWidth = std::max(nameWidth, row.name.size());
    // The 2 is the indentation put before each kind when its line is written below, so a kind of
    // 20 characters needs a column of 22.
    ForEachKind(row, [&](std::string_view kind, std::int64_t) {
      nameWidth = std::max(nameWidth, kind.size() + 2);
    });
  }
  const std::size_t numberWidth = 10;
  auto line = [&](std::string_view name, const std::string& stored, const std::string& expanded,
                  const std::string& items, const std::string& records) {
    std::string text = PadRight(name, nameWidth) + PadLeft(stored, numberWidth) +
                       PadLeft(expanded, numberWidth) + PadLeft(items, numberWidth) +
                       PadLeft(records, numberWidth);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text + "\n";
  };

  std::string out = line("page", "stored", "expanded", "items", "records");
  for (const SizeRow& row : rows) {
    // The address is compared rather than the name, since a page's source could also be called
    // "total".
    if (&row == &rows.back()) out += "\n";
    out += line(row.name, Number(row.storedTextBytes), Number(row.expandedTextBytes),
                Number(row.textItems), Number(row.Records()));
    // Kinds have only a record count; the empty strings become ten blanks each and keep that count
    // under its heading.
    ForEachKind(row, [&](std::string_view kind, std::int64_t count) {
      out += line("  " + std::string(kind), "", "", "", Number(count));
    });
  }

  const DictionaryTableSize& table = report.dictionary;
  out += "\nuser dictionary table: " + Number(table.phrases) + " phrases, " +
         Number(table.phraseBytes) + " bytes of phrases, " + Number(table.terminatorBytes) +
         " of terminators, " + Number(table.pointerBytes) + " of pointers (" +
         Number(kPhrasePointerBytes) + " bytes each): " + Number(table.Total()) + " bytes\n";
  out +=
      "stored text and table: " + Number(rows.back().storedTextBytes + table.Total()) + " bytes\n";
  return out;
}

std::string SizeReportJson(const FlashReport& report) {
  std::string out = "{\n  \"pages\": [";
  bool first = true;
  for (const PageFlashSize& page : report.pages) {
    out += first ? "\n" : ",\n";
    out += "    {\n      \"source\": " + JsonString(page.source) + ",\n";
    out += JsonRowFields(PageRow(page), "      ");
    out += "    }";
    first = false;
  }
  // Without pages the bracket closes at once as [], otherwise on a line of its own after the last
  // page.
  out += first ? "],\n" : "\n  ],\n";
  const SizeRow total = TotalRow(report);
  out +=
      "  \"total\": {\n    \"pages\": " + Number(static_cast<std::int64_t>(report.pages.size())) +
      ",\n";
  out += JsonRowFields(total, "    ");
  out += "  },\n";
  const DictionaryTableSize& table = report.dictionary;
  out += "  \"dictionary_table\": {\n";
  out += "    \"phrases\": " + Number(table.phrases) + ",\n";
  out += "    \"phrase_bytes\": " + Number(table.phraseBytes) + ",\n";
  out += "    \"terminator_bytes\": " + Number(table.terminatorBytes) + ",\n";
  out += "    \"pointer_bytes\": " + Number(table.pointerBytes) + ",\n";
  out += "    \"pointer_size\": " + Number(kPhrasePointerBytes) + ",\n";
  out += "    \"table_bytes\": " + Number(table.Total()) + "\n  },\n";
  // Adds the table to the stored bytes, not the expanded ones, as the text form does in its last
  // line.
  out += "  \"stored_text_and_table_bytes\": " + Number(total.storedTextBytes + table.Total()) +
         "\n}\n";
  return out;
}

}  // namespace tagsmith
