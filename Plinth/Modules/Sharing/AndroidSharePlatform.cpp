/*
 * Each call fills a NativeShare of its own and launches it last, once the texts, target and
 * callback are in place. Only a direct share sets a callback; the chooser reports nothing back.
 */
#include "Plinth/Modules/Sharing/AndroidSharePlatform.h"

#include "Plinth/ThreadManager.h"
#include "platform/sdk/android/NativeShare.h"

#include <utility>

namespace Plinth::Modules::Sharing {

void AndroidSharePlatform::Share(SharingApp sharingApp, const std::string& textToShare, const ShareImage& imageToShare,
                                 std::function<void(bool)> onShareCallback) {
    Android::NativeShare share;
    share.SetText(textToShare);
    if (sharingApp == SharingApp::whatsapp) {
        share.AddImage(ImageFileName, imageToShare).SetTarget(WhatsAppPackage);
    } else if (sharingApp == SharingApp::facebook) {
        share.SetTarget(MessengerPackage);
    }
    // The callback is moved into the closure because the answer can arrive after this method has
    // returned. An empty one queues nothing.
    share.SetCallback([callback = std::move(onShareCallback)](Android::ShareResult result, const std::string&) {
        if (!callback) {
            return;
        }
        // Every result except Shared becomes false, which sends ShareManager on to its next app.
        const bool shared = result == Android::ShareResult::Shared;
        ThreadManager::RunOnMainThread([callback, shared] { callback(shared); });
    });
    share.Share();
}

void AndroidSharePlatform::ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                                       const ShareImage& imageToShare, const std::vector<std::string>&) {
    Android::NativeShare share;
    share.SetTitle(title).SetSubject(subject).SetText(message).AddImage(ImageFileName, imageToShare);
    share.Share();
}

} // namespace Plinth::Modules::Sharing
