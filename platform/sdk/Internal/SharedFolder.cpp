/*
 * Writes one share to disk as a fixed sequence: find the folder, create it, empty it, write the
 * message, then the pictures. Only a missing or uncreatable folder ends the work early; a file
 * that fails is left out of the returned names and the rest are still tried.
 */
#include "platform/sdk/Internal/SharedFolder.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/sdl/SdlImage.h"

#include <fstream>
#include <system_error>

namespace Sdk::Internal {
namespace {

// Clears what the last share left, so the folder shows this share alone.
void ClearFolder(const std::filesystem::path& folder) {
    // If the folder cannot be opened, the error code overload gives an end iterator and nothing is
    // removed. Subfolders stay.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

} // namespace

std::filesystem::path SharedFolder::GetPath() {
    const std::string data = Engine::Application::GetPersistentDataPath();
    return data.empty() ? std::filesystem::path() : std::filesystem::path(data) / FolderName;
}

// Refuses names such as "a/b.png" or "..", which would not name a file directly in the folder, and
// an embedded null character, where C file calls would end the name early.
bool SharedFolder::IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// The sizes must be positive before the casts, as a negative int would become a huge size_t.
// Multiplying as size_t keeps large sizes from overflowing int; a 4 by 3 image needs 12 pixels.
bool SharedFolder::HasPixels(const Engine::TextureData* image) {
    return image != nullptr && image->Width > 0 && image->Height > 0 &&
           image->Pixels.size() == static_cast<std::size_t>(image->Width) * static_cast<std::size_t>(image->Height);
}

std::vector<std::string> SharedFolder::Write(const std::string& text, const SharedImages& images,
                                             const std::string& logCategory) {
    std::vector<std::string> written;
    const std::filesystem::path folder = GetPath();
    if (folder.empty()) {
        Engine::WriteLog(Engine::LogType::Warning, "No data folder: the share is not written to a file", logCategory);
        return written;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Engine::WriteLog(Engine::LogType::Warning, "Cannot create " + folder.string() + ": " + error.message(),
                         logCategory);
        return written;
    }
    ClearFolder(folder);
    {
        std::ofstream out(folder / MessageFileName, std::ios::binary | std::ios::trunc);
        out << text;
        if (out.good()) {
            written.emplace_back(MessageFileName);
        } else {
            Engine::WriteLog(Engine::LogType::Warning, "Cannot write the shared message to " + folder.string(),
                             logCategory);
        }
    }
    for (const auto& [name, image] : images) {
        // The order matters: the image is dereferenced only after HasPixels has ruled out null.
        if (IsPlainFileName(name) && HasPixels(image.get()) && Engine::SavePng(*image, folder / name)) {
            written.push_back(name);
        }
    }
    return written;
}

} // namespace Sdk::Internal
