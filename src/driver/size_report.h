// The size report of a run (tagsmith --size-report): the flash bytes of
// each page's text items, stored and as sent, its item records by kind, the
// user dictionary's table, and the totals, as a text table or as JSON.
#pragma once

#include <string>

#include "driver/driver.h"

namespace tagsmith {

std::string SizeReportText(const FlashReport& report);
std::string SizeReportJson(const FlashReport& report);

}  // namespace tagsmith
