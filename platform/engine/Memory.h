#pragma once
// How the process's allocator holds on to freed memory. The start-up paints pictures and
// synthesizes sounds on several threads with large scratch buffers; left alone, the C
// library keeps an arena per thread and a high-water mark of freed blocks for the rest of
// the run, which a game that then sits on one screen for an hour never gives back.
namespace Engine::Memory {

/// Few arenas, so the start-up's worker threads leave no arena each behind, and large
/// blocks (rasters, picture copies) mapped on their own, so that freeing one gives its
/// pages back. Call once at the start of main, before any thread starts; does nothing
/// where unsupported.
void LimitAllocatorRetention();

/// Gives the freed memory at the top of every arena back to the system, e.g. once the
/// start-up's work is done. Does nothing where unsupported.
void ReleaseFreeMemory();

} // namespace Engine::Memory
