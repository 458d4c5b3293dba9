#include "debug/Pages/Native/SharingDebugMenu.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystem.h"
#include "Plinth/Modules/Sharing/ShareManager.h"

namespace Plinth::Debugging::NativePages {

using Modules::Sharing::ISharePlatform;
using Modules::Sharing::ShareManager;
using Modules::Sharing::SharingApp;

namespace {

// The platform exists once the manager was initialized; before that the direct shares have
// nothing to go through.
ISharePlatform* SharePlatform() {
    ISharePlatform* platform = ShareManager::Instance().GetSharePlatform();
    if (platform == nullptr) {
        Debug::LogWarning("SharingDebugMenu: the share manager is not initialized; press \"Init\" first");
    }
    return platform;
}

void ShareTo(SharingApp app) {
    if (ISharePlatform* platform = SharePlatform()) {
        platform->Share(app, SharingDebugMenu::TestText, nullptr, {});
    }
}

} // namespace

void SharingDebugMenu::BuildPage() {
    AddButton("Init", {"Initialize", [] {
                           ShareManager::Instance().Initialize(Modules::RemoteConfig::RemoteConfigSystem::Instance());
                       }});
    AddButton("Share", {"Share", [] { ShareManager::Instance().Share(nullptr); }});
    AddButton("Share WhatsApp", {"ShareWhatsApp", [] { ShareTo(SharingApp::whatsapp); }});
    AddButton("Share Facebook", {"ShareFacebook", [] { ShareTo(SharingApp::facebook); }});
    AddButton("Share chooser", {"ShowChooser", [] {
                                    if (ISharePlatform* platform = SharePlatform()) {
                                        platform->ShowChooser(TestTitle, TestText, "", nullptr, {});
                                    }
                                }});
}

} // namespace Plinth::Debugging::NativePages
