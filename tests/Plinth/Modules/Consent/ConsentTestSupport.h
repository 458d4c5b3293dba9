#pragma once
// Shared by the consent tests: launches of the app's consent start-up on the null device
// over a preference database in one temporary folder, so a second launch reads what the
// first one stored; a country of the test's choice; and recording analytics.
#include "Plinth/DataCache.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/ConsentUiUtility.h"
#include "Plinth/Modules/Consent/ConsentUtilities.h"
#include "Plinth/Modules/Consent/IConsentAnalytics.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "Plinth/PlinthTestSupport.h"
#include "support/EngineTestContext.h"
#include "support/TempFolder.h"
#include "platform/engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ConsentTest {

/// Every report as "consent:True" or "settings:False".
class RecordingAnalytics final : public Plinth::Modules::Consent::IConsentAnalytics {
public:
    void SendConsentAnalytic(bool accepted) override { Sent.push_back(std::string("consent:") + (accepted ? "True" : "False")); }
    void SendConsentSettingsAnalytic(bool given) override {
        Sent.push_back(std::string("settings:") + (given ? "True" : "False"));
    }
    std::vector<std::string> Sent;
};

class ConsentFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        Plinth::Modules::Consent::ConsentManager::SetAnalytics(nullptr);
        Plinth::Modules::Consent::ConsentUtilities::SetCountryCodeSource({});
        Plinth::Modules::NativePopups::NativePopups::SetInstance(nullptr);
        _engine.reset();
        Plinth::DataCache::SetStorage(nullptr);
    }

    /// A fresh engine on the test's data folder, without the consent start-up yet, so a
    /// test can lay down older data first.
    void Start() {
        if (_engine) {
            Engine::PlayerPrefs::Save();
            _engine.reset();
        }
        _engine = std::make_unique<BpTest::EngineTestContext>([this](Engine::EngineContextDef& def) {
            def.DataFolder = _data.Path();
            def.Prefs = Engine::PrefsStorage::Sqlite;
        });
        Plinth::DataCache::SetStorage(nullptr);
        _analytics = std::make_shared<RecordingAnalytics>();
        Plinth::Modules::Consent::ConsentManager::SetAnalytics(_analytics);
    }
    /// The consent start-up in `country`, as the app runs it at load.
    void Launch(const std::string& country) {
        SetCountry(country);
        Plinth::Modules::Consent::ConsentManager::Initialize();
    }
    /// Saves, quits and launches again in `country`.
    void Relaunch(const std::string& country) {
        Start();
        Launch(country);
    }
    void SetCountry(const std::string& country) {
        Plinth::Modules::Consent::ConsentUtilities::SetCountryCodeSource([country] { return country; });
    }

    /// The stored integer, or nullopt when the key is missing.
    static std::optional<int> Stored(const std::string& key) {
        if (!Engine::PlayerPrefs::HasKey(key)) {
            return std::nullopt;
        }
        return Engine::PlayerPrefs::GetInt(key);
    }

    BpTest::TempFolder _data{"bp-consent"};
    std::unique_ptr<BpTest::EngineTestContext> _engine;
    std::shared_ptr<RecordingAnalytics> _analytics;
    PlinthTest::LogCapture _log;
};

} // namespace ConsentTest
