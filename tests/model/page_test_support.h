// A page being converted, in memory: a Run over a MemoryPlatform with the page
// "Index" and its page file open, the page's lists allocated, and the current
// tag's values. Settings may be changed before Open().
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/platform.h"
#include "common/run.h"
#include "model/page.h"
#include "model/tag_values.h"

namespace tagsmith {

struct PageFixture {
  MemoryPlatform platform;
  Settings settings;
  std::unique_ptr<Run> run;
  Page page;
  TagValues tag;

  void Open(bool varFileFlag = false) {
    run = std::make_unique<Run>(platform, settings);
    run->source.pageNameBuffer = "Index";
    run->source.pageUrlBuffer = "/Index.htm";
    run->source.sourceFileNameBuffer = "Index.htm";
    run->dest.errFileNameBuffer = "Index.err";
    run->dest.destPageFilePtr =
        std::make_unique<OutputFile>(platform.OpenWrite("Index.c"), "Index.c");
    if (varFileFlag)
      run->dest.destVarFilePtr =
          std::make_unique<OutputFile>(platform.OpenWrite("Index_v.c"), "Index_v.c");
    ASSERT_EQ(AllocatePageLists(*run, page), Result::Ok);
  }

  // What has been written so far to a file, or to the console.
  std::string Text(const char* name) {
    if (run->dest.destPageFilePtr) run->dest.destPageFilePtr->Flush();
    if (run->dest.destVarFilePtr) run->dest.destVarFilePtr->Flush();
    return platform.files[name];
  }
  std::string PageText() { return Text("Index.c"); }
  std::string VarText() { return Text("Index_v.c"); }
  std::string Console() {
    run->console.Flush();
    return platform.stdoutText;
  }
  // Forgets what was written, so that a case checks only its own output.
  void ClearPageText() {
    run->dest.destPageFilePtr->Flush();
    platform.files["Index.c"].clear();
  }
};

}  // namespace tagsmith
