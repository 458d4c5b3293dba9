/*
 * Lists apps with their installed state, as a table made of text rows under a bold heading. The
 * states are looked up while the page is built and stored as plain text, so the rows are not
 * polled.
 */
#include "debug/Pages/Native/DeviceAppsDebugMenuPage.h"

#include "Plinth/Modules/CrossPromo/Const.h"
#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/PlinthConfig.h"
#include "Plinth/UiUtility.h"

namespace Plinth::Debugging::NativePages {

using Modules::DeviceApps::DeviceApps;

namespace {

std::string InstalledText(const std::string& appId) { return DeviceApps::IsInstalled(appId) ? "True" : "False"; }

} // namespace

void DeviceAppsDebugMenuPage::BuildPage() {
    AddText(UiUtility::Bold("App name"), UiUtility::Bold("Is installed"));
    // Added before the configuration is looked up, so this row is there even without a
    // configuration or a database.
    AddText("Plinth app", InstalledText(Modules::CrossPromo::Const::TestAppId()));
    const PlinthConfig* config = PlinthConfig::Instance();
    if (config == nullptr) {
        return;
    }
    // Any platform other than Android takes the iOS database.
    const auto& database =
        Modules::Native::Native::IsAndroid() ? config->CrossPromo.AndroidDatabase : config->CrossPromo.IosDatabase;
    if (!database) {
        return;
    }
    for (const auto& entry : database->GetEntries()) {
        AddText(entry.AppName, InstalledText(entry.Id));
    }
}

} // namespace Plinth::Debugging::NativePages
