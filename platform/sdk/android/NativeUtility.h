#pragma once
// Stand-in of the Java class com.plinth.NativeUtility: the device facts and actions the
// native facade asks Android for, answered by the desktop. The screen comes from the
// engine's Screen (whose density keeps the phone or tablet class the Application
// reports), the country from the system locale's region or the --country setting
// (Engine::SystemLocale), the model and system text from uname. Links open through the
// engine's ExternalUrl (SDL_OpenURL, never a shell): http, https and mailto only; a market
// link cannot open on a desktop and is answered false. No earlier native Android app ever
// ran here, so the shared-preference readers find nothing.
// Main thread, like the engine services behind it.
#include <string>

namespace Android {

class NativeUtility {
public:

    /// Upper-case two-letter code; empty when neither the setting nor the locale names a region.
    static std::string GetCountryCode();
    /// Opens `url`; `title` (may be empty) names a browser window on a phone and is not used
    /// here. True when the desktop opened it; refusals and failures are logged.
    static bool OpenUrl(const std::string& url, const std::string& title);
    /// This app's store page; a desktop has no store, so false (logged).
    static bool OpenStore();
    /// The API level of the device this desktop stands for (NotificationPermission's
    /// setting, --android-api; 32 unless set).
    static int GetDeviceOsVersion();
    static float GetScreenWidthInDP();
    static float GetScreenHeightInDP();

    static void RemovePreferenceData(const std::string& prefs, const std::string& key);
    static bool HasPreferenceSavedDataForKey(const std::string& prefs, const std::string& key);
    static int GetPreferenceInt(const std::string& prefs, const std::string& key);
    static bool GetPreferenceBool(const std::string& prefs, const std::string& key);
    static std::string GetPreferenceString(const std::string& prefs, const std::string& key);

    /// The window's layout flags, as the activity window stand-in holds them.
    static int GetWindowFlags();

    /// What Android's build record tells of the device: here the machine ("Desktop (x86_64)")
    /// and its system ("Linux 6.1.0-18-amd64"), from uname.
    static std::string GetDeviceModel();
    static std::string GetOperatingSystem();
};

} // namespace Android
