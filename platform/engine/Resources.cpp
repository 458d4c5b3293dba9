/*
 * Locates the assets folder, reads text files from it and keeps a registry of sprites by name.
 * LoadText checks the name, gets the folder from GetAssetsFolder, which remembers the first one
 * found, and tries a few extensions. Sprites are never read from disk here: LoadSprite returns
 * only what RegisterSprite stored. One mutex guards the folder and the sprite map, while disk
 * access and logging stay outside it.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

namespace Engine {
namespace {

struct ResourceState {
    std::mutex Mutex;
    std::filesystem::path AssetsFolder; ///< empty until found or set
    std::unordered_map<std::string, Sprite> Sprites;
};

// Built on first use, so it also works when called from another file's static initialiser.
ResourceState& State() {
    static ResourceState state;
    return state;
}

// For log lines: a refused name may hold a NUL or control characters.
std::string Printable(std::string_view name) {
    std::string text;
    text.reserve(name.size());
    for (const char c : name) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and be
        // replaced as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
            text += c == '\0' ? "\\0" : "?";
        } else {
            text += c;
        }
    }
    return text;
}

// Tries BP_ASSETS_DIR, then the working directory, then the executable's surroundings. The
// error-code overloads let a failed probe fall through to the next place instead of throwing.
std::filesystem::path FindAssetsFolder() {
    std::error_code error;
    if (const char* fromEnv = std::getenv("BP_ASSETS_DIR"); fromEnv != nullptr && *fromEnv != '\0') {
        std::filesystem::path folder(fromEnv);
        if (std::filesystem::is_directory(folder, error)) {
            // Made absolute because the result is cached and must survive a later change of
            // working directory.
            return std::filesystem::absolute(folder, error);
        }
        WriteLog(LogType::Warning,
                 "BP_ASSETS_DIR is \"" + folder.string() + "\", which is not a folder; looking for assets elsewhere");
    }
    const auto local = std::filesystem::current_path(error) / "assets";
    if (!error && std::filesystem::is_directory(local, error)) {
        return local;
    }
    // Where /proc is absent this sets `error` and the step is skipped. For /opt/game/bin/app it
    // tries /opt/game/bin/assets, then /opt/game/assets.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        for (const auto& candidate : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"}) {
            if (std::filesystem::is_directory(candidate, error)) {
                return candidate;
            }
        }
    }
    return {};
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    // Checked first because opening a directory as a stream can succeed on Linux. An empty file
    // passes and gives an empty string, not nullopt.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

} // namespace

bool Resources::IsSafeResourceName(std::string_view path) {
    // A leading slash is refused because joining an absolute path to the folder would discard the
    // folder.
    if (path.empty() || path.front() == '/') {
        return false;
    }
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        // Compares whole segments: "a/../b" is refused, while "a..b" passes.
        if (path.substr(start, end - start) == "..") {
            return false;
        }
        // Steps past the slash. For "a/" the last segment starts at size(), which substr accepts
        // and the loop's <= admits; the step after that ends the loop.
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!IsSafeResourceName(path)) {
        WriteLog(LogType::Error, "Refused the resource name \"" + Printable(path) +
                                     "\": use a relative path inside the assets folder, without \"..\" or backslashes");
        return std::nullopt;
    }
    const auto folder = GetAssetsFolder();
    if (folder.empty()) {
        WriteLog(LogType::Error, "Text resource \"" + std::string(path) +
                                     "\" not loaded: no assets folder was found (set BP_ASSETS_DIR)");
        return std::nullopt;
    }
    const std::string name(path);
    // The exact name comes first, so "level" prefers a file called "level", then "level.txt", then
    // "level.json".
    for (const char* extension : {"", ".txt", ".json"}) {
        if (auto text = ReadFile(folder / (name + extension))) {
            return text;
        }
    }
    WriteLog(LogType::Warning, "Text resource \"" + name + "\" was not found in \"" + folder.string() + "\"");
    return std::nullopt;
}

void Resources::RegisterSprite(std::string path, Sprite sprite) {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    // A repeated name replaces the earlier sprite. A null sprite still counts as registered:
    // HasSprite says true and LoadSprite returns null without a warning.
    state.Sprites.insert_or_assign(std::move(path), std::move(sprite));
}

Sprite Resources::LoadSprite(std::string_view path) {
    {
        auto& state = State();
        std::lock_guard lock(state.Mutex);
        const auto found = state.Sprites.find(std::string(path));
        if (found != state.Sprites.end()) {
            // Copied while the lock is held, so a concurrent ClearSprites cannot remove the entry
            // mid-read.
            return found->second;
        }
    }
    WriteLog(LogType::Warning, "Sprite resource \"" + Printable(path) + "\" is not registered");
    return nullptr;
}

bool Resources::HasSprite(std::string_view path) {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    return state.Sprites.contains(std::string(path));
}

void Resources::ClearSprites() {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    state.Sprites.clear();
}

std::filesystem::path Resources::GetAssetsFolder() {
    auto& state = State();
    {
        std::lock_guard lock(state.Mutex);
        if (!state.AssetsFolder.empty()) {
            return state.AssetsFolder;
        }
    }
    // Searched outside the lock: it touches the disk and may log. Not cached when nothing
    // was found, so a folder that appears later is still picked up.
    auto found = FindAssetsFolder();
    if (found.empty()) {
        return found;
    }
    std::lock_guard lock(state.Mutex);
    // Checked again because another thread may have set or found a folder during the search. The
    // one already stored wins, so a SetAssetsFolder made meanwhile is not overwritten.
    if (state.AssetsFolder.empty()) {
        state.AssetsFolder = std::move(found);
    }
    return state.AssetsFolder;
}

void Resources::SetAssetsFolder(std::filesystem::path folder) {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    // Stored without checking that it exists. An empty path clears the cache, and the next
    // GetAssetsFolder searches again.
    state.AssetsFolder = std::move(folder);
}

} // namespace Engine
