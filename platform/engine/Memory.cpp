#include "platform/engine/Memory.h"

#include <cstdlib> // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine::Memory {

void LimitAllocatorRetention() {
#if defined(__GLIBC__)
    // Two arenas: the main thread's and one the workers share. (The threshold for giving
    // large blocks their own mapping stays glibc's adaptive one: fixed low, the software
    // renderer's per-frame scratch surfaces would be mapped and faulted in every frame.)
    mallopt(M_ARENA_MAX, 2);
#endif
}

void ReleaseFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace Engine::Memory
