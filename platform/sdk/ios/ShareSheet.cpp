/*
 * Writes the message and an optional picture to the shared folder, copies the message to the
 * clipboard, then queues the completion callback on a worker thread. The callback is queued last,
 * so the folder and clipboard steps are over before it can run.
 */
#include "platform/sdk/ios/ShareSheet.h"

#include "platform/engine/DesktopServices.h"
#include "platform/engine/Log.h"
#include "platform/sdk/Internal/SharedFolder.h"
#include "platform/sdk/Internal/StandInThread.h"

#include <utility>

namespace Ios {
namespace {

constexpr const char* LogCategory = "share";

Sdk::Internal::StandInThread& TheThread() {
    static Sdk::Internal::StandInThread thread("iOS share sheet", LogCategory);
    return thread;
}

} // namespace

void natShowShareSheet(const std::string& message, std::shared_ptr<const Engine::TextureData> image,
                       std::function<void(bool)> onClosed) {
    Sdk::Internal::SharedImages images;
    // The pixels are checked before the move, which leaves `image` null. Without pixels the
    // message is shared alone.
    if (Sdk::Internal::SharedFolder::HasPixels(image.get())) {
        images.emplace_back("Image.png", std::move(image));
    }
    Sdk::Internal::SharedFolder::Write(message, images, LogCategory);
    // The clipboard result only changes the log text; it does not affect the answer.
    const bool onClipboard = Engine::Clipboard::SetText(message) == Engine::ServiceStatus::Ok;
    Engine::WriteLog(Engine::LogType::Log,
                     std::string("Shared through the share sheet") +
                         (onClipboard ? ", text on the clipboard" : ", no clipboard on this device"),
                     LogCategory);
    if (onClosed) {
        // The callback is moved into the posted job because it runs after this function may have
        // returned.
        TheThread().Post([onClosed = std::move(onClosed)] { onClosed(true); });
    }
}

bool WaitForShareSheetReports(std::chrono::milliseconds timeout) { return TheThread().WaitIdle(timeout); }

} // namespace Ios
