// Speed settings of the process's memory. They change no result, only how
// fast the allocator serves a run, so the program sets them at start-up
// rather than the platform seam, which only reads and writes files.
#pragma once

namespace tagsmith {

// The allocator keeps what one file frees for the next rather than handing
// it back to the system and having it faulted in anew. Called once, before
// any thread starts.
void TuneAllocator();

// Maps the working memory of a thread about to convert files in one step.
// Fresh memory is otherwise mapped a page at a time as it is first touched,
// at the cost of a fault each, which on virtual machines can cost more than
// the page's share of the work: the warm-up of a thread would be a good part
// of a run's time.
void PrepareThreadMemory();

}  // namespace tagsmith
