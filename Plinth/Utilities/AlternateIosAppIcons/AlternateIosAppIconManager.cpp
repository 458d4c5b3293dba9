/*
 * Puts an iOS check in front of the native icon functions, so off iOS they are never called and
 * callers get false, an empty string or no action. Setting a named icon makes the native call
 * first, then looks the name up in the configured icons to show its picture on the window. An
 * empty name, like a reset, goes to the native call alone.
 */
#include "Plinth/Utilities/AlternateIosAppIcons/AlternateIosAppIconManager.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/Native/Native.h"
#include "platform/engine/DesktopServices.h"
#include "platform/engine/Sprite.h"
#include "platform/sdk/ios/AlternateIconFunctions.h"

namespace Plinth::Utilities::AlternateIosAppIcons {
namespace {

bool OnIos() { return Modules::Native::Native::IsRunOnIos(); }

// The configured picture of `iconName` on the window, when there is one.
void ShowOnWindow(const std::string& iconName) {
    const auto* manager = AppDeclinations::AppDeclinationManager::Instance();
    if (manager == nullptr) {
        return;
    }
    for (const AppDeclinations::AlternateIosAppIcon& icon : manager->IOS.AlternativeAppIcons) {
        // Names must match exactly, case included. The first match ends the search, even when its
        // picture turns out not to be usable.
        if (icon.Name != iconName) {
            continue;
        }
        std::string error;
        // Must come before the texture is dereferenced below; on failure the reason left in error
        // goes into the warning.
        if (!icon.IsValid(error)) {
            Debug::LogWarningFormat("[AlternateIcons] \"{0}\" not shown on the window: {1}", iconName, error);
            return;
        }
        Engine::WindowIcon::Set(*icon.Image.GetTexture());
        return;
    }
    Debug::LogWarningFormat("[AlternateIcons] \"{0}\" is not a configured icon", iconName);
}

} // namespace

bool AlternateIosAppIconManager::SupportsAlternateIcons() { return OnIos() && Ios::natSupportsAlternateIcons(); }

std::string AlternateIosAppIconManager::AlternateIconName() { return OnIos() ? Ios::natAlternateIconName() : ""; }

std::string AlternateIosAppIconManager::AppIconName() { return OnIos() ? Ios::natGetAppIconName() : ""; }

void AlternateIosAppIconManager::SetAlternateIconName(const std::string& iconName) {
    if (!OnIos()) {
        return;
    }
    Ios::natSetAlternateIconName(iconName);
    if (!iconName.empty()) {
        ShowOnWindow(iconName);
    }
}

void AlternateIosAppIconManager::ResetToDefaultIcon() {
    if (OnIos()) {
        Ios::natSetAlternateIconName("");
    }
}

} // namespace Plinth::Utilities::AlternateIosAppIcons
