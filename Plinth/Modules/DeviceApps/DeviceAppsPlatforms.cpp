/*
 * Carries out the app queries for Android, iOS and the editor: Android asks the package manager,
 * iOS the native functions, and the editor searches a list in memory and logs instead of acting.
 * The versions treat an empty id differently, so look at the platform's own method before passing
 * one.
 */
#include "Plinth/Modules/DeviceApps/DeviceAppsPlatforms.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/CrossPromo/Const.h"
#include "platform/sdk/android/PackageManager.h"

#include <algorithm>

namespace Plinth::Modules::DeviceApps {
namespace {

// The iOS native functions: on this build they answer false and do nothing, as the
// plug-in's functions do in a build for another platform.
bool IosIsAppInstalled(const std::string&) { return false; }
void IosLaunchApp(const std::string&) {}
void IosLaunchStoreForApp(const std::string&) {}

} // namespace

bool AndroidApps::IsInstalled(const std::string& appId) { return Android::PackageManager::IsPackageInstalled(appId); }

void AndroidApps::OpenInNativeStore(const std::string& appId) {
    if (!appId.empty()) {
        Android::PackageManager::LaunchStoreForApp(appId);
    }
}

bool AndroidApps::Run(const std::string& appId) { return !appId.empty() && Android::PackageManager::LaunchApp(appId); }

bool AndroidApps::IsFacebookMessengerInstalled() { return IsInstalled(MessengerPackage); }

bool AndroidApps::IsWhatsappInstalled() { return IsInstalled(WhatsAppPackage); }

bool IosApps::IsInstalled(const std::string& appId) { return !appId.empty() && IosIsAppInstalled(appId); }

void IosApps::OpenInNativeStore(const std::string& appId) { IosLaunchStoreForApp(appId); }

// IosLaunchApp reports nothing back, so the result rests on the installed check before it: true
// means the launch was requested. As IosIsAppInstalled answers false on this build, Run returns
// false here for every id.
bool IosApps::Run(const std::string& appId) {
    if (appId.empty() || !IosIsAppInstalled(appId)) {
        return false;
    }
    IosLaunchApp(appId);
    return true;
}

// The scheme is a non-empty constant, so the native check is called directly, without the empty
// test in IsInstalled.
bool IosApps::IsFacebookMessengerInstalled() { return IosIsAppInstalled(MessengerScheme); }

bool IosApps::IsWhatsappInstalled() { return IosIsAppInstalled(WhatsAppScheme); }

// The test app is the only entry and no method of the class changes the list, so IsInstalled is
// true for that id alone.
EditorDeviceApps::EditorDeviceApps() : installedApps{CrossPromo::Const::TestAppId()} {}

bool EditorDeviceApps::IsInstalled(const std::string& appId) {
    return std::find(installedApps.begin(), installedApps.end(), appId) != installedApps.end();
}

void EditorDeviceApps::OpenInNativeStore(const std::string& appId) {
    Debug::Log("*Pretends opening " + appId + " in the store.");
}

bool EditorDeviceApps::Run(const std::string& appId) {
    if (IsInstalled(appId)) {
        Debug::Log("*Pretends that " + appId + " is now running.");
        return true;
    }
    Debug::Log(appId + " is not installed");
    return false;
}

} // namespace Plinth::Modules::DeviceApps
