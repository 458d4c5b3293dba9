#include "Plinth/Modules/Sharing/IosSharePlatform.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/Sharing/SharingIosHelper.h"

namespace Plinth::Modules::Sharing {

void IosSharePlatform::Share(SharingApp sharingApp, const std::string&, const ShareImage&,
                             std::function<void(bool)> onShareCallback) {
    if (sharingApp != SharingApp::whatsapp && sharingApp != SharingApp::facebook) {
        return; // an unknown target is never answered
    }
    Debug::LogWarning("Sharing: no iOS messenger share on this device; the share goes on to the next app");
    if (onShareCallback) {
        onShareCallback(false);
    }
}

void IosSharePlatform::ShowChooser(const std::string&, const std::string& message, const std::string&,
                                   const ShareImage& imageToShare, const std::vector<std::string>&) {
    Plinth::Sharing::Ios::SharingIosHelper::ShowChooser(message, imageToShare, nullptr);
}

} // namespace Plinth::Modules::Sharing
