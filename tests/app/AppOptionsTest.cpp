#include "app/AppOptions.h"
#include "app/GameApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/sdk/mediation/MediationStandIn.h"
#include "support/EngineTestContext.h"

namespace {

// Fixes the fallback data folder and leaves out the default cache folder, so the cache lands under
// the data folder. The views in args must outlive the call; string literals do.
App::ParseResult Parse(std::vector<std::string_view> args) {
    return App::ParseAppOptions(args, "/default/data");
}

TEST(AppOptionsTest, DefaultsAreAPortraitAndroidPhoneInTheDefaultFolder) {
    const auto result = Parse({});
    ASSERT_TRUE(result.Options);
    EXPECT_EQ(result.Options->DataFolder, "/default/data");
    EXPECT_EQ(result.Options->WindowWidth, 540);
    EXPECT_EQ(result.Options->WindowHeight, 960);
    EXPECT_FALSE(result.Options->Tablet);
    EXPECT_EQ(result.Options->Platform, App::TargetPlatform::Android);
    // No frame count was given. The value cannot collide with a user's choice of zero, since
    // "--frames 0" is refused in the table below.
    EXPECT_EQ(result.Options->Frames, -1);
    EXPECT_TRUE(result.Options->DeviceName.empty());
    EXPECT_TRUE(result.Options->Country.empty());
    EXPECT_EQ(result.Options->AndroidApiLevel, 32);
    // Unset rather than zero, because zero is a valid rate and a valid latency that a user may ask
    // for.
    EXPECT_FALSE(result.Options->AdsFillRate); // the stand-in's own settings hold
    EXPECT_FALSE(result.Options->AdsLatencyMs);
}

// --headless is left out because it cannot be combined with --screenshot, which is given here.
// Each value differs from its default, so a flag that was parsed but not stored would show up.
TEST(AppOptionsTest, ReadsEveryFlag) {
    const auto result = Parse({"--data", "/tmp/x", "--window", "600x1000", "--tablet", "--platform", "ios",
                               "--debug-device", "--screenshot", "s.png", "--frames", "5",
                               "--remote-config", "http://127.0.0.1:1/rc.json", "--country", "de",
                               "--android-api", "33", "--ads-fill", "0.25", "--ads-latency", "1200"});
    ASSERT_TRUE(result.Options) << result.Error;
    const App::AppOptions& o = *result.Options;
    EXPECT_EQ(o.DataFolder, "/tmp/x");
    EXPECT_EQ(o.WindowWidth, 600);
    EXPECT_EQ(o.WindowHeight, 1000);
    EXPECT_TRUE(o.Tablet);
    EXPECT_EQ(o.Platform, App::TargetPlatform::Ios);
    EXPECT_TRUE(o.DebugDevice);
    EXPECT_EQ(o.ScreenshotFile, "s.png");
    EXPECT_EQ(o.Frames, 5);
    EXPECT_EQ(o.RemoteConfigSource, "http://127.0.0.1:1/rc.json");
    EXPECT_EQ(o.Country, "DE"); // upper-cased
    EXPECT_EQ(o.AndroidApiLevel, 33);
    EXPECT_EQ(o.AdsFillRate, 0.25);
    EXPECT_EQ(o.AdsLatencyMs, 1200);
}

// Both ends of each range are accepted: 0 and 1 for the rate, 0 and 60000 for the latency. The
// refusal table holds the values just beyond them, such as 1.5 and 60001.
TEST(AppOptionsTest, TheAdsFlagsTakeTheirWholeRangeAndAreListedInTheHelp) {
    const struct {
        std::vector<std::string_view> Args;
        double Fill;
        int Latency;
    } cases[] = {{{"--ads-fill", "0", "--ads-latency", "0"}, 0.0, 0},
                 {{"--ads-fill", "1", "--ads-latency", "60000"}, 1.0, 60000},
                 {{"--ads-fill", "0.5", "--ads-latency", "800"}, 0.5, 800}};
    for (const auto& c : cases) {
        const auto result = Parse(c.Args);
        ASSERT_TRUE(result.Options) << result.Error;
        // An empty optional never equals a number, so the zero case also proves that the flag was
        // stored. Exact comparison works because 0, 0.5 and 1 have exact binary forms.
        EXPECT_EQ(result.Options->AdsFillRate, c.Fill);
        EXPECT_EQ(result.Options->AdsLatencyMs, c.Latency);
    }
    const std::string help = App::GetUsageText();
    EXPECT_NE(help.find("--ads-fill RATE"), std::string::npos);
    EXPECT_NE(help.find("--ads-latency MS"), std::string::npos);
}

// The flags win over the data folder's ads_mediation.json for the fill rate and the load
// latency; whatever else the file sets stays as the file says.
TEST(AppOptionsTest, TheAdsFlagsOverrideTheMediationFileOfTheDataFolder) {
    // The scope closes the stream, so the whole file is on disk before the engine starts on this
    // folder.
    BpTest::TempFolder folder("bp-ads-options");
    {
        std::ofstream out(folder.Path() / Mediation::MediationSettingsFile::FileName);
        out << R"({"fill_rate": 0.9, "load_latency_ms": 50, "init_latency_ms": 70, "currency": "EUR"})";
    }
    BpTest::EngineTestContext engine([&](Engine::EngineContextDef& def) { def.DataFolder = folder.Path(); });
    const auto parsed = App::ParseAppOptions(
        {"--data", folder.Path().string(), "--ads-fill", "0.1", "--ads-latency", "2500"}, folder.Path());
    ASSERT_TRUE(parsed.Options) << parsed.Error;
    App::ApplyAdsMediationOptions(*parsed.Options);
    const Mediation::MediationSettings settings = Mediation::MediationStandIn::GetSettings();
    // The rate goes from the file's 0.9 to 0.1 and the latency from 50 to 2500, while 70 and EUR
    // have no flag here and come through unchanged.
    EXPECT_DOUBLE_EQ(settings.FillRate, 0.1);
    EXPECT_EQ(settings.LoadLatencyMs, 2500);
    EXPECT_EQ(settings.InitLatencyMs, 70);
    EXPECT_EQ(settings.Currency, "EUR");

    // One flag alone leaves the other value to the file.
    BpTest::TempFolder other("bp-ads-options");
    {
        std::ofstream out(other.Path() / Mediation::MediationSettingsFile::FileName);
        out << R"({"fill_rate": 0.9, "load_latency_ms": 50})";
    }
    // The first context would otherwise live until the end of the test and overlap the second one,
    // which needs its own data folder.
    engine.End();
    BpTest::EngineTestContext second([&](Engine::EngineContextDef& def) { def.DataFolder = other.Path(); });
    App::AppOptions latencyOnly;
    // Zero is the telling value: it has to replace the file's 50, which fails if the code tests
    // the number instead of whether the option is set.
    latencyOnly.AdsLatencyMs = 0;
    App::ApplyAdsMediationOptions(latencyOnly);
    EXPECT_DOUBLE_EQ(Mediation::MediationStandIn::GetSettings().FillRate, 0.9);
    EXPECT_EQ(Mediation::MediationStandIn::GetSettings().LoadLatencyMs, 0);
}

// Downloads go to the desktop's cache folder, except on a run given its own data folder,
// which keeps everything (tests' runs included) inside that folder.
TEST(AppOptionsTest, TheCacheFolderIsTheDefaultOneUnlessADataFolderIsGiven) {
    const auto defaults = App::ParseAppOptions({}, "/default/data", "/home/u/.cache/BlockPuzzle");
    ASSERT_TRUE(defaults.Options);
    EXPECT_EQ(defaults.Options->CacheFolder, "/home/u/.cache/BlockPuzzle");

    // The same default cache folder is passed again, so only --data can account for the different
    // result.
    const auto ownData = App::ParseAppOptions({"--data", "/tmp/x"}, "/default/data", "/home/u/.cache/BlockPuzzle");
    ASSERT_TRUE(ownData.Options);
    EXPECT_EQ(ownData.Options->CacheFolder, std::filesystem::path("/tmp/x") / "cache");

    const auto noDefault = Parse({});
    ASSERT_TRUE(noDefault.Options);
    EXPECT_EQ(noDefault.Options->CacheFolder, std::filesystem::path("/default/data") / "cache");
}

TEST(AppOptionsTest, TheDefaultCacheFolderFollowsXdgCacheHome) {
    const char* saved = std::getenv("XDG_CACHE_HOME");
    // Copied because a later setenv may invalidate the pointer getenv returned. After this, saved
    // is only compared with null.
    const std::string savedValue = saved != nullptr ? saved : "";
    ::setenv("XDG_CACHE_HOME", "/xdg/cache", 1);
    EXPECT_EQ(App::GetDefaultCacheFolder(), std::filesystem::path("/xdg/cache") / "BlockPuzzle");
    ::setenv("XDG_CACHE_HOME", "", 1);
    // With XDG_CACHE_HOME empty, the folder must fall back to the one under HOME, just as if the
    // variable were unset. Without a usable HOME there is no expected path to compare, so the
    // check is skipped.
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        EXPECT_EQ(App::GetDefaultCacheFolder(), std::filesystem::path(home) / ".cache" / "BlockPuzzle");
    }
    // A variable that was unset is removed again rather than left empty, so later tests in this
    // process see the environment they would have had.
    if (saved != nullptr) {
        ::setenv("XDG_CACHE_HOME", savedValue.c_str(), 1);
    } else {
        ::unsetenv("XDG_CACHE_HOME");
    }
}

TEST(AppOptionsTest, TabletGetsATabletWindowUnlessOneIsGiven) {
    const auto tablet = Parse({"--tablet"});
    ASSERT_TRUE(tablet.Options);
    EXPECT_EQ(tablet.Options->WindowWidth, 768);
    EXPECT_EQ(tablet.Options->WindowHeight, 1024);
    // --window comes first on purpose: the tablet's 768x1024 must not overwrite a size that was
    // read before --tablet.
    const auto sized = Parse({"--window", "600x900", "--tablet"});
    ASSERT_TRUE(sized.Options);
    EXPECT_EQ(sized.Options->WindowWidth, 600);
}

// A run without a window has nobody to close it, so 60 frames replace the unlimited -1 when
// --frames is absent.
TEST(AppOptionsTest, HeadlessRunsTheNullDeviceForAFixedNumberOfFrames) {
    const auto result = Parse({"--headless"});
    ASSERT_TRUE(result.Options);
    EXPECT_EQ(result.Options->DeviceName, "null");
    EXPECT_EQ(result.Options->Frames, 60);
}

// Fragment is the text the error must contain: mostly the flag, but for a bad platform it is the
// rejected value, "windows".
struct BadArgs {
    std::vector<std::string_view> Args;
    std::string_view Fragment;
};

// Names the case by its arguments in test output.
void PrintTo(const BadArgs& bad, std::ostream* os) {
    // GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the
    // namespace of BadArgs.
    for (std::string_view arg : bad.Args) {
        *os << arg << ' ';
    }
}

class AppOptionsErrorTest : public testing::TestWithParam<BadArgs> {};

TEST_P(AppOptionsErrorTest, RefusesWithAMessageNamingTheFlag) {
    const auto result = Parse(GetParam().Args);
    EXPECT_FALSE(result.Options);
    // No fragment is empty, so a refusal without a message fails here too.
    EXPECT_NE(result.Error.find(GetParam().Fragment), std::string::npos) << result.Error;
}

// Covers missing values, malformed numbers, values out of range, conflicting flags and an unknown
// flag. Two rate cases catch common parsing slips: "nan" passes a plain check for below 0 or above
// 1, since both comparisons are false, and "0.5x" passes a parser that stops at the first bad
// character. A country has to be exactly two letters, hence "USA", "u" and "1A".
INSTANTIATE_TEST_SUITE_P(Cases, AppOptionsErrorTest,
                         testing::Values(BadArgs{{"--window", "540"}, "--window"},
                                         BadArgs{{"--window", "10x10"}, "--window"},
                                         BadArgs{{"--frames", "0"}, "--frames"},
                                         BadArgs{{"--frames"}, "--frames"},
                                         BadArgs{{"--platform", "windows"}, "windows"},
                                         BadArgs{{"--data"}, "--data"},
                                         BadArgs{{"--headless", "--screenshot", "a.png"}, "--screenshot"},
                                         BadArgs{{"--headless", "--device", "sdl"}, "--headless"},
                                         BadArgs{{"--country"}, "--country"},
                                         BadArgs{{"--country", "USA"}, "--country"},
                                         BadArgs{{"--country", "u"}, "--country"},
                                         BadArgs{{"--country", "1A"}, "--country"},
                                         BadArgs{{"--android-api"}, "--android-api"},
                                         BadArgs{{"--android-api", "13.5"}, "--android-api"},
                                         BadArgs{{"--android-api", "5"}, "--android-api"},
                                         BadArgs{{"--ads-fill"}, "--ads-fill"},
                                         BadArgs{{"--ads-fill", "1.5"}, "--ads-fill"},
                                         BadArgs{{"--ads-fill", "-0.1"}, "--ads-fill"},
                                         BadArgs{{"--ads-fill", "half"}, "--ads-fill"},
                                         BadArgs{{"--ads-fill", "nan"}, "--ads-fill"},
                                         BadArgs{{"--ads-fill", "0.5x"}, "--ads-fill"},
                                         BadArgs{{"--ads-latency"}, "--ads-latency"},
                                         BadArgs{{"--ads-latency", "-1"}, "--ads-latency"},
                                         BadArgs{{"--ads-latency", "60001"}, "--ads-latency"},
                                         BadArgs{{"--ads-latency", "1.5"}, "--ads-latency"},
                                         BadArgs{{"--bogus"}, "--bogus"}));

} // namespace
