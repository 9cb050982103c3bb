// What this version does not convert yet: tags whose handlers are missing
// refuse the page clearly instead of passing into the page text, and the
// shared steps of the tag families do what needs no missing part and refuse
// the rest.
#include <string>

#include "common/diagnostics.h"
#include "tags/handlers.h"
#include "tags/page_context.h"

namespace tagsmith {

Result ProcessTagNotHandled(PageContext& cx) {
  PrintLineErr(cx.run, 1, "tag <!-- %s --> is not handled by this version\n",
               std::string(cx.tokenizer.StringBuffer()).c_str());
  return Result::Failed;
}

Result ProcessHtmlFormTagNotHandled(PageContext& cx) {
  PrintLineErr(cx.run, 1, "the HTML form tag %s is not handled by this version\n",
               std::string(cx.tokenizer.StringBuffer()).c_str());
  return Result::Failed;
}

}  // namespace tagsmith
