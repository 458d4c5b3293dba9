/*
 * Exercises the static Application state: its setup from a definition, its lifecycle events and
 * its mapping from locale names to languages. Each fixture test starts with Reset on a fresh
 * temporary folder and then installs an in-memory preference store, so neither files nor
 * preferences carry over. Events are driven by calling the Notify methods directly and observed
 * through subscribed handlers. The locale tests need none of this setup, as they check a plain
 * conversion.
 */
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicationDef def;
        def.DataFolder = _folder.Path() / "data";
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs against
        // a folder that was not set up.
        ASSERT_TRUE(Application::Reset(def));
        PlayerPrefs::SetStore(_prefs);
    }
    // Members are destroyed after TearDown returns, so the log file, the preference store and the
    // application state are all replaced while _folder still exists.
    void TearDown() override {
        SetLogFile("");
        PlayerPrefs::SetStore(nullptr);
        Application::Reset(ApplicationDef{});
    }

    BpTest::TempFolder _folder{"bp-app"};
    std::shared_ptr<MemoryPreferenceStore> _prefs = std::make_shared<MemoryPreferenceStore>();
};

TEST_F(ApplicationTest, ResetCreatesTheFoldersAndPointsTheLogThere) {
    const std::filesystem::path data = Application::GetPersistentDataPath();
    EXPECT_EQ(data, _folder.Path() / "data");
    EXPECT_TRUE(std::filesystem::is_directory(data));
    EXPECT_TRUE(std::filesystem::is_directory(Application::GetTemporaryCachePath()));

    {
        ScopedLogMute mute;
        WriteLog(LogType::Warning, "into the data folder");
    }
    // Only the file's existence is checked, not its text. Muting must not keep the log file from
    // being there.
    EXPECT_TRUE(std::filesystem::exists(data / "log.txt"));

    EXPECT_EQ(Application::GetPlatform(), RuntimePlatform::Android);
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_TRUE(Application::IsPlaying());
    EXPECT_TRUE(Application::IsFocused());
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_EQ(Application::GetDeviceClass(), DeviceClass::Phone);
}

TEST_F(ApplicationTest, ResetTakesTheDefinitionAndForgetsEarlierSettings) {
    // These two settings differ from the defaults, so the checks for 60 frames and no quit request
    // below show that Reset restored them.
    Application::SetTargetFrameRate(30);
    Application::Quit();
    ApplicationDef def;
    def.DataFolder = _folder.Path() / "other";
    def.TemporaryCachePath = _folder.Path() / "tmp";
    def.Platform = RuntimePlatform::IPhonePlayer;
    def.Version = "2.3.4";
    def.IsDebugBuild = true;
    def.Device = DeviceClass::Tablet;
    ASSERT_TRUE(Application::Reset(def));

    EXPECT_EQ(Application::GetPlatform(), RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Application::GetVersion(), "2.3.4");
    EXPECT_TRUE(Application::IsDebugBuild());
    EXPECT_EQ(Application::GetDeviceClass(), DeviceClass::Tablet);
    EXPECT_EQ(std::filesystem::path(Application::GetTemporaryCachePath()), _folder.Path() / "tmp");
    EXPECT_TRUE(std::filesystem::is_directory(_folder.Path() / "tmp"));
    EXPECT_EQ(Application::GetTargetFrameRate(), 60);
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(ApplicationTest, ADataFolderThatCannotBeCreatedIsReported) {
    // "plain" is a regular file, so no directory can be created beneath it. Reset must report that
    // by returning false. The temporary stream closes at the end of the statement, so the file is
    // in place before Reset runs.
    std::ofstream(_folder.Path() / "plain") << "x";
    ApplicationDef def;
    def.DataFolder = _folder.Path() / "plain" / "data";
    ScopedLogMute mute;
    EXPECT_FALSE(Application::Reset(def));
}

// Six notifications give four calls: the first repeats the initial focused state and the third
// repeats the blur. Focus and pause are tracked separately, so a pause and resume while unfocused
// still raise their own events.
TEST_F(ApplicationTest, FocusAndPauseEventsAreRaisedOnlyOnChange) {
    std::vector<std::string> calls;
    auto focus = Application::OnFocusChanged.Subscribe([&](bool f) { calls.push_back(f ? "focus" : "blur"); });
    auto pause = Application::OnPauseChanged.Subscribe([&](bool p) { calls.push_back(p ? "pause" : "resume"); });

    Application::NotifyFocus(true); // already focused
    Application::NotifyFocus(false);
    Application::NotifyFocus(false);
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    Application::NotifyFocus(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(Application::IsFocused());
}

// The second handler throws, yet the preferences must still be saved. The second notification must
// neither run the handlers nor save again, hence both counts of 1. Quit is never called here; the
// notification alone has to set the quit request.
TEST_F(ApplicationTest, QuittingRaisesOnceThenSavesPrefsEvenWhenAHandlerThrows) {
    int quitting = 0;
    auto writer = Application::OnQuitting.Subscribe([&] {
        ++quitting;
        PlayerPrefs::SetInt("last", 1);
    });
    auto thrower = Application::OnQuitting.Subscribe([] { throw std::runtime_error("handler failed"); });
    {
        ScopedLogMute mute;
        Application::NotifyQuitting();
        Application::NotifyQuitting();
    }
    EXPECT_EQ(quitting, 1);
    EXPECT_EQ(_prefs->GetSaveCount(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("last"), 1);
    EXPECT_TRUE(Application::IsQuitRequested());
}

// Unlike focus and pause, low memory has no state to compare with, so a repeated notification is
// raised again.
TEST_F(ApplicationTest, LowMemoryIsRaisedEachTime) {
    int calls = 0;
    auto token = Application::OnLowMemory.Subscribe([&] { ++calls; });
    Application::NotifyLowMemory();
    Application::NotifyLowMemory();
    EXPECT_EQ(calls, 2);
}

struct LocaleCase {
    const char* Locale;
    SystemLanguage Language;
};

// Lets the test framework print a failing parameter in readable form, such as "de_DE" followed by
// the language's number, instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const LocaleCase& c) {
    return out << '"' << c.Locale << "\" -> " << static_cast<int>(c.Language);
}

class LanguageFromLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageFromLocaleTest, MapsTheLanguageCode) {
    EXPECT_EQ(Application::LanguageFromLocale(GetParam().Locale), GetParam().Language) << GetParam().Locale;
}

// The language code may be followed by "_" or "-", and endings such as ".UTF-8" or "@latin" do not
// disturb it. Chinese also depends on the next part: CN gives simplified, TW or Hant gives
// traditional, and a bare "zh" stays general. Unlisted codes and an empty locale give Unknown.
INSTANTIATE_TEST_SUITE_P(Locales, LanguageFromLocaleTest,
                         ::testing::Values(LocaleCase{"en_US.UTF-8", SystemLanguage::English},
                                           LocaleCase{"de_DE", SystemLanguage::German},
                                           LocaleCase{"pt-BR", SystemLanguage::Portuguese},
                                           LocaleCase{"nb_NO.UTF-8", SystemLanguage::Norwegian},
                                           LocaleCase{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                                           LocaleCase{"zh_TW", SystemLanguage::ChineseTraditional},
                                           LocaleCase{"zh-Hant", SystemLanguage::ChineseTraditional},
                                           LocaleCase{"zh", SystemLanguage::Chinese},
                                           LocaleCase{"sr_RS@latin", SystemLanguage::SerboCroatian},
                                           LocaleCase{"xx_YY", SystemLanguage::Unknown},
                                           LocaleCase{"", SystemLanguage::Unknown}));

} // namespace
