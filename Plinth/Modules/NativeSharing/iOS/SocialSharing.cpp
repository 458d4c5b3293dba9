/*
 * Starts each share in two steps: Await stores the caller's actions, then the native function is
 * asked to present the share. The answer comes back through the entry points that the network's
 * Initialize registered, so Initialize has to run before a share whose outcome matters. Messenger
 * skips both the storing and the registering.
 */
#include "Plinth/Modules/NativeSharing/iOS/SocialSharing.h"

#include "platform/sdk/ios/SocialSharingFunctions.h"

#include <utility>

namespace Plinth::Modules::NativeSharing::iOS {

void TwitterSharing::Initialize() {
    // These names resolve in PostResults<TwitterSharing>, whose stored actions and events are
    // separate from the other networks', so a Twitter outcome cannot run a WhatsApp action.
    Ios::natInitializeTwitterSharing(&PostSuccessfulImpl, &PostCanceledImpl, &PostFailedImpl);
}

void TwitterSharing::ShareMessage(const std::string& message, std::function<void()> onSuccess,
                                  std::function<void()> onCancel, std::function<void()> onFailure) {
    // Were the native call made first, a quick answer would find the previous actions or none, and
    // these would then wait for an outcome already reported.
    Await(std::move(onSuccess), std::move(onCancel), std::move(onFailure));
    Ios::natTwitterShareMessage(message);
}

void TwitterSharing::ShareImage(const std::string& image, const std::string& message, std::function<void()> onSuccess,
                                std::function<void()> onCancel, std::function<void()> onFailure) {
    Await(std::move(onSuccess), std::move(onCancel), std::move(onFailure));
    Ios::natTwitterShareImage(image, message);
}

void TwitterSharing::ShareGif(const std::string& message, const std::string& giffUrl, std::function<void()> onSuccess,
                              std::function<void()> onCancel, std::function<void()> onFailure) {
    Await(std::move(onSuccess), std::move(onCancel), std::move(onFailure));
    Ios::natTwitterShareGif(message, giffUrl);
}

void WhatsAppSharing::Initialize() {
    Ios::natInitializeWhatsAppSharing(&PostSuccessfulImpl, &PostCanceledImpl, &PostFailedImpl);
}

void WhatsAppSharing::ShareImage(const std::string& image, std::function<void()> onSuccess,
                                 std::function<void()> onCancel, std::function<void()> onFailure) {
    // Empty actions are stored like others: Report skips an empty one but still raises the event,
    // which is how an image share without actions is observed.
    Await(std::move(onSuccess), std::move(onCancel), std::move(onFailure));
    Ios::natWhatsAppShareImage(image);
}

void WhatsAppSharing::ShareMessage(const std::string& message, std::function<void()> onSuccess,
                                   std::function<void()> onCancel, std::function<void()> onFailure) {
    Await(std::move(onSuccess), std::move(onCancel), std::move(onFailure));
    Ios::natWhatsAppShareMessage(message);
}

void InstagramSharing::Initialize() {
    Ios::natInitializeInstagramSharing(&PostSuccessfulImpl, &PostCanceledImpl, &PostFailedImpl);
}

void InstagramSharing::ShareImage(const std::string& image, const std::string& message,
                                  std::function<void()> onSuccess, std::function<void()> onCancel,
                                  std::function<void()> onFailure) {
    Await(std::move(onSuccess), std::move(onCancel), std::move(onFailure));
    Ios::natInstagramShareImage(image, message);
}

// This class has no PostResults base, so there is nothing to await and no event to raise.
void MessengerSharing::ShareMessage(const std::string& url) { Ios::natMessengerShareMessage(url); }

} // namespace Plinth::Modules::NativeSharing::iOS
