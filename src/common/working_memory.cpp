#include "common/working_memory.h"

#include <sys/mman.h>
#include <unistd.h>
// After a system header, which tells whether this is the GNU C library.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace tagsmith {

void TuneAllocator() {
#if defined(__GLIBC__)
  // Large buffers are served from the kept memory too.
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 16 << 20);
#endif
}

void PrepareThreadMemory() {
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
  // About what converting a large page takes (buffers, the page's items,
  // the runs of text), taken and given back to the allocator, which keeps it
  // for the thread. A kernel without the request leaves it to the faults.
  constexpr std::size_t kWorkingMemory = std::size_t{2} << 20;
  void* block = std::malloc(kWorkingMemory);
  if (block == nullptr) return;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t first = (start + page - 1) / page * page;
  const std::uintptr_t last = (start + kWorkingMemory) / page * page;
  if (last > first) {
    (void)::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
  }
  std::free(block);
#endif
}

}  // namespace tagsmith
