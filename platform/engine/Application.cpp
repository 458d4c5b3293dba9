/*
 * Keeps the application's process-wide state (platform, identity, paths, device, language, focus,
 * pause and quit flags) in one struct behind one mutex, and raises the lifecycle events. Reset
 * fills the struct from a definition and prepares the folders and the log file, so it belongs
 * before code that relies on those values. Getters and setters go through Read and Write, which
 * hold the lock for a single field. The Notify functions change state under the lock and raise
 * their event after releasing it. Quitting also saves PlayerPrefs once the handlers have run.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

#include <cctype>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string_view>
#include <system_error>
#include <utility>

namespace Engine {

// Static and separate from the state struct, so Reset leaves the subscribed handlers in place.
Event<bool> Application::OnFocusChanged;
Event<bool> Application::OnPauseChanged;
Event<> Application::OnQuitting;
Event<> Application::OnLowMemory;

namespace {

// The initial values serve twice: they are what getters return before the first Reset, and what
// Reset restores for fields the definition does not set, such as orientation and the quit flags.
struct ApplicationState {
    RuntimePlatform Platform = RuntimePlatform::Android;
    std::string Version = "1.0.0";
    bool IsDebugBuild = false;
    std::string Identifier;
    std::string ProductName;
    std::string CompanyName;
    std::string DataPath;
    std::string CachePath;
    int TargetFrameRate = 60;
    DeviceClass Device = DeviceClass::Phone;
    std::string DeviceModel;
    std::string DeviceName;
    std::string OperatingSystem;
    std::string DeviceUniqueIdentifier;
    SystemLanguage Language = SystemLanguage::English;
    NetworkReachability Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    ScreenOrientation Orientation = ScreenOrientation::Portrait;
    bool AutorotatePortrait = true;
    bool AutorotatePortraitUpsideDown = true;
    bool AutorotateLandscapeLeft = true;
    bool AutorotateLandscapeRight = true;
    bool QuitRequested = false;
    bool QuitNotified = false;
    bool Focused = true;
    bool Paused = false;
};

// Guards g_state. It is not recursive, so no code holding it may call a getter or setter of
// Application or run an event handler.
std::mutex g_mutex;
ApplicationState g_state;

// Returns a copy made under the lock; a reference to a string field would be read after the lock
// is gone, while Write may be changing it. Two calls are two locks, so a pair of fields read this
// way may come from different moments.
template <class T>
T Read(T ApplicationState::*field) {
    std::lock_guard lock(g_mutex);
    return g_state.*field;
}

// The value arrives as its own copy and is moved in, which keeps the time under the lock short.
template <class T>
void Write(T ApplicationState::*field, T value) {
    std::lock_guard lock(g_mutex);
    g_state.*field = std::move(value);
}

// Missing parent folders are created too, and a folder that already exists is not an error.
// Failures to create come back through the error code and are logged with `what` naming the
// folder's role.
bool EnsureFolder(const std::filesystem::path& folder, const char* what) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        WriteLog(LogType::Error,
                 std::string("Cannot create the ") + what + " \"" + folder.string() + "\": " + error.message());
        return false;
    }
    return true;
}

// First non-empty locale setting, in the order the C library consults them for messages.
std::string LocaleFromEnvironment() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset: with LANGUAGE="" and
        // LANG="de_DE.UTF-8" the result is "de_DE.UTF-8".
        if (value != nullptr && *value != '\0') {
            std::string text(value);
            // "de:en" gives "de"; without a colon find returns npos and substr keeps the whole
            // text.
            return text.substr(0, text.find(':')); // LANGUAGE may list several
        }
    }
    return {};
}

} // namespace

// There is no default case, so compilers that check enum switches can point out a new platform
// without a name; "Unknown" is left for values outside the enum.
std::string_view GetRuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::LinuxEditor: return "LinuxEditor";
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::OSXEditor: return "OSXEditor";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    }
    return "Unknown";
}

// Works out paths, folders and language before taking the lock, so file access and logging do not
// happen under it, then replaces the state in one locked block. A false result means a folder
// could not be created; the new state is applied even then.
bool Application::Reset(const ApplicationDef& def) {
    std::error_code error;
    // A relative folder is fixed against the current directory now, so a later change of directory
    // does not move it. An empty one stays empty and means no data folder.
    const std::filesystem::path dataFolder =
        def.DataFolder.empty() ? std::filesystem::path() : std::filesystem::absolute(def.DataFolder, error);
    std::filesystem::path cacheFolder = def.TemporaryCachePath;
    // With the data folder "/data/app" and no cache setting, the cache becomes "/data/app/cache".
    // With neither set, the cache path stays empty and no folder is made.
    if (cacheFolder.empty() && !dataFolder.empty()) {
        cacheFolder = dataFolder / "cache";
    }
    if (!cacheFolder.empty()) {
        cacheFolder = std::filesystem::absolute(cacheFolder, error);
    }

    bool ok = true;
    if (!dataFolder.empty()) {
        ok = EnsureFolder(dataFolder, "data folder") && ok;
    }
    if (!cacheFolder.empty()) {
        // The call stands left of &&, so the cache folder is attempted even when the data folder
        // failed, and an earlier failure still keeps `ok` false.
        ok = EnsureFolder(cacheFolder, "temporary cache folder") && ok;
    }

    SystemLanguage language = def.Language;
    // Detection replaces def.Language entirely. "C.UTF-8" ends as English through the prefix test,
    // while "de_DE.UTF-8" goes to LanguageFromLocale and gives German; an unlisted language gives
    // Unknown, not def.Language.
    if (def.DetectLanguage) {
        const std::string locale = LocaleFromEnvironment();
        // The C locale means nobody chose a language; the texts of the C locale are English.
        language = (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C."))
                       ? SystemLanguage::English
                       : LanguageFromLocale(locale);
    }

    {
        std::lock_guard lock(g_mutex);
        // Starts from a fresh struct so nothing survives from an earlier run. A QuitNotified left
        // true, for example, would make the next NotifyQuitting return without raising its event
        // or saving.
        g_state = ApplicationState{};
        g_state.Platform = def.Platform;
        g_state.Version = def.Version;
        g_state.IsDebugBuild = def.IsDebugBuild;
        g_state.Identifier = def.Identifier;
        g_state.ProductName = def.ProductName;
        g_state.CompanyName = def.CompanyName;
        g_state.DataPath = dataFolder.string();
        g_state.CachePath = cacheFolder.string();
        g_state.TargetFrameRate = def.TargetFrameRate;
        g_state.Device = def.Device;
        g_state.DeviceModel = def.DeviceModel;
        g_state.DeviceName = def.DeviceName;
        g_state.OperatingSystem = def.OperatingSystem;
        g_state.DeviceUniqueIdentifier = def.DeviceUniqueIdentifier;
        g_state.Language = language;
        g_state.Reachability = def.InternetReachability;
    }
    // Comes after the folders are made, because the log lies in the data folder. If either folder
    // failed, the cache folder included, an empty name is passed instead of the log's path.
    SetLogFile(dataFolder.empty() || !ok ? std::string() : (dataFolder / "log.txt").string());
    return ok;
}

RuntimePlatform Application::GetPlatform() { return Read(&ApplicationState::Platform); }
// Like the other setters here, it only stores the value for later getters and raises no event.
void Application::SetPlatform(RuntimePlatform platform) { Write(&ApplicationState::Platform, platform); }

bool Application::IsEditor() {
    switch (GetPlatform()) {
    case RuntimePlatform::LinuxEditor:
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::OSXEditor:
        return true;
    default:
        return false;
    }
}

// A constant that does not follow the pause, focus or quit state.
bool Application::IsPlaying() { return true; }
bool Application::IsDebugBuild() { return Read(&ApplicationState::IsDebugBuild); }
void Application::SetDebugBuild(bool isDebugBuild) { Write(&ApplicationState::IsDebugBuild, isDebugBuild); }
std::string Application::GetVersion() { return Read(&ApplicationState::Version); }
std::string Application::GetIdentifier() { return Read(&ApplicationState::Identifier); }
std::string Application::GetProductName() { return Read(&ApplicationState::ProductName); }
std::string Application::GetCompanyName() { return Read(&ApplicationState::CompanyName); }
std::string Application::GetPersistentDataPath() { return Read(&ApplicationState::DataPath); }
std::string Application::GetTemporaryCachePath() { return Read(&ApplicationState::CachePath); }

int Application::GetTargetFrameRate() { return Read(&ApplicationState::TargetFrameRate); }
// The number is kept as given, without a range check, and nothing in this code paces frames by it.
void Application::SetTargetFrameRate(int framesPerSecond) { Write(&ApplicationState::TargetFrameRate, framesPerSecond); }

DeviceClass Application::GetDeviceClass() { return Read(&ApplicationState::Device); }
void Application::SetDeviceClass(DeviceClass deviceClass) { Write(&ApplicationState::Device, deviceClass); }
std::string Application::GetDeviceModel() { return Read(&ApplicationState::DeviceModel); }
std::string Application::GetDeviceName() { return Read(&ApplicationState::DeviceName); }
std::string Application::GetOperatingSystem() { return Read(&ApplicationState::OperatingSystem); }
std::string Application::GetDeviceUniqueIdentifier() { return Read(&ApplicationState::DeviceUniqueIdentifier); }
SystemLanguage Application::GetSystemLanguage() { return Read(&ApplicationState::Language); }
void Application::SetSystemLanguage(SystemLanguage language) { Write(&ApplicationState::Language, language); }
NetworkReachability Application::GetInternetReachability() { return Read(&ApplicationState::Reachability); }
void Application::SetInternetReachability(NetworkReachability reachability) {
    Write(&ApplicationState::Reachability, reachability);
}

// Reads letters up to the first other character as the language, then letters and digits after '_'
// or '-' as the region. "pt_BR.UTF-8" gives "pt" and "BR" and stops at the '.'; "zh-Hant-TW" gives
// "zh" and "HANT", as the second '-' ends the region. Case is evened out on the way, so "ZH_tw"
// works too.
SystemLanguage Application::LanguageFromLocale(const std::string& locale) {
    // "ll", "ll_RR", "ll-RR", "ll_RR.charset@modifier", "zh-Hant"...
    std::string language;
    std::size_t i = 0;
    // The cast to unsigned char is required: the ctype functions have undefined behaviour for
    // negative values, which a plain char may hold for non-ASCII bytes.
    while (i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i]))) {
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i])));
        ++i;
    }
    std::string region;
    if (i < locale.size() && (locale[i] == '_' || locale[i] == '-')) {
        ++i;
        while (i < locale.size() && std::isalnum(static_cast<unsigned char>(locale[i]))) {
            region += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i])));
            ++i;
        }
    }
    // The one language whose region counts. "zh_HK" is Traditional, "zh_SG" is Simplified, and a
    // bare "zh" or an unlisted region gives the general Chinese value.
    if (language == "zh") {
        if (region == "CN" || region == "SG" || region == "HANS") {
            return SystemLanguage::ChineseSimplified;
        }
        if (region == "TW" || region == "HK" || region == "MO" || region == "HANT") {
            return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::Chinese;
    }
    // Several codes may share a value: Hebrew and Indonesian are listed under both their older
    // codes (iw, in) and current ones (he, id), and sh, sr, hr and bs meet in SerboCroatian.
    static constexpr std::pair<std::string_view, SystemLanguage> Codes[] = {
        {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
        {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
        {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
        {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
        {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
        {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
        {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese},
    };
    for (const auto& [code, value] : Codes) {
        // Compares the whole code, so "fil" does not pass for "fi" and ends as Unknown, as does an
        // empty locale.
        if (language == code) {
            return value;
        }
    }
    return SystemLanguage::Unknown;
}

ScreenOrientation Application::GetOrientation() { return Read(&ApplicationState::Orientation); }
// Independent of the four autorotation flags: setting an orientation does not change them, nor do
// they limit what is accepted here.
void Application::SetOrientation(ScreenOrientation orientation) { Write(&ApplicationState::Orientation, orientation); }
bool Application::GetAutorotateToPortrait() { return Read(&ApplicationState::AutorotatePortrait); }
void Application::SetAutorotateToPortrait(bool enabled) { Write(&ApplicationState::AutorotatePortrait, enabled); }
bool Application::GetAutorotateToPortraitUpsideDown() { return Read(&ApplicationState::AutorotatePortraitUpsideDown); }
void Application::SetAutorotateToPortraitUpsideDown(bool enabled) {
    Write(&ApplicationState::AutorotatePortraitUpsideDown, enabled);
}
bool Application::GetAutorotateToLandscapeLeft() { return Read(&ApplicationState::AutorotateLandscapeLeft); }
void Application::SetAutorotateToLandscapeLeft(bool enabled) { Write(&ApplicationState::AutorotateLandscapeLeft, enabled); }
bool Application::GetAutorotateToLandscapeRight() { return Read(&ApplicationState::AutorotateLandscapeRight); }
void Application::SetAutorotateToLandscapeRight(bool enabled) {
    Write(&ApplicationState::AutorotateLandscapeRight, enabled);
}

// Only records the wish to quit. OnQuitting and the save wait for NotifyQuitting, so whoever runs
// the main loop has to look at IsQuitRequested.
void Application::Quit() { Write(&ApplicationState::QuitRequested, true); }
bool Application::IsQuitRequested() { return Read(&ApplicationState::QuitRequested); }
bool Application::IsFocused() { return Read(&ApplicationState::Focused); }

// Raises the event on a change only. Focus starts as true, so a first call with true is silent and
// a first call with false is reported.
void Application::NotifyFocus(bool hasFocus) {
    {
        // The inner block ends the lock before Raise; a handler that calls IsFocused would
        // otherwise wait on a mutex its own thread holds.
        std::lock_guard lock(g_mutex);
        if (g_state.Focused == hasFocus) {
            return;
        }
        g_state.Focused = hasFocus;
    }
    OnFocusChanged.Raise(hasFocus);
}

// Follows the same pattern as NotifyFocus, but starts from false: the calls true, true, false
// raise two events, one with true and one with false.
void Application::NotifyPause(bool paused) {
    {
        std::lock_guard lock(g_mutex);
        if (g_state.Paused == paused) {
            return;
        }
        g_state.Paused = paused;
    }
    OnPauseChanged.Raise(paused);
}

// Takes effect once per Reset; later calls return before the event and the save.
void Application::NotifyQuitting() {
    {
        std::lock_guard lock(g_mutex);
        if (g_state.QuitNotified) {
            return;
        }
        // Both flags are set before the handlers run, so a handler that calls NotifyQuitting again
        // returns at once, and IsQuitRequested is already true for it even if Quit was not called.
        g_state.QuitNotified = true;
        g_state.QuitRequested = true;
    }
    // Handlers write their last values first; the save below makes them persistent, and
    // runs even when a handler throws, so a faulty handler cannot lose the player's data.
    try {
        OnQuitting.Raise();
    } catch (const std::exception& exception) {
        WriteLog(LogType::Exception, std::string("A quitting handler failed: ") + exception.what());
    } catch (...) {
        WriteLog(LogType::Exception, "A quitting handler failed with an unknown exception");
    }
    PlayerPrefs::Save();
}

// Keeps no state, so repeated warnings are each passed on.
void Application::NotifyLowMemory() { OnLowMemory.Raise(); }

} // namespace Engine
