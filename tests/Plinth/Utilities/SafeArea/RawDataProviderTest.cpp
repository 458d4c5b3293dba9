/*
 * Tests a provider that takes notch sizes from a JSON table instead of from the screen's safe
 * area. It looks for a data file first and then for the bundled asset; within the table it picks
 * the entry of the running device model, or the top-level sizes when no entry matches. The sizes
 * are stored for portrait and turned when read. Each test starts a context for some model, writes
 * its file if it needs one, and builds a provider afterwards, since loading and its log messages
 * happen in the constructor.
 */
#include "Plinth/PlinthTestSupport.h"
#include "Plinth/Utilities/SafeArea/RawDataProvider.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Plinth::Utilities::DeviceNotchUtility::NotchProviders::RawDataProvider;

class RawDataProviderTest : public ::testing::Test {
protected:
    void SetUp() override { Start("Desktop"); }
    void TearDown() override {
        // The assets folder is set by a static call, so a test that redirected it would affect
        // later tests without this.
        Engine::Resources::SetAssetsFolder({});
        _context.reset();
    }

    // A context whose device reports `model`; the screen is a portrait phone.
    void Start(const std::string& model) {
        // The old context is destroyed before the new one is built, so that two never exist side
        // by side. The data folder stays the same, so a file written earlier is still there after
        // a second Start.
        _context.reset();
        Engine::EngineContextDef def;
        def.DataFolder = _folder.Path();
        def.DeviceName = "null";
        def.Prefs = Engine::PrefsStorage::Memory;
        def.Application.DeviceModel = model;
        _context = std::make_unique<Engine::EngineContext>(std::move(def));
        Engine::Screen::Configure(Engine::Screen::DefaultsFor(Engine::DeviceClass::Phone, 1080, 2340));
    }

    void WriteDataFile(const std::string& text) {
        // The stream is a temporary, closed and flushed at the end of this statement, so the text
        // is complete on disk before a provider reads it.
        std::ofstream(std::filesystem::path(_folder.Path()) / "notches.json") << text;
    }

    // Declared before the context so that it is destroyed after it; the context uses this folder
    // for its data.
    BpTest::TempFolder _folder{"bp-notches"};
    std::unique_ptr<Engine::EngineContext> _context;
};

TEST_F(RawDataProviderTest, TurnsThePortraitSizesWithTheScreen) {
    // Four different sizes, so that a mix-up of any two sides shows.
    WriteDataFile(R"({"Top": 1, "Right": 2, "Bottom": 3, "Left": 4})");
    const RawDataProvider provider;
    ASSERT_TRUE(provider.IsInitialized());
    EXPECT_FLOAT_EQ(provider.GetTopNotchHeight(), 1);
    EXPECT_FLOAT_EQ(provider.GetRightNotchWidth(), 2);
    EXPECT_FLOAT_EQ(provider.GetBottomNotchHeight(), 3);
    EXPECT_FLOAT_EQ(provider.GetLeftNotchWidth(), 4);

    // Landscape: the stored left is the top, the stored top the right.
    Engine::Screen::SetResolution(2340, 1080);
    EXPECT_FLOAT_EQ(provider.GetTopNotchHeight(), 4);
    EXPECT_FLOAT_EQ(provider.GetRightNotchWidth(), 1);
    EXPECT_FLOAT_EQ(provider.GetBottomNotchHeight(), 2);
    EXPECT_FLOAT_EQ(provider.GetLeftNotchWidth(), 3);
    // A square screen is not portrait.
    Engine::Screen::SetResolution(1000, 1000);
    EXPECT_FLOAT_EQ(provider.GetTopNotchHeight(), 4);
}

TEST_F(RawDataProviderTest, PicksTheRunningModelOfTheTable) {
    Start("Google Pixel 7");
    WriteDataFile(R"({"Top": 5, "Devices": [{"Model": "Google Pixel 6", "Top": 136},
                                           {"Model": "Google Pixel 7", "Top": 118, "Left": 2}]})");
    // The matching entry is second in the list, and its 118 wins over both the first entry and the
    // top-level 5.
    const RawDataProvider known;
    EXPECT_FLOAT_EQ(known.GetTopNotchHeight(), 118);
    EXPECT_FLOAT_EQ(known.GetLeftNotchWidth(), 2);

    Start("Some Other Phone");
    const RawDataProvider unknown;
    EXPECT_TRUE(unknown.IsInitialized());
    EXPECT_FLOAT_EQ(unknown.GetTopNotchHeight(), 5); // the table's defaults
}

TEST_F(RawDataProviderTest, ReadsTheBundledTableWithoutADataFile) {
    Start("iPhone10,3");
    const RawDataProvider iPhoneX;
    ASSERT_TRUE(iPhoneX.IsInitialized());
    EXPECT_FLOAT_EQ(iPhoneX.GetTopNotchHeight(), 132);
    EXPECT_FLOAT_EQ(iPhoneX.GetBottomNotchHeight(), 102);

    Start("Desktop");
    const RawDataProvider desktop;
    ASSERT_TRUE(desktop.IsInitialized());
    // A size of 0 from a loaded table differs from having no data: the provider counts as
    // initialized here.
    EXPECT_FLOAT_EQ(desktop.GetTopNotchHeight(), 0);
}

TEST_F(RawDataProviderTest, MissingEverywhereIsLoggedAndReadsZero) {
    const BpTest::TempFolder noAssets{"bp-no-assets"};
    // Pointing the assets at an empty folder also hides the bundled table, so neither source
    // exists.
    Engine::Resources::SetAssetsFolder(noAssets.Path());
    // The capture has to exist before the provider, whose constructor writes the message.
    PlinthTest::LogCapture log;
    const RawDataProvider provider;
    EXPECT_FALSE(provider.IsInitialized());
    EXPECT_FLOAT_EQ(provider.GetTopNotchHeight(), 0);
    EXPECT_FLOAT_EQ(provider.GetRightNotchWidth(), 0);
    EXPECT_TRUE(log.Contains("RawDataProvider: the asset notches.json not found; no notch data, every notch reads 0"));
}

struct BadFile {
    const char* name;
    const char* text;
    const char* logged; ///< part of the expected line
};

// Combines the context and folder set-up of the fixture above with one bad file per run.
class RawDataProviderBadFiles : public RawDataProviderTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(RawDataProviderBadFiles, AreLoggedAndLeaveNoData) {
    WriteDataFile(GetParam().text);
    PlinthTest::LogCapture log;
    const RawDataProvider provider; // the bundled table is not consulted: the data file wins
    EXPECT_FALSE(provider.IsInitialized());
    EXPECT_FLOAT_EQ(provider.GetTopNotchHeight(), 0);
    EXPECT_FLOAT_EQ(provider.GetBottomNotchHeight(), 0);
    bool found = false;
    // A search by part is enough, because the full message can hold more than the piece given in
    // the table.
    for (const std::string& message : log.Messages()) {
        found = found || message.find(GetParam().logged) != std::string::npos;
    }
    EXPECT_TRUE(found) << GetParam().logged;
}

// An empty or blank file gets its own message. The others are cut off before the closing brace,
// have a list at the top, give text where a number belongs, or give an object where the list of
// devices belongs.
INSTANTIATE_TEST_SUITE_P(
    Files, RawDataProviderBadFiles,
    ::testing::Values(BadFile{"Empty", "", "is empty; no notch data"},
                      BadFile{"Blank", " \n\t", "is empty; no notch data"},
                      BadFile{"Truncated", R"({"Top": 12)", "is not a notch table"},
                      BadFile{"AnArray", "[1, 2, 3]", "is not a notch table"},
                      BadFile{"TextForANumber", R"({"Top": "tall"})", "is not a notch table"},
                      BadFile{"BrokenDevices", R"({"Devices": {"Model": 3}})", "is not a notch table"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RawDataProviderTest, NegativeSizesReadAsNoNotch) {
    WriteDataFile(R"({"Top": -40, "Bottom": 20})");
    PlinthTest::LogCapture log;
    const RawDataProvider provider;
    // One negative side does not spoil the file: it reads as 0 and causes one log entry, while the
    // bottom size of 20 is kept.
    EXPECT_TRUE(provider.IsInitialized());
    EXPECT_FLOAT_EQ(provider.GetTopNotchHeight(), 0);
    EXPECT_FLOAT_EQ(provider.GetBottomNotchHeight(), 20);
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(RawDataProviderTest, ReadsOneGivenFileOnly) {
    const std::filesystem::path file = std::filesystem::path(_folder.Path()) / "elsewhere.json";
    std::ofstream(file) << R"({"Top": 7})";
    EXPECT_FLOAT_EQ(RawDataProvider(file).GetTopNotchHeight(), 7);
    PlinthTest::LogCapture log;
    // With an explicit path there is no fallback: the bundled table exists, but a missing file
    // still leaves the provider uninitialized.
    EXPECT_FALSE(RawDataProvider(file.string() + ".missing").IsInitialized());
}

} // namespace
