#pragma once
// The executable's flags. Parsing never exits the process: it returns the options or one
// message saying what was wrong, so main() decides and tests can check every case.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace App {

enum class TargetPlatform { Android, Ios };

struct AppOptions {
    std::filesystem::path DataFolder;   ///< saves, prefs, logs and the stand-ins' records
    std::filesystem::path CacheFolder;  ///< the engine's temporary cache (downloaded files)
    int WindowWidth = 540;
    int WindowHeight = 960;
    bool Tablet = false;                ///< tablet layout and device class; phone otherwise
    TargetPlatform Platform = TargetPlatform::Android;
    bool DebugDevice = false;           ///< run as a development build (a debug device)
    std::string DeviceName;             ///< a device-table row; empty: the first that starts
    bool Headless = false;              ///< the null device: no window, no sound
    std::filesystem::path ScreenshotFile; ///< write a PNG after Frames frames, then quit
    int Frames = -1;                    ///< frames to run; -1: until the window closes
    std::string RemoteConfigSource;     ///< a JSON file or an http(s) URL of remote values
    std::string Country;                ///< two upper-case letters the device reports as its country; empty: the locale's
    int AndroidApiLevel = 32;           ///< the Android API level the device reports; 33 and up ask for the notification permission
    std::optional<double> AdsFillRate;  ///< share of ad loads that fill, 0..1; over ads_mediation.json's
    std::optional<int> AdsLatencyMs;    ///< real time from an ad load to its answer; over ads_mediation.json's
    bool ShowHelp = false;
};

struct ParseResult {
    std::optional<AppOptions> Options;
    std::string Error; ///< set when Options is empty
};

/// Parses argv[1..]; `defaultDataFolder` fills DataFolder when --data is absent, and then
/// `defaultCacheFolder` fills CacheFolder. With --data, or without a default cache folder,
/// the cache is "cache" inside the data folder, so a run on its own folder keeps to it.
ParseResult ParseAppOptions(const std::vector<std::string_view>& args,
                            const std::filesystem::path& defaultDataFolder,
                            const std::filesystem::path& defaultCacheFolder = {});

/// The bounds of --ads-fill and --ads-latency (those of ads_mediation.json).
inline constexpr double MaxAdsFillRate = 1.0;
inline constexpr int MaxAdsLatencyMs = 60000;

/// The text of --help.
std::string GetUsageText();

/// $XDG_DATA_HOME/BlockPuzzle, else ~/.local/share/BlockPuzzle, else ./BlockPuzzleData.
std::filesystem::path GetDefaultDataFolder();
/// $XDG_CACHE_HOME/BlockPuzzle, else ~/.cache/BlockPuzzle, else ./BlockPuzzleCache.
std::filesystem::path GetDefaultCacheFolder();

} // namespace App
