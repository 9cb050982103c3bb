// Everything one page conversion works on: the run, the page's state, the
// values of the tag being handled, the text item being collected, the
// tokenizer and the run's user dictionary.
#pragma once

#include "common/run.h"
#include "model/page.h"
#include "model/tag_values.h"
#include "text/text_item.h"
#include "text/user_dictionary.h"
#include "tokenizer/tokenizer.h"

namespace tagsmith {

struct PageContext {
  PageContext(Run& theRun, UserDictionary& theUserDict)
      : run(theRun),
        userDict(theUserDict),
        tokenizer(theRun),
        text{theRun, page, tag, builder, theUserDict} {
    SwapStorage();
  }
  ~PageContext() { SwapStorage(); }
  PageContext(const PageContext&) = delete;
  PageContext& operator=(const PageContext&) = delete;

  Run& run;
  UserDictionary& userDict;
  Page page;
  TagValues tag;
  TextItemBuilder builder;
  Tokenizer tokenizer;
  TextItemContext text;

  TokenizerModes Modes() const {
    return {page.currentParseMode, page.ignoreHtmlFlag, page.variableAccessStructuresFlag,
            page.rawTextElement};
  }

 private:
  // The text builder's buffers are the run's, borrowed for the page.
  void SwapStorage() {
    builder.preDictBufferPtr.swap(run.storage.collected);
    builder.postDictBufferPtr.swap(run.storage.compressed);
    builder.lineBuffer.swap(run.storage.line);
    builder.phrasePositions.swap(run.storage.phrasePositions);
  }
};

}  // namespace tagsmith
