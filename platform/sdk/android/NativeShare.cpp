/*
 * Gathers a share through chained setters, then Share writes the files, fills the clipboard,
 * stores a record and posts the result to a separate thread. The setters replace their value while
 * AddImage adds to a list, and Share leaves the fields in place, so a second Share on the same
 * object hands over the same content. The last record and the result to report belong to all
 * objects together.
 */
#include "platform/sdk/android/NativeShare.h"

#include "platform/engine/DesktopServices.h"
#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/sdk/Internal/SharedFolder.h"
#include "platform/sdk/Internal/StandInThread.h"

#include <mutex>
#include <utility>

namespace Android {
namespace {

constexpr const char* LogCategory = "share";

// Guards g_lastShare and g_result, which GetLastShare and SetResultForTesting may touch from other
// threads.
std::mutex g_mutex;
ShareRecord g_lastShare;
ShareResult g_result = ShareResult::Shared;

Sdk::Internal::StandInThread& TheThread() {
    // Made on first use, so it is joined before the statics it relies on go.
    static Sdk::Internal::StandInThread thread("Share plug-in", LogCategory);
    return thread;
}

void Log(Engine::LogType type, const std::string& message) { Engine::WriteLog(type, message, LogCategory); }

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
    // The name is checked before the pixels, so an image failing both logs only the name. A
    // rejected image leaves the chain usable and the images already added untouched.
    if (!Sdk::Internal::SharedFolder::IsPlainFileName(fileName)) {
        Log(Engine::LogType::Warning, "Share file name refused (a plain name is needed): " + fileName);
    } else if (!Sdk::Internal::SharedFolder::HasPixels(image.get())) {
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
    // The fields are copied, not moved, so they stay for another Share; FileNames takes what Write
    // returns.
    ShareRecord record{_title, _subject, _text, _target, Sdk::Internal::SharedFolder::Write(_text, _images, LogCategory)};
    // The clipboard's status changes only the log line, not the reported result.
    const Engine::ServiceStatus clipboard = Engine::Clipboard::SetText(_text);
    Log(Engine::LogType::Log, "Shared " + std::string(_target.empty() ? "through the chooser" : "into " + _target) +
                                  (clipboard == Engine::ServiceStatus::Ok ? ", text on the clipboard"
                                                                          : ", no clipboard on this device"));
    ShareResult result;
    {
        // The result is taken here, so a later SetResultForTesting does not change a report
        // already on its way. The lock ends before the callback is posted.
        std::lock_guard lock(g_mutex);
        g_lastShare = std::move(record);
        result = g_result;
    }
    // The chooser reports nothing: the plug-in cannot tell what the player picked.
    if (_callback && !_target.empty()) {
        // The job holds copies of the callback and target and not this, so the NativeShare may be
        // destroyed before the job runs.
        TheThread().Post([callback = _callback, result, target = _target] { callback(result, target); });
    }
}

std::filesystem::path NativeShare::GetSharedFolder() { return Sdk::Internal::SharedFolder::GetPath(); }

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
