#include "platform/sdk/android/SocialSharing.h"

#include "platform/engine/DesktopServices.h"
#include "platform/engine/Log.h"
#include "platform/sdk/Internal/StandInThread.h"

#include <mutex>
#include <utility>

namespace Android {
namespace {

constexpr const char* LogCategory = "share";

std::mutex g_mutex;
std::vector<SocialShareCall> g_calls;
FacebookAnswer g_answer = FacebookAnswer::Error;
int g_posts = 0;

// The thread object is built on first use and then shared by the Facebook answers and
// WaitForReports.
Sdk::Internal::StandInThread& TheThread() {
    static Sdk::Internal::StandInThread thread("Social sharing", LogCategory);
    return thread;
}

// The log line is built before the arguments are moved into the record; after the move they could
// no longer be read. The lock covers just the push, not the logging.
void Record(const char* className, const char* method, std::vector<std::string> arguments) {
    std::string line = std::string(className) + "." + method;
    for (const auto& argument : arguments) {
        line += " \"" + argument + "\"";
    }
    Engine::WriteLog(Engine::LogType::Log, "Shared on a desktop without the app: " + line, LogCategory);
    std::lock_guard lock(g_mutex);
    g_calls.push_back({className, method, std::move(arguments)});
}

void ToClipboard(const std::string& message) {
    // An empty message leaves the clipboard as it was.
    if (!message.empty()) {
        Engine::Clipboard::SetText(message);
    }
}

// A share without a listener ends here and uses up no post number.
void Answer(std::shared_ptr<IFacebookSharingListener> listener) {
    if (listener == nullptr) {
        return;
    }
    FacebookAnswer answer;
    std::string postId;
    {
        std::lock_guard lock(g_mutex);
        // The answer is fixed at the time of the share, so a later SetFacebookAnswerForTesting
        // does not change one already queued. Only successes advance the counter: Success, Cancel,
        // Success reports posts 1 and 2.
        answer = g_answer;
        if (answer == FacebookAnswer::Success) {
            postId = "desktop-post-" + std::to_string(++g_posts);
        }
    }
    // The queued task owns a reference to the listener, which keeps it alive until its callback
    // has run even if the caller lets go of it. The callback runs without g_mutex held, so a
    // listener may share again from inside it.
    TheThread().Post([listener = std::move(listener), answer, postId] {
        switch (answer) {
        case FacebookAnswer::Success: listener->onSuccess(postId); break;
        case FacebookAnswer::Cancel: listener->onCancel(); break;
        case FacebookAnswer::Error: listener->onError(SocialSharing::NotInstalledMessage); break;
        }
    });
}

} // namespace

std::vector<SocialShareCall> SocialSharing::TakeCallsForTesting() {
    std::lock_guard lock(g_mutex);
    return std::exchange(g_calls, {});
}

void SocialSharing::SetFacebookAnswerForTesting(FacebookAnswer answer) {
    std::lock_guard lock(g_mutex);
    g_answer = answer;
}

bool SocialSharing::WaitForReports(std::chrono::milliseconds timeout) { return TheThread().WaitIdle(timeout); }

void FacebookSharing::shareLink(const std::string& url, std::shared_ptr<IFacebookSharingListener> listener) {
    Record("FacebookSharing", "shareLink", {url});
    Answer(std::move(listener));
}

void FacebookSharing::shareImage(const std::vector<std::uint8_t>& rawImageData,
                                 std::shared_ptr<IFacebookSharingListener> listener) {
    // Only the size is recorded, not the image: three bytes of data give the argument "3 bytes".
    Record("FacebookSharing", "shareImage", {std::to_string(rawImageData.size()) + " bytes"});
    Answer(std::move(listener));
}

void FacebookSharing::shareVideo(const std::string& videoPath, std::shared_ptr<IFacebookSharingListener> listener) {
    Record("FacebookSharing", "shareVideo", {videoPath});
    Answer(std::move(listener));
}

void TwitterSharing::shareMessage(const std::string& message) {
    Record("TwitterSharing", "shareMessage", {message});
    ToClipboard(message);
}

void TwitterSharing::shareImage(const std::string& imagePath) { Record("TwitterSharing", "shareImage", {imagePath}); }

// The record holds both path and message, but only the message reaches the clipboard.
void TwitterSharing::shareImage(const std::string& imagePath, const std::string& message) {
    Record("TwitterSharing", "shareImage", {imagePath, message});
    ToClipboard(message);
}

void WhatsAppSharing::shareMessage(const std::string& message) {
    Record("WhatsAppSharing", "shareMessage", {message});
    ToClipboard(message);
}

void InstagramSharing::shareImage(const std::string& imagePath) { Record("InstagramSharing", "shareImage", {imagePath}); }

void InstagramSharing::shareVideo(const std::string& videoPath) { Record("InstagramSharing", "shareVideo", {videoPath}); }

void MessengerSharing::shareMessage(const std::string& message) {
    Record("MessengerSharing", "shareMessage", {message});
    ToClipboard(message);
}

void MessengerSharing::shareImage(const std::string& imagePath) { Record("MessengerSharing", "shareImage", {imagePath}); }

void MessengerSharing::shareImage(const std::string& imagePath, const std::string& message) {
    Record("MessengerSharing", "shareImage", {imagePath, message});
    ToClipboard(message);
}

} // namespace Android
