/*
 * A direct share picks a network by app and wraps the caller's callback into three argument-free
 * answers, which queue it on the main thread with a fixed true or false. The chooser skips the
 * networks and goes to SharingIosHelper.
 */
#include "Plinth/Modules/Sharing/IosSharePlatform.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/NativeSharing/NativeSharing.h"
#include "Plinth/Modules/Sharing/SharingIosHelper.h"
#include "Plinth/ThreadManager.h"

#include <utility>

namespace Plinth::Modules::Sharing {
namespace {

// The answer for the share module, on the main thread whichever thread the iOS side used.
std::function<void()> Answer(const std::shared_ptr<std::function<void(bool)>>& callback, bool made) {
    // Both lambdas copy the shared_ptr, so the callback lives until the queued task has run, long
    // after Share may have returned.
    return [callback, made] {
        ThreadManager::RunOnMainThread([callback, made] {
            if (*callback) {
                (*callback)(made);
            }
        });
    };
}

} // namespace

void IosSharePlatform::Share(SharingApp sharingApp, const std::string& textToShare, const ShareImage&,
                             std::function<void(bool)> onShareCallback) {
    NativeSharing::Interfaces::IMessageSharing* network = nullptr;
    if (sharingApp == SharingApp::whatsapp) {
        network = NativeSharing::NativeSharing::WhatsApp();
    } else if (sharingApp == SharingApp::facebook) {
        network = NativeSharing::NativeSharing::Messenger();
    } else {
        return; // an unknown target is never answered
    }
    if (network == nullptr) {
        Debug::LogWarning("Sharing: no iOS native sharing for this app; the share goes on to the next app");
        if (onShareCallback) {
            // Runs inside this call, so ShareManager tries its next app while its own Share call
            // is still on the stack.
            onShareCallback(false);
        }
        return;
    }
    // Shared because three closures need the same callback and at most one of them is expected to
    // matter.
    auto callback = std::make_shared<std::function<void(bool)>>(std::move(onShareCallback));
    network->ShareMessage(textToShare, Answer(callback, true), Answer(callback, false), Answer(callback, false));
}

void IosSharePlatform::ShowChooser(const std::string&, const std::string& message, const std::string&,
                                   const ShareImage& imageToShare, const std::vector<std::string>&) {
    // The null callback means that the sheet's outcome is not passed on.
    Plinth::Sharing::Ios::SharingIosHelper::ShowChooser(message, imageToShare, nullptr);
}

} // namespace Plinth::Modules::Sharing
