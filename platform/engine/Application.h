#pragma once
// The running application: platform, version, folders, device facts and settings, the
// quit request, and the focus, pause, quit and low-memory events. The engine context
// sets it up with Reset(ApplicationDef); the frame loop and the device report changes
// through the Notify* calls, which raise the events on the calling (main) thread.
// Getters and setters are thread-safe.
#include "platform/engine/Event.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

enum class RuntimePlatform : std::uint8_t {
    Android,
    IPhonePlayer,
    LinuxEditor,
    LinuxPlayer,
    WindowsEditor,
    WindowsPlayer,
    OSXEditor,
    OSXPlayer,
};

/// The device's language; values 0 to 42 in this order.
enum class SystemLanguage : std::uint8_t {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown,
};

/// The member name of a platform value ("Android", "IPhonePlayer", "LinuxPlayer").
std::string_view GetRuntimePlatformName(RuntimePlatform platform);

enum class DeviceClass : std::uint8_t { Phone, Tablet };

enum class ScreenOrientation : std::uint8_t {
    Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation,
};

enum class NetworkReachability : std::uint8_t {
    NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork,
};

/// How the application starts; read by Reset() and not kept.
struct ApplicationDef {
    std::filesystem::path DataFolder;         ///< persistent data; created when missing; empty: none
    std::filesystem::path TemporaryCachePath; ///< created when missing; empty: DataFolder/"cache"
    RuntimePlatform Platform = RuntimePlatform::Android;
    std::string Version = "1.0.0";
    bool IsDebugBuild = false;                ///< the development-build flag
    DeviceClass Device = DeviceClass::Phone;
    bool DetectLanguage = false;              ///< true: Language from the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
    SystemLanguage Language = SystemLanguage::English;
    int TargetFrameRate = 60;
    std::string Identifier = "com.zelk.blockpuzzle"; ///< the package name
    std::string ProductName = "Block Puzzle";
    std::string CompanyName = "Zelk";
    std::string DeviceModel = "Desktop";
    std::string DeviceName = "desktop";
    std::string OperatingSystem = "Linux";
    std::string DeviceUniqueIdentifier = "00000000000000000000000000000000";
    NetworkReachability InternetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

class Application {
public:
    /// Resets every setting and state to `def` (focused, not paused, no quit requested)
    /// and creates the data and cache folders. Points the log file at DataFolder/"log.txt".
    /// Subscribers of the events are kept. False (logged) when a folder cannot be created.
    static bool Reset(const ApplicationDef& def);

    static RuntimePlatform GetPlatform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsEditor();  ///< true only on an editor platform
    static bool IsPlaying(); ///< always true
    static bool IsDebugBuild();
    static void SetDebugBuild(bool isDebugBuild);
    static std::string GetVersion();
    static std::string GetIdentifier();
    static std::string GetProductName();
    static std::string GetCompanyName();
    static std::string GetPersistentDataPath(); ///< the data folder, empty when none
    static std::string GetTemporaryCachePath();

    static int GetTargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static DeviceClass GetDeviceClass();
    static void SetDeviceClass(DeviceClass deviceClass);
    static std::string GetDeviceModel();
    static std::string GetDeviceName();
    static std::string GetOperatingSystem();
    static std::string GetDeviceUniqueIdentifier();
    static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    static NetworkReachability GetInternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    /// The language of a locale text such as "de_DE.UTF-8" or "pt-BR"; Unknown when none matches.
    static SystemLanguage LanguageFromLocale(const std::string& locale);

    static ScreenOrientation GetOrientation();
    static void SetOrientation(ScreenOrientation orientation);
    static bool GetAutorotateToPortrait();
    static void SetAutorotateToPortrait(bool enabled);
    static bool GetAutorotateToPortraitUpsideDown();
    static void SetAutorotateToPortraitUpsideDown(bool enabled);
    static bool GetAutorotateToLandscapeLeft();
    static void SetAutorotateToLandscapeLeft(bool enabled);
    static bool GetAutorotateToLandscapeRight();
    static void SetAutorotateToLandscapeRight(bool enabled);

    /// Asks the frame loop to stop; it notices IsQuitRequested() and calls NotifyQuitting().
    static void Quit();
    static bool IsQuitRequested();
    static bool IsFocused();

    /// Reports a focus change; raises OnFocusChanged only when the focus really changed.
    static void NotifyFocus(bool hasFocus);
    /// Reports a pause change; raises OnPauseChanged only when it really changed.
    static void NotifyPause(bool paused);
    /// The application is about to quit: raises OnQuitting, then saves PlayerPrefs. Once
    /// per Reset; later calls do nothing.
    static void NotifyQuitting();
    static void NotifyLowMemory();

    static Event<bool> OnFocusChanged; ///< true: gained focus
    static Event<bool> OnPauseChanged; ///< true: paused
    static Event<> OnQuitting;
    static Event<> OnLowMemory;
};

} // namespace Engine
