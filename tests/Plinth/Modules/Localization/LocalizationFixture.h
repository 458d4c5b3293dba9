/*
 * Gives the tests a base class that builds an engine context in SetUp and takes it down in
 * TearDown, with helpers to build dictionaries, install settings, write assets and inspect the
 * log. The controller, the date override, the assets folder and the log sinks are reached through
 * static or free functions, so their state would outlive a test if TearDown did not undo it. Log
 * entries pass from the sink into a list guarded by a mutex, and the query helpers work on copies
 * of that list.
 */
#pragma once
// A fresh localization world per test: its own engine context on the null device, with a
// temporary data folder and in-memory preferences, the controller forgotten, "today" back on the device clock, and every "localization" log
// line captured (stderr kept quiet, since many cases log on purpose).
#include "Plinth/Modules/Localization/Internal/DateText.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Localization/LocalizationDictionary.h"
#include "Plinth/Modules/Localization/LocalizationSettings.h"

#include "platform/engine/Application.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace LocalizationTest {

using RevizIvuvo::Localization::Core::DeviceLanguage;
using RevizIvuvo::Localization::Core::LocalizationController;
using RevizIvuvo::Localization::Core::LocalizationDictionary;
using RevizIvuvo::Localization::Core::LocalizationSettings;

using Texts = std::initializer_list<std::pair<std::string, std::string>>;

// Fills the store directly through GetData, so no JSON is parsed. An empty list gives a dictionary
// that has a language but no keys, which is enough for tests that only choose between
// dictionaries.
inline std::shared_ptr<LocalizationDictionary> MakeDictionary(DeviceLanguage language, Texts texts,
                                                              std::string name = "Test") {
    auto dictionary = std::make_shared<LocalizationDictionary>(language, std::move(name));
    for (const auto& [key, text] : texts) {
        dictionary->GetData().Set(key, text);
    }
    return dictionary;
}

class LocalizationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::EngineContextDef def;
        def.DataFolder = _folder / "data";
        def.DeviceName = "null";
        def.Prefs = Engine::PrefsStorage::Memory;
        def.Application.Language = Engine::SystemLanguage::English;
        // Differs on purpose from the names in the dictionaries, so a test can tell whether a
        // product name came from the engine or from a text.
        def.Application.ProductName = "Engine Product";
        _engine = std::make_unique<Engine::EngineContext>(std::move(def));
        LocalizationController::Reset();
        RevizIvuvo::Localization::Internal::SetTodayOverride(std::nullopt);
        // Added after the resets above, so anything they log is not counted among the lines of the
        // test.
        _sinkId = Engine::AddLogSink([this](const Engine::LogEntry& entry) {
            if (entry.Category == "localization") {
                // The lock lets an entry arrive from another thread while the test reads or clears
                // the list.
                std::lock_guard lock(_linesMutex);
                _lines.push_back(entry);
            }
        });
    }

    void TearDown() override {
        // Goes first because the sink captures this fixture and must not be called once its
        // members are gone.
        Engine::RemoveLogSink(_sinkId);
        LocalizationController::Reset();
        RevizIvuvo::Localization::Internal::SetTodayOverride(std::nullopt);
        // WriteAsset may have pointed Resources at the temporary folder of this test. The empty
        // path drops that setting before the next test loads assets.
        Engine::Resources::SetAssetsFolder({});
        // The engine goes last, so the controller and Resources are reset while the context still
        // exists.
        _engine.reset();
    }

    /// Settings over the given dictionaries, made current without choosing a language.
    std::shared_ptr<LocalizationSettings> UseSettings(
        std::shared_ptr<LocalizationDictionary> english,
        std::vector<std::shared_ptr<LocalizationDictionary>> additional = {}) {
        auto settings = std::make_shared<LocalizationSettings>();
        settings->EnglishLanguageDictionary = std::move(english);
        settings->AdditionalLanguageDictionary = std::move(additional);
        LocalizationController::SetSettings(settings);
        return settings;
    }

    /// English {"hello": "Hello", "bye": "Bye"} and German {"hello": "Hallo"}, enabled as
    /// the settings asset would be, on an English device.
    std::shared_ptr<LocalizationSettings> EnableEnglishAndGerman() {
        auto settings = UseSettings(MakeDictionary(DeviceLanguage::English, {{"hello", "Hello"}, {"bye", "Bye"}}, "English"),
                                    {MakeDictionary(DeviceLanguage::German, {{"hello", "Hallo"}}, "German")});
        // UseSettings has already made these settings current. Enable then does the further work
        // of real start-up, such as setting the "{app_name}" wildcard.
        LocalizationSettings::Enable(settings);
        return settings;
    }

    /// Writes `content` to "<test assets>/<path>" and points Resources at the test assets.
    void WriteAsset(const std::string& path, const std::string& content) {
        const auto file = _folder / "assets" / path;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything can load it.
        std::ofstream(file, std::ios::binary) << content;
        Engine::Resources::SetAssetsFolder(_folder / "assets");
    }

    // Writes the code unchecked, so a test can also store one that belongs to no language.
    void SetStoredLanguage(const std::string& code) {
        Engine::PlayerPrefs::SetString(std::string(LocalizationController::CurrentLanguagePrefKey), code);
    }
    std::optional<std::string> GetStoredLanguage() const {
        const std::string key(LocalizationController::CurrentLanguagePrefKey);
        // Asking HasKey first keeps "never stored" (nullopt) apart from a stored empty string.
        if (!Engine::PlayerPrefs::HasKey(key)) {
            return std::nullopt;
        }
        return Engine::PlayerPrefs::GetString(key);
    }

    // Returns a copy, so a caller can loop over it without holding the lock, and lines logged
    // meanwhile do not disturb the loop.
    std::vector<Engine::LogEntry> Lines() {
        std::lock_guard lock(_linesMutex);
        return _lines;
    }
    void ClearLines() {
        std::lock_guard lock(_linesMutex);
        _lines.clear();
    }
    // The whole message must match, markup and trailing spaces included. The type of the entry is
    // not compared.
    bool HasLine(const std::string& message) {
        const auto lines = Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const Engine::LogEntry& e) { return e.Message == message; });
    }
    // Counts entries, not occurrences: a message that contains the part twice adds one.
    std::size_t CountLinesContaining(const std::string& part) {
        const auto lines = Lines();
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const Engine::LogEntry& e) {
            return e.Message.find(part) != std::string::npos;
        }));
    }

    // Declared before _engine, so it is destroyed after it, and the data folder is still there
    // while the engine shuts down.
    BpTest::TempFolder _folder{"bp-localization"};
    std::unique_ptr<Engine::EngineContext> _engine;

private:
    Engine::ScopedLogMute _mute;
    int _sinkId = 0;
    std::mutex _linesMutex;
    std::vector<Engine::LogEntry> _lines;
};

} // namespace LocalizationTest
