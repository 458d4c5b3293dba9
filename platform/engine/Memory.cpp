#include "platform/engine/Memory.h"

#include <cstdlib> // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine::Memory {

void LimitAllocatorRetention() {
#if defined(__GLIBC__)
    // Two arenas: the main thread's and one the workers share.
    mallopt(M_ARENA_MAX, 2);
    // Large blocks in mappings of their own, at a fixed size: a painter's raster or a copy
    // of a large picture then goes back to the system as soon as it is freed. glibc's
    // adaptive threshold would rise to the largest block freed so far, after which every
    // raster would come from an arena and leave its pages behind as holes between the
    // pictures kept. The renderer's per-frame scratch surfaces stay well below this size.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void ReleaseFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace Engine::Memory
