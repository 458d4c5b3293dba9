#include "platform/sdk/android/NativeShare.h"

#include "platform/engine/Application.h"
#include "platform/engine/DesktopServices.h"
#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/sdl/SdlImage.h"
#include "platform/sdk/Internal/StandInThread.h"

#include <fstream>
#include <mutex>
#include <system_error>
#include <utility>

namespace Android {
namespace {

constexpr const char* LogCategory = "share";

std::mutex g_mutex;
ShareRecord g_lastShare;
ShareResult g_result = ShareResult::Shared;

Sdk::Internal::StandInThread& TheThread() {
    // Made on first use, so it is joined before the statics it relies on go.
    static Sdk::Internal::StandInThread thread("Share plug-in", LogCategory);
    return thread;
}

void Log(Engine::LogType type, const std::string& message) { Engine::WriteLog(type, message, LogCategory); }

bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// Clears what the last share left, so the folder shows this share alone.
void ClearFolder(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

std::vector<std::string> WriteFiles(const std::string& text,
                                    const std::vector<std::pair<std::string, std::shared_ptr<const Engine::TextureData>>>& images) {
    std::vector<std::string> written;
    const std::filesystem::path folder = NativeShare::GetSharedFolder();
    if (folder.empty()) {
        Log(Engine::LogType::Warning, "No data folder: the share is not written to a file");
        return written;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log(Engine::LogType::Warning, "Cannot create " + folder.string() + ": " + error.message());
        return written;
    }
    ClearFolder(folder);
    {
        std::ofstream out(folder / NativeShare::MessageFileName, std::ios::binary | std::ios::trunc);
        out << text;
        if (out.good()) {
            written.emplace_back(NativeShare::MessageFileName);
        } else {
            Log(Engine::LogType::Warning, std::string("Cannot write the shared message to ") + folder.string());
        }
    }
    for (const auto& [name, image] : images) {
        if (Engine::SavePng(*image, folder / name)) {
            written.push_back(name);
        }
    }
    return written;
}

} // namespace

NativeShare& NativeShare::SetTitle(std::string title) {
    _title = std::move(title);
    return *this;
}

NativeShare& NativeShare::SetSubject(std::string subject) {
    _subject = std::move(subject);
    return *this;
}

NativeShare& NativeShare::SetText(std::string text) {
    _text = std::move(text);
    return *this;
}

NativeShare& NativeShare::AddImage(std::string fileName, std::shared_ptr<const Engine::TextureData> image) {
    if (!IsPlainFileName(fileName)) {
        Log(Engine::LogType::Warning, "Share file name refused (a plain name is needed): " + fileName);
    } else if (image == nullptr || image->Width <= 0 || image->Height <= 0 ||
               image->Pixels.size() != static_cast<std::size_t>(image->Width) * static_cast<std::size_t>(image->Height)) {
        Log(Engine::LogType::Warning, "Share image " + fileName + " has no pixels; it is left out");
    } else {
        _images.emplace_back(std::move(fileName), std::move(image));
    }
    return *this;
}

NativeShare& NativeShare::SetTarget(std::string packageName) {
    _target = std::move(packageName);
    return *this;
}

NativeShare& NativeShare::SetCallback(std::function<void(ShareResult, const std::string&)> callback) {
    _callback = std::move(callback);
    return *this;
}

void NativeShare::Share() {
    ShareRecord record{_title, _subject, _text, _target, WriteFiles(_text, _images)};
    const Engine::ServiceStatus clipboard = Engine::Clipboard::SetText(_text);
    Log(Engine::LogType::Log, "Shared " + std::string(_target.empty() ? "through the chooser" : "into " + _target) +
                                  (clipboard == Engine::ServiceStatus::Ok ? ", text on the clipboard"
                                                                          : ", no clipboard on this device"));
    ShareResult result;
    {
        std::lock_guard lock(g_mutex);
        g_lastShare = std::move(record);
        result = g_result;
    }
    // The chooser reports nothing: the plug-in cannot tell what the player picked.
    if (_callback && !_target.empty()) {
        TheThread().Post([callback = _callback, result, target = _target] { callback(result, target); });
    }
}

std::filesystem::path NativeShare::GetSharedFolder() {
    const std::string data = Engine::Application::GetPersistentDataPath();
    return data.empty() ? std::filesystem::path() : std::filesystem::path(data) / FolderName;
}

ShareRecord NativeShare::GetLastShare() {
    std::lock_guard lock(g_mutex);
    return g_lastShare;
}

void NativeShare::SetResultForTesting(ShareResult result) {
    std::lock_guard lock(g_mutex);
    g_result = result;
}

bool NativeShare::WaitForReports(std::chrono::milliseconds timeout) { return TheThread().WaitIdle(timeout); }

} // namespace Android
