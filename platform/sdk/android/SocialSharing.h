#pragma once
// Stand-ins of the Java classes of the native sharing library (package
// diz.arozidoder.azivizi.revoverovevad): one class per network with static share calls. A
// desktop has none of these apps, so each call is recorded (for tests and tools) and
// logged, and the message of a call, when it has one, goes to the clipboard
// (Engine::Clipboard) so a person can paste what would have been posted. Facebook answers
// its listener on the stand-in's own thread, as the Java side does: by default an error,
// since the Facebook app is not installed here; tests choose another answer.
// The share calls run on the main thread.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Android {

/// The Java interface IFacebookSharingListener; called on the stand-in's thread.
class IFacebookSharingListener {
public:
    virtual ~IFacebookSharingListener() = default;
    virtual void onSuccess(const std::string& postId) = 0;
    virtual void onCancel() = 0;
    virtual void onError(const std::string& errorMessage) = 0;
};

/// One call into a network's class: "TwitterSharing", "shareImage", its text arguments.
struct SocialShareCall {
    std::string ClassName;
    std::string Method;
    std::vector<std::string> Arguments;
};

enum class FacebookAnswer : std::uint8_t { Success, Cancel, Error };

class SocialSharing {
public:
    static constexpr const char* Package = "diz.arozidoder.azivizi.revoverovevad";
    static constexpr const char* NotInstalledMessage = "Facebook is not installed on this device";

    /// The calls since the last take, in order; clears the record.
    static std::vector<SocialShareCall> TakeCallsForTesting();
    /// How later Facebook shares answer (tests); Error by default. Success reports the post
    /// id "desktop-post-<n>".
    static void SetFacebookAnswerForTesting(FacebookAnswer answer);
    /// Blocks until every answer has been delivered, or `timeout` passed (monotonic clock).
    static bool WaitForReports(std::chrono::milliseconds timeout);
};

class FacebookSharing {
public:
    static void shareLink(const std::string& url, std::shared_ptr<IFacebookSharingListener> listener);
    /// `rawImageData`: the texture's bytes as stored, without a size.
    static void shareImage(const std::vector<std::uint8_t>& rawImageData, std::shared_ptr<IFacebookSharingListener> listener);
    static void shareVideo(const std::string& videoPath, std::shared_ptr<IFacebookSharingListener> listener);
};

class TwitterSharing {
public:
    static void shareMessage(const std::string& message);
    static void shareImage(const std::string& imagePath);
    static void shareImage(const std::string& imagePath, const std::string& message);
};

class WhatsAppSharing {
public:
    static void shareMessage(const std::string& message);
};

class InstagramSharing {
public:
    static void shareImage(const std::string& imagePath);
    static void shareVideo(const std::string& videoPath);
};

class MessengerSharing {
public:
    static void shareMessage(const std::string& message);
    static void shareImage(const std::string& imagePath);
    static void shareImage(const std::string& imagePath, const std::string& message);
};

} // namespace Android
