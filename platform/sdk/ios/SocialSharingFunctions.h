#pragma once
// Stand-ins of the iOS native functions behind the per-network shares (Twitter, WhatsApp,
// Instagram, Messenger), answered by the desktop under --platform ios. A desktop has none of
// these apps, so each share is left the way the share sheet's stand-in leaves one: the text
// in "shared/Message.txt" and the picture in "shared/Image.png" in the data folder, and the
// text on the clipboard (Engine::Clipboard). The iOS side reports the outcome through the
// entry points a network's initialize call handed it, from a thread of its own: success
// once the share is written, failure when its picture cannot be read or a file cannot be
// written. Messenger has no entry points and never reports. Image paths are only opened
// for reading, as regular files of a bounded size. Share calls run on the main thread.
#include <chrono>
#include <string>
#include <vector>

namespace Ios {

using SocialSharingReply = void (*)();

void natInitializeTwitterSharing(SocialSharingReply onSuccess, SocialSharingReply onCancel,
                                 SocialSharingReply onFailure);
void natTwitterShareMessage(const std::string& message);
/// `pngBase64`: the picture as the standard Base64 text of a PNG file.
void natTwitterShareImage(const std::string& pngBase64, const std::string& message);
/// The message and the link of the GIF; the GIF is not fetched.
void natTwitterShareGif(const std::string& message, const std::string& gifUrl);

void natInitializeWhatsAppSharing(SocialSharingReply onSuccess, SocialSharingReply onCancel,
                                  SocialSharingReply onFailure);
void natWhatsAppShareMessage(const std::string& message);
void natWhatsAppShareImage(const std::string& imagePath);

void natInitializeInstagramSharing(SocialSharingReply onSuccess, SocialSharingReply onCancel,
                                   SocialSharingReply onFailure);
void natInstagramShareImage(const std::string& imagePath, const std::string& message);

void natMessengerShareMessage(const std::string& url);

/// One share call: "Twitter.ShareImage", its text arguments (a picture's Base64 as given),
/// and the files it left in the shared folder.
struct SocialShareRecord {
    std::string Function;
    std::vector<std::string> Arguments;
    std::vector<std::string> Files;
};
/// The calls since the last take, in order; clears the record.
std::vector<SocialShareRecord> TakeSocialSharesForTesting();
/// Blocks until every report has been delivered, or `timeout` passed (monotonic clock).
bool WaitForSocialSharingReports(std::chrono::milliseconds timeout);

} // namespace Ios
