#pragma once
// Paints every picture of the game and registers it with the engine's resources under its
// path (SpritePaths.h). The pictures are painted once per process, on a few worker threads,
// and kept: each new engine context (its resources start empty) only registers them again.
// The painting can start at launch, in the background, while the engine comes up; whatever
// needs the pictures first waits for the rest of it. Register from the main thread.
#include "platform/engine/Sprite.h"

#include <string>
#include <vector>

namespace BlockPuzzle::Art {

class SpriteLibrary {
public:
    struct Entry {
        std::string Path;      ///< full resource path, e.g. "Textures/Phone/Blocks/blue_square"
        Engine::Sprite Sprite; ///< never null
    };

    /// Starts painting every picture in the background (first call only) and returns at once.
    static void StartPainting();
    /// Paints (first call only; waits for a painting already started) and registers every
    /// picture. Returns the number registered.
    static std::size_t RegisterAll();
    /// Every picture with its path, painting them first when needed. Stays valid for the
    /// process's life.
    static const std::vector<Entry>& GetEntries();
    /// The picture at `path`, without going through the engine's resources; null when the
    /// library has none there.
    static Engine::Sprite Find(std::string_view path);
    /// Milliseconds the painting took (0 before it ran).
    static double GetPaintMilliseconds();
};

} // namespace BlockPuzzle::Art
