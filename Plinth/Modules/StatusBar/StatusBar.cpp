/*
 * Joins one configuration flag and one device fact into a single wanted visibility and hands it to
 * StatusBarAndroid's applier. The text colour is left unset there, so Apply keeps it as it is.
 */
#include "Plinth/Modules/StatusBar/StatusBar.h"

#include "Plinth/AppDeclinations/AppDeclinationAndroid.h"
#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Modules/StatusBar/StatusBarAndroid.h"
#include "Plinth/Utilities/SafeArea/DeviceNotchUtility.h"

namespace Plinth::Modules::StatusBar {

void StatusBar::Initialize() {
    // At load no scene holds the configuration component yet, so the asset is read here.
    AppDeclinations::AppDeclinationAndroid android;
    AppDeclinations::AppDeclinationManager::LoadFromResource(AppDeclinations::AppDeclinationManager::AndroidResource,
                                                             android);
    Initialize(android.ShowStatusBar, Utilities::DeviceNotchUtility::DeviceNotchUtility::HasTopNotch());
}

// With showStatusBar true and hasTopNotch false the applier is asked for false; while the bar is
// still hidden that is no change, so Apply makes no Android call.
void StatusBar::Initialize(bool showStatusBar, bool hasTopNotch) {
    StatusBarAndroid::Applier().SetStatusBarVisibility(showStatusBar && hasTopNotch).Apply();
}

} // namespace Plinth::Modules::StatusBar
