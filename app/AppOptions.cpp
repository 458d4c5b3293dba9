/*
 * Turns command-line arguments into AppOptions or an error message, and supplies the usage text
 * and default folders. ParseAppOptions first walks the arguments, checking single values as it
 * meets them, then settles defaults and conflicts that depend on several options, so the order on
 * the command line does not affect those. The number parsers accept a text only when all of it is
 * a number. The first error ends parsing, and the partly filled options are dropped.
 */
#include "app/AppOptions.h"

#include "platform/engine/SystemLocale.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace App {
namespace {

// from_chars takes no leading blank or "+", and reports empty text and overflow as errors. The end
// test refuses leftovers such as "12a". `out` changes only on success.
bool ParseInt(std::string_view text, int& out) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    out = value;
    return true;
}

bool ParseDouble(std::string_view text, double& out) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which would upset the range checks of callers, so
    // only finite values pass.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

bool ParseSize(std::string_view text, int& width, int& height) {
    // Splits at the first lower-case x: "540x960" gives 540 and 960, while "540x960x2" fails
    // because "960x2" is not a number. Width and height are written together, after both pass.
    const auto x = text.find('x');
    if (x == std::string_view::npos) {
        return false;
    }
    int w = 0;
    int h = 0;
    if (!ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h)) {
        return false;
    }
    if (w < 160 || h < 160 || w > 8192 || h > 8192) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

// A failed result has no options and a message; a successful one has options and an empty message.
ParseResult Fail(std::string message) { return {std::nullopt, std::move(message)}; }

} // namespace

// The arguments must not include the program name, since the element at index 0 is already read as
// an option. When an option is repeated, the last one wins; --phone and --tablet override each
// other in the same way.
ParseResult ParseAppOptions(const std::vector<std::string_view>& args,
                            const std::filesystem::path& defaultDataFolder,
                            const std::filesystem::path& defaultCacheFolder) {
    AppOptions options;
    options.DataFolder = defaultDataFolder;
    bool windowGiven = false;
    bool dataGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Fetches the value after the current option and moves `i` onto it, so the loop does not
        // read it again as an option. It is taken as it stands, even when it begins with dashes.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= args.size()) {
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string_view v;
        if (arg == "-h" || arg == "--help") {
            // Parsing goes on after this, so a later bad option still gives an error instead of
            // the help.
            options.ShowHelp = true;
        } else if (arg == "--data") {
            if (!value(v) || v.empty()) {
                return Fail("--data needs a folder, e.g. --data /tmp/blockpuzzle");
            }
            options.DataFolder = std::filesystem::path(v);
            // Remembered because a chosen data folder also moves the cache folder, settled after
            // the loop.
            dataGiven = true;
        } else if (arg == "--window") {
            if (!value(v) || !ParseSize(v, options.WindowWidth, options.WindowHeight)) {
                return Fail("--window needs WIDTHxHEIGHT between 160 and 8192, e.g. --window 540x960");
            }
            // Keeps the tablet default below from replacing a size the user asked for, wherever
            // --tablet stands.
            windowGiven = true;
        } else if (arg == "--phone") {
            options.Tablet = false;
        } else if (arg == "--tablet") {
            options.Tablet = true;
        } else if (arg == "--platform") {
            if (!value(v)) {
                return Fail("--platform needs android or ios");
            }
            if (v == "android") {
                options.Platform = TargetPlatform::Android;
            } else if (v == "ios") {
                options.Platform = TargetPlatform::Ios;
            } else {
                return Fail("--platform takes android or ios, not '" + std::string(v) + "'");
            }
        } else if (arg == "--debug-device") {
            options.DebugDevice = true;
        } else if (arg == "--device") {
            if (!value(v) || v.empty()) {
                return Fail("--device needs a device name (see --help)");
            }
            options.DeviceName = std::string(v);
        } else if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) {
                return Fail("--screenshot needs a PNG file name, e.g. --screenshot shot.png");
            }
            options.ScreenshotFile = std::filesystem::path(v);
        } else if (arg == "--frames") {
            // Parsing straight into options is harmless here, as Fail discards them. Requiring 1
            // or more leaves negative values free to mean "not given" in the checks after the
            // loop.
            if (!value(v) || !ParseInt(v, options.Frames) || options.Frames < 1) {
                return Fail("--frames needs a whole number of frames, 1 or more");
            }
        } else if (arg == "--remote-config") {
            if (!value(v) || v.empty()) {
                return Fail("--remote-config needs a JSON file or an http(s) URL");
            }
            options.RemoteConfigSource = std::string(v);
        } else if (arg == "--country") {
            std::optional<std::string> country;
            // The assignment inside the condition keeps the normalized region, which is stored
            // instead of the text as typed.
            if (!value(v) || !(country = Engine::SystemLocale::NormalizeRegion(v))) {
                return Fail("--country needs a two-letter country code, e.g. --country US");
            }
            options.Country = *country;
        } else if (arg == "--android-api") {
            if (!value(v) || !ParseInt(v, options.AndroidApiLevel) || options.AndroidApiLevel < 21 ||
                options.AndroidApiLevel > 99) {
                return Fail("--android-api needs an Android API level between 21 and 99, e.g. --android-api 33");
            }
        } else if (arg == "--ads-fill") {
            // A local takes the value first, so AdsFillRate keeps its initial state unless the
            // option is given and in range. The limit in the message is plain text and has to
            // follow MaxAdsFillRate by hand.
            double rate = 0.0;
            if (!value(v) || !ParseDouble(v, rate) || rate < 0.0 || rate > MaxAdsFillRate) {
                return Fail("--ads-fill needs the share of ad loads that fill, from 0 to 1, e.g. --ads-fill 0.5");
            }
            options.AdsFillRate = rate;
        } else if (arg == "--ads-latency") {
            int latency = 0;
            if (!value(v) || !ParseInt(v, latency) || latency < 0 || latency > MaxAdsLatencyMs) {
                return Fail("--ads-latency needs milliseconds from 0 to " + std::to_string(MaxAdsLatencyMs) +
                            ", e.g. --ads-latency 800");
            }
            options.AdsLatencyMs = latency;
        } else {
            return Fail("unknown option '" + std::string(arg) + "' (see --help)");
        }
    }
    // With --data /tmp/bp the cache is /tmp/bp/cache, so that run stays in one folder. An empty
    // default cache folder leads to the same layout under the default data folder.
    options.CacheFolder =
        dataGiven || defaultCacheFolder.empty() ? options.DataFolder / "cache" : defaultCacheFolder;
    // --headless with --device null is accepted as saying the same thing twice; another device
    // name contradicts it. This must come before the name is overwritten below, or the conflict
    // would go unnoticed.
    if (options.Headless && !options.DeviceName.empty() && options.DeviceName != "null") {
        return Fail("--headless runs the null device; leave out --device " + options.DeviceName);
    }
    if (options.Headless) {
        options.DeviceName = "null";
    }
    if (options.Tablet && !windowGiven) {
        options.WindowWidth = 768;
        options.WindowHeight = 1024;
    }
    // Runs after --headless has become the "null" device, so one test covers both ways of asking
    // for it.
    if (!options.ScreenshotFile.empty() && options.DeviceName == "null") {
        return Fail("--screenshot needs a drawing device; leave out --headless");
    }
    if (!options.ScreenshotFile.empty() && options.Frames < 0) {
        options.Frames = 60;
    }
    // Without a window nobody could close the run, so it gets a frame count. With a window and no
    // screenshot, Frames stays negative unless --frames set it.
    if (options.DeviceName == "null" && options.Frames < 0) {
        options.Frames = 60;
    }
    return {options, {}};
}

// Defaults and limits are written out here as text, so changing the 768x1024 tablet size or the 60
// frames in ParseAppOptions means changing them here as well.
std::string GetUsageText() {
    return "usage: blockpuzzle [options]\n"
           "  --data DIR            data folder (saves, prefs, logs; downloads cached in DIR/cache);\n"
           "                        default ~/.local/share/BlockPuzzle, downloads in ~/.cache/BlockPuzzle\n"
           "  --window WxH          window size in pixels; default 540x960 (portrait), 768x1024 with --tablet\n"
           "  --phone | --tablet    device class and layout; default phone\n"
           "  --platform NAME       platform code paths to run: android (default) or ios\n"
           "  --debug-device        run as a development build, so this is a debug device\n"
           "  --device NAME         device to use: sdl (window), null (no window)\n"
           "  --headless            run without a window (the null device), for --frames N\n"
           "  --screenshot FILE     draw offscreen, save a PNG after --frames N (default 60), quit\n"
           "  --frames N            run N frames, then quit\n"
           "  --remote-config SRC   remote values from a JSON file or an http(s) URL\n"
           "  --android-api N       the Android API level the device reports (default 32; 33 and up ask for\n"
           "                        the notification permission)\n"
           "  --country XX          the country the device reports (two letters, e.g. US); default the locale's\n"
           "  --ads-fill RATE       share of ad loads that fill, 0 to 1 (default 1, or ads_mediation.json's)\n"
           "  --ads-latency MS      milliseconds from an ad load to its answer, 0 to 60000 (default 800, or\n"
           "                        ads_mediation.json's)\n"
           "  -h, --help            this text\n";
}

// An XDG variable that is set but empty counts as unset, and so does an empty HOME. The last
// resort is a relative path, which depends on the working directory.
std::filesystem::path GetDefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "BlockPuzzle";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "BlockPuzzle";
    }
    return std::filesystem::path("BlockPuzzleData");
}

// Same order of choices as for the data folder. ParseAppOptions uses the path it is given for this
// only when --data is absent.
std::filesystem::path GetDefaultCacheFolder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "BlockPuzzle";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".cache" / "BlockPuzzle";
    }
    return std::filesystem::path("BlockPuzzleCache");
}

} // namespace App
