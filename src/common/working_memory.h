// Speed settings of the process's memory. They change no result, only how
// fast the allocator serves a run, so the program sets them at start-up
// rather than the platform seam, which only reads and writes files.
#pragma once

namespace tagsmith {

// The allocator keeps what one file frees for the next rather than handing
// it back to the system and having it faulted in anew. Called once, before
// any thread starts.
void TuneAllocator();

// Makes ready at once the memory a thread about to convert files works in.
void PrepareThreadMemory();

}  // namespace tagsmith
