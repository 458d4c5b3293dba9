#pragma once
// Resources by path, relative to the assets folder. Texts are read from disk; sprites are
// drawn by code at start-up and registered here, so nothing of them is read from disk.
// A name may not leave the assets folder: "..", absolute paths, backslashes and NUL are
// refused with a log line. Thread-safe.
#include "platform/engine/Sprite.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Resources {
public:
    /// The text of "<assets>/<path>"; the extension is optional (tries path, then path +
    /// ".txt", then path + ".json"). nullopt, with a log line, when refused or not found.
    static std::optional<std::string> LoadText(std::string_view path);

    /// True when `path` is a resource name that stays inside the assets folder: not empty,
    /// relative, no ".." segment, no backslash, no NUL.
    static bool IsSafeResourceName(std::string_view path);

    /// Registers (or replaces) the sprite under `path`, e.g. "Textures/Phone/Blocks/blue".
    static void RegisterSprite(std::string path, Sprite sprite);
    /// The sprite registered under `path`; nullptr with a log line when there is none.
    static Sprite LoadSprite(std::string_view path);
    static bool HasSprite(std::string_view path);
    /// Forgets every registered sprite (a new engine context starts empty).
    static void ClearSprites();

    /// The assets folder: BP_ASSETS_DIR when set, else "assets" in the current directory,
    /// else "assets" beside the executable or one level above it. Found on first use.
    static std::filesystem::path GetAssetsFolder();
    /// Overrides the folder (tests); an empty path goes back to finding it.
    static void SetAssetsFolder(std::filesystem::path folder);
};

} // namespace Engine
