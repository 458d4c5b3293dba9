/*
 * Carries out share calls for Twitter, WhatsApp, Instagram and Messenger by leaving text and
 * picture in the shared folder. Each entry point obtains its picture first, if it takes one, and
 * ends in Share, which writes the files, sets the clipboard, appends a record and queues at most
 * one reply. Replies are looked up during the share, so a service's functions must be registered
 * before it. All services use the same worker thread for replies and the same mutex for their
 * state.
 */
#include "platform/sdk/ios/SocialSharingFunctions.h"

#include "platform/engine/DesktopServices.h"
#include "platform/engine/ImageConversion.h"
#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/sdk/Internal/SharedFolder.h"
#include "platform/sdk/Internal/StandInThread.h"

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace Ios {
namespace {

constexpr const char* LogCategory = "share";
constexpr const char* ImageFileName = "Image.png";

struct Replies {
    SocialSharingReply OnSuccess = nullptr;
    SocialSharingReply OnCancel = nullptr;
    SocialSharingReply OnFailure = nullptr;
};

// Guards the three reply sets and the records. It is not held while files are written or a reply
// runs.
std::mutex g_mutex;
Replies g_twitter;
Replies g_whatsApp;
Replies g_instagram;
std::vector<SocialShareRecord> g_records;

Sdk::Internal::StandInThread& TheThread() {
    static Sdk::Internal::StandInThread thread("iOS social sharing", LogCategory);
    return thread;
}

void Keep(Replies& replies, SocialSharingReply onSuccess, SocialSharingReply onCancel, SocialSharingReply onFailure) {
    std::lock_guard lock(g_mutex);
    // The three functions are replaced together under the lock, so a share never picks from a
    // half-updated set.
    replies = {onSuccess, onCancel, onFailure};
}

// The picture of the file at `path`, read and never run.
std::shared_ptr<const Engine::TextureData> ReadPicture(const std::string& path) {
    const auto bytes = Engine::ImageConversion::ReadImageFile(path);
    // A file that cannot be read gives null, which Share treats as a failed picture share.
    return bytes ? Engine::ImageConversion::LoadImage(*bytes) : nullptr;
}

// Standard Base64 as the iOS side decodes it: the alphabet with "+" and "/", "=" padding
// only at the end, nothing else. Nullopt for anything else or past the picture bound.
std::optional<std::string> DecodeBase64(const std::string& text) {
    // Four characters carry three bytes, so 8 characters can give up to 6. The bound is tested on
    // this upper figure, before padding is subtracted and before memory is reserved. Empty text
    // passes and decodes to zero bytes.
    if (text.size() % 4 != 0 || text.size() / 4 * 3 > Engine::ImageConversion::MaxImageBytes) {
        return std::nullopt;
    }
    static const std::array<int, 256> table = [] {
        std::array<int, 256> t{};
        // Zero is the value of "A", so characters outside the alphabet need -1 to be told apart
        // from it.
        t.fill(-1);
        const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (std::size_t i = 0; i < alphabet.size(); ++i) {
            t[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
        }
        return t;
    }();
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding is counted only in the last group: "TWFu" has 0, "TWE=" has 1, "TQ==" has 2. An
        // "=" anywhere else, such as third place with another character after it, is not counted,
        // so the table lookup finds -1 and the text is refused.
        const int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const int value = k >= 4 - static_cast<std::size_t>(padding) ? 0 : table[static_cast<unsigned char>(text[i + k])];
            if (value < 0) {
                return std::nullopt;
            }
            // Four 6-bit values fill 24 bits, the first one highest. "TWFu" is 19, 22, 5, 46,
            // which makes 0x4D616E, the bytes of "Man". Padded places add zeros, and their bytes
            // are not written: "TWE=" gives "Ma" and "TQ==" gives "M".
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        bytes.push_back(static_cast<char>(group >> 16));
        if (padding < 2) {
            bytes.push_back(static_cast<char>(group >> 8 & 0xFF));
        }
        if (padding < 1) {
            bytes.push_back(static_cast<char>(group & 0xFF));
        }
    }
    return bytes;
}

// Leaves the share in the shared folder and on the clipboard, records it, and reports
// through `replies` (none for Messenger) from the stand-in's thread. `picture` is the
// decoded picture when the share has one (`wantsPicture`), else null.
void Share(const char* function, std::vector<std::string> arguments, const std::string& text, bool wantsPicture,
           std::shared_ptr<const Engine::TextureData> picture, const Replies* replies) {
    Sdk::Internal::SharedImages images;
    if (picture != nullptr) {
        images.emplace_back(ImageFileName, std::move(picture));
    }
    // A share that should have a picture but got none writes nothing at all, not even its text,
    // and takes the failure path.
    const bool pictureReadable = !wantsPicture || !images.empty();
    std::vector<std::string> files;
    if (pictureReadable) {
        files = Sdk::Internal::SharedFolder::Write(text, images, LogCategory);
    }
    // Success means one file for the text plus one per picture: 1 for a message, 2 with a picture.
    // Fewer files count as a failure.
    const bool written = pictureReadable && files.size() == 1 + images.size();
    // Empty text skips the clipboard, so a share of a picture alone leaves its content as it was.
    // A clipboard failure does not make the share fail.
    const bool onClipboard =
        written && !text.empty() && Engine::Clipboard::SetText(text) == Engine::ServiceStatus::Ok;
    Engine::WriteLog(Engine::LogType::Log,
                     std::string(function) + (written ? " left in the shared folder" : " not shared") +
                         (onClipboard ? ", text on the clipboard" : ""),
                     LogCategory);
    SocialSharingReply reply = nullptr;
    {
        std::lock_guard lock(g_mutex);
        // Failed shares are recorded too; the file list is empty when the picture could not be
        // read.
        g_records.push_back({function, std::move(arguments), std::move(files)});
        if (replies != nullptr) {
            // The pointer is copied under the lock and posted after it is released, so a later
            // registration does not change the reply of this share.
            reply = written ? replies->OnSuccess : replies->OnFailure;
        }
    }
    if (reply != nullptr) {
        TheThread().Post([reply] { reply(); });
    }
}

} // namespace

void natInitializeTwitterSharing(SocialSharingReply onSuccess, SocialSharingReply onCancel,
                                 SocialSharingReply onFailure) {
    Keep(g_twitter, onSuccess, onCancel, onFailure);
}

void natTwitterShareMessage(const std::string& message) {
    Share("Twitter.ShareMessage", {message}, message, false, nullptr, &g_twitter);
}

void natTwitterShareImage(const std::string& pngBase64, const std::string& message) {
    std::shared_ptr<const Engine::TextureData> picture;
    if (const auto bytes = DecodeBase64(pngBase64)) {
        picture = Engine::ImageConversion::LoadImage(*bytes);
    } else {
        // The picture stays null here, so the Share call below reports failure to the caller's
        // OnFailure.
        Engine::WriteLog(Engine::LogType::Warning, "Twitter.ShareImage: the picture is not Base64 text", LogCategory);
    }
    Share("Twitter.ShareImage", {pngBase64, message}, message, true, std::move(picture), &g_twitter);
}

void natTwitterShareGif(const std::string& message, const std::string& gifUrl) {
    // The line break appears only between two non-empty parts: "Hi" and a link give "Hi", a
    // newline and the link; an empty message gives the link alone.
    const std::string text = gifUrl.empty() ? message : message + (message.empty() ? "" : "\n") + gifUrl;
    Share("Twitter.ShareGif", {message, gifUrl}, text, false, nullptr, &g_twitter);
}

void natInitializeWhatsAppSharing(SocialSharingReply onSuccess, SocialSharingReply onCancel,
                                  SocialSharingReply onFailure) {
    Keep(g_whatsApp, onSuccess, onCancel, onFailure);
}

void natWhatsAppShareMessage(const std::string& message) {
    Share("WhatsApp.ShareMessage", {message}, message, false, nullptr, &g_whatsApp);
}

void natWhatsAppShareImage(const std::string& imagePath) {
    // This call has no message, so the text passed on is empty.
    Share("WhatsApp.ShareImage", {imagePath}, std::string(), true, ReadPicture(imagePath), &g_whatsApp);
}

void natInitializeInstagramSharing(SocialSharingReply onSuccess, SocialSharingReply onCancel,
                                   SocialSharingReply onFailure) {
    Keep(g_instagram, onSuccess, onCancel, onFailure);
}

void natInstagramShareImage(const std::string& imagePath, const std::string& message) {
    Share("Instagram.ShareImage", {imagePath, message}, message, true, ReadPicture(imagePath), &g_instagram);
}

// The null reply set means the outcome shows only in the log and the record.
void natMessengerShareMessage(const std::string& url) { Share("Messenger.ShareMessage", {url}, url, false, nullptr, nullptr); }

std::vector<SocialShareRecord> TakeSocialSharesForTesting() {
    std::lock_guard lock(g_mutex);
    // Hands over the records and leaves the list empty, so the next call returns only shares made
    // since this one.
    return std::exchange(g_records, {});
}

// One wait covers every service, as their replies share the thread.
bool WaitForSocialSharingReports(std::chrono::milliseconds timeout) { return TheThread().WaitIdle(timeout); }

} // namespace Ios
