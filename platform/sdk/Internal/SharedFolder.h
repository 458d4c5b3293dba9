#pragma once
// Where the desktop's share stand-ins leave a share for a person to see: "shared/" in the
// data folder, holding the text as "Message.txt" and each picture as a PNG under its own
// name. Each share replaces what the last one left. Main thread (one share at a time).
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
struct TextureData;
}

namespace Sdk::Internal {

using SharedImages = std::vector<std::pair<std::string, std::shared_ptr<const Engine::TextureData>>>;

class SharedFolder {
public:
    static constexpr const char* FolderName = "shared";
    static constexpr const char* MessageFileName = "Message.txt";

    /// <data folder>/shared; empty without a data folder.
    static std::filesystem::path GetPath();
    /// Writes the share; the names of the files written. Failures are logged under
    /// `logCategory` and leave those files out.
    static std::vector<std::string> Write(const std::string& text, const SharedImages& images,
                                          const std::string& logCategory);
    /// A plain file name: no path separator, not "." or "..".
    static bool IsPlainFileName(const std::string& name);
    /// An image with as many pixels as its size says, and some.
    static bool HasPixels(const Engine::TextureData* image);
};

} // namespace Sdk::Internal
