#include "debug/Pages/Native/NativeUtilsDebugMenu.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Modules/Native/NativeAndroid.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "Plinth/UiUtility.h"
#include "Plinth/Utilities/AlternateIosAppIcons/AlternateIosAppIconManager.h"
#include "debug/DebugColorHelper.h"
#include "platform/engine/Screen.h"

namespace Plinth::Debugging::NativePages {

using Modules::Native::Native;
using Modules::Native::NativeAndroid;
using Utilities::AlternateIosAppIcons::AlternateIosAppIconManager;

void NativeUtilsDebugMenu::BuildPage() {
    if (Native::IsRunOnAndroid()) {
        AddButton("Open Store", {"OpenStore", [] { NativeAndroid::OpenStore(); }});
    }
    AddButton("Contact Us", {"OpenContactUs", [] {
                                 if (!Native::OpenContactUs()) {
                                     Modules::NativePopups::NativePopups::Notify("Error", "No email composer", "Close",
                                                                                 {});
                                 }
                             }});
    AddLongText("Info", ScreenReport());
    if (Native::IsRunOnIos()) {
        AddAlternateIcons();
    }
}

std::string NativeUtilsDebugMenu::ScreenReport() {
    const auto width = static_cast<float>(Engine::Screen::GetWidth());
    const auto height = static_cast<float>(Engine::Screen::GetHeight());
    std::string& report = StringBuilder;
    report.clear();
    UiUtility::AppendValue(report, "Country Code", Native::CountryCode());
    report += "\n";
    UiUtility::AppendValue(report, "Screen Width in Pixels", width);
    UiUtility::AppendValue(report, "Screen Height in Pixels", height);
    UiUtility::AppendValue(report, "Converted Screen Width in Pixels", Native::ConvertDPToPixels(Native::ScreenWidthInDP()));
    UiUtility::AppendValue(report, "Converted Screen Height in Pixels",
                           Native::ConvertDPToPixels(Native::ScreenHeightInDP()));
    report += "\n";
    UiUtility::AppendValue(report, "Screen Width in DP", Native::ScreenWidthInDP());
    UiUtility::AppendValue(report, "Screen Height in DP", Native::ScreenHeightInDP());
    UiUtility::AppendValue(report, "Converted Screen Width in DP", Native::ConvertPixelsToDP(width));
    UiUtility::AppendValue(report, "Converted Screen Height in DP", Native::ConvertPixelsToDP(height));
    report += "\n";
    UiUtility::AppendValue(report, "Is Phone", Native::IsPhone());
    UiUtility::AppendValue(report, "Is Tablet", Native::IsTablet());
    return DebugColorHelper::Gray(report);
}

void NativeUtilsDebugMenu::AddAlternateIcons() {
    if (!AlternateIosAppIconManager::SupportsAlternateIcons()) {
        AddText("Alternative icons: ", DebugColorHelper::Gray("Not Supported"));
        return;
    }
    AddText("Alternate icons: ", DebugColorHelper::Green("Supported"));
    AddText("Current icon name: ", AlternateIosAppIconManager::AppIconName());
    AddText("Alternate icon name: ", AlternateIosAppIconManager::AlternateIconName());
    AddButton("Reset to default icon", {"ResetToDefaultIcon", [] { AlternateIosAppIconManager::ResetToDefaultIcon(); }});
    const auto* declinations = AppDeclinations::AppDeclinationManager::Instance();
    if (declinations == nullptr) {
        return;
    }
    for (const auto& icon : declinations->IOS.AlternativeAppIcons) {
        const std::string name = icon.Name;
        AddButton("Set icon: " + name,
                  {"SetAlternateIconName", [name] { AlternateIosAppIconManager::SetAlternateIconName(name); }});
    }
}

} // namespace Plinth::Debugging::NativePages
