// A page being converted in memory with its source text at hand, for the
// readers and handlers of tags: a Run over a MemoryPlatform with the page
// "Index", its page file (and, when asked, its variables file) open, and a
// PageContext reading `source` from the start.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/platform.h"
#include "common/run.h"
#include "tags/page_context.h"

namespace tagsmith {

struct TagFixture {
  MemoryPlatform platform;
  Settings settings;
  std::unique_ptr<Run> run;
  UserDictionary userDict;
  std::unique_ptr<PageContext> cx;

  void Open(const std::string& source, bool varFileFlag = false) {
    platform.files["Index.htm"] = source;
    run = std::make_unique<Run>(platform, settings);
    run->source.pageNameBuffer = "Index";
    run->source.pageUrlBuffer = "/Index.htm";
    run->source.sourceFileNameBuffer = "Index.htm";
    run->dest.errFileNameBuffer = "Index.err";
    run->source.sourceFilePtr = std::make_unique<InputFile>(platform.OpenRead("Index.htm"), false);
    run->dest.destPageFilePtr =
        std::make_unique<OutputFile>(platform.OpenWrite("Index.c"), "Index.c");
    if (varFileFlag)
      run->dest.destVarFilePtr =
          std::make_unique<OutputFile>(platform.OpenWrite("Index_v.c"), "Index_v.c");
    cx = std::make_unique<PageContext>(*run, userDict);
    cx->page.writeStubsFlag = varFileFlag;
    ASSERT_EQ(AllocatePageLists(*run, cx->page), Result::Ok);
  }

  std::string Text(const char* name) {
    if (run->dest.destPageFilePtr) run->dest.destPageFilePtr->Flush();
    if (run->dest.destVarFilePtr) run->dest.destVarFilePtr->Flush();
    return platform.files[name];
  }
  std::string PageText() { return Text("Index.c"); }
  std::string VarText() { return Text("Index_v.c"); }
  // What went to the console: the messages.
  std::string Console() {
    run->console.Flush();
    return platform.stdoutText;
  }
};

}  // namespace tagsmith
