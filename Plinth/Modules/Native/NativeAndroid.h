#pragma once
// The Android side of the native facade: static calls of the Java class
// com.plinth.NativeUtility. The desktop build has no Java runtime; its stand-in of that
// class (platform/sdk/android) answers the same calls. Main thread.
#include <string>

namespace Plinth::Modules::Native {

class NativeAndroid {
public:
    static constexpr const char* JavaClassName = "com.plinth.NativeUtility";

    static std::string GetCountryCode();
    /// `title` may be empty (no title).
    static void OpenUrl(const std::string& url, const std::string& title);
    static void OpenStore();
    /// The Android API level.
    static int GetDeviceOsVersion();
    static float GetScreenWidthInDP();
    static float GetScreenHeightInDP();

    /// Readers of an earlier native Android app's shared preferences (`prefs` names the file).
    static void RemovePreferenceData(const std::string& prefs, const std::string& key);
    static bool HasPreferenceSavedDataForKey(const std::string& prefs, const std::string& key);
    static int GetPreferenceInt(const std::string& prefs, const std::string& key);
    static bool GetPreferenceBool(const std::string& prefs, const std::string& key);
    static std::string GetPreferenceString(const std::string& prefs, const std::string& key);

    static int GetWindowFlags();

    /// The device's model and system text as the Java side reports them.
    static std::string GetDeviceModel();
    static std::string GetOperatingSystem();

    /// A tablet when the screen's smaller side is more than 600 dp (exactly 600 is a
    /// phone), so the answer does not turn with the screen.
    static bool IsTablet();
    static bool IsPhone() { return !IsTablet(); }
    /// The tablet rule on given sides in dp.
    static bool IsTabletSize(float widthInDp, float heightInDp);
};

} // namespace Plinth::Modules::Native
