#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

namespace {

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
    EXPECT_EQ(result.Options->Frames, -1);
    EXPECT_TRUE(result.Options->DeviceName.empty());
    EXPECT_TRUE(result.Options->Country.empty());
    EXPECT_EQ(result.Options->AndroidApiLevel, 32);
}

TEST(AppOptionsTest, ReadsEveryFlag) {
    const auto result = Parse({"--data", "/tmp/x", "--window", "600x1000", "--tablet", "--platform", "ios",
                               "--debug-device", "--screenshot", "s.png", "--frames", "5",
                               "--remote-config", "http://127.0.0.1:1/rc.json", "--country", "de",
                               "--android-api", "33"});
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
}

// Downloads go to the desktop's cache folder, except on a run given its own data folder,
// which keeps everything (tests' runs included) inside that folder.
TEST(AppOptionsTest, TheCacheFolderIsTheDefaultOneUnlessADataFolderIsGiven) {
    const auto defaults = App::ParseAppOptions({}, "/default/data", "/home/u/.cache/BlockPuzzle");
    ASSERT_TRUE(defaults.Options);
    EXPECT_EQ(defaults.Options->CacheFolder, "/home/u/.cache/BlockPuzzle");

    const auto ownData = App::ParseAppOptions({"--data", "/tmp/x"}, "/default/data", "/home/u/.cache/BlockPuzzle");
    ASSERT_TRUE(ownData.Options);
    EXPECT_EQ(ownData.Options->CacheFolder, std::filesystem::path("/tmp/x") / "cache");

    const auto noDefault = Parse({});
    ASSERT_TRUE(noDefault.Options);
    EXPECT_EQ(noDefault.Options->CacheFolder, std::filesystem::path("/default/data") / "cache");
}

TEST(AppOptionsTest, TheDefaultCacheFolderFollowsXdgCacheHome) {
    const char* saved = std::getenv("XDG_CACHE_HOME");
    const std::string savedValue = saved != nullptr ? saved : "";
    ::setenv("XDG_CACHE_HOME", "/xdg/cache", 1);
    EXPECT_EQ(App::GetDefaultCacheFolder(), std::filesystem::path("/xdg/cache") / "BlockPuzzle");
    ::setenv("XDG_CACHE_HOME", "", 1);
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        EXPECT_EQ(App::GetDefaultCacheFolder(), std::filesystem::path(home) / ".cache" / "BlockPuzzle");
    }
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
    const auto sized = Parse({"--window", "600x900", "--tablet"});
    ASSERT_TRUE(sized.Options);
    EXPECT_EQ(sized.Options->WindowWidth, 600);
}

TEST(AppOptionsTest, HeadlessRunsTheNullDeviceForAFixedNumberOfFrames) {
    const auto result = Parse({"--headless"});
    ASSERT_TRUE(result.Options);
    EXPECT_EQ(result.Options->DeviceName, "null");
    EXPECT_EQ(result.Options->Frames, 60);
}

struct BadArgs {
    std::vector<std::string_view> Args;
    std::string_view Fragment;
};

// Names the case by its arguments in test output.
void PrintTo(const BadArgs& bad, std::ostream* os) {
    for (std::string_view arg : bad.Args) {
        *os << arg << ' ';
    }
}

class AppOptionsErrorTest : public testing::TestWithParam<BadArgs> {};

TEST_P(AppOptionsErrorTest, RefusesWithAMessageNamingTheFlag) {
    const auto result = Parse(GetParam().Args);
    EXPECT_FALSE(result.Options);
    EXPECT_NE(result.Error.find(GetParam().Fragment), std::string::npos) << result.Error;
}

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
                                         BadArgs{{"--bogus"}, "--bogus"}));

} // namespace
