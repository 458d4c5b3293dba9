/*
 * Test doubles for the banner, interstitial and rewarded units, the player's counters and the
 * engine log. A test shares a unit with the wrapper it binds, sets the unit's flags before a
 * request and reads its records afterwards. The interstitial and rewarded units keep the callbacks
 * of an accepted Show, so an ad stays open until the test runs them; a refused Show stores
 * nothing. The log capture listens from its construction to its destruction, so it has to exist
 * before the lines it should count.
 */
#pragma once
// Hand-driven ad units and player counters for the wrapper tests: a unit does what the
// test set and records what it was asked; the test runs the unit's callbacks itself.
#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"
#include "Plinth/Modules/CustomEvents/ICustomEventLib.h"
#include "platform/engine/Log.h"

#include <functional>
#include <string>
#include <vector>

namespace AdsWrapperTest {

namespace Units = Plinth::Modules::Advertisement::Mediation::Api::AdUnits;

// It implements the MREC interface, and the banner tests bind it to the footer wrapper as well.
class FakeBannerUnit final : public Units::IMrecUnit {
public:
    bool Loaded = true;
    bool Visible = false;
    Engine::Vector2 SizeInPixels{300.0f, 250.0f};
    struct Position {
        int X;
        int Y;
        bool Transposed;
    };
    // One entry for each SetPosition call, in order and not cleared, so an unchanged size proves
    // that nothing was placed.
    std::vector<Position> Positions;

    Engine::Vector2 GetAdSizeInPixels() const override { return SizeInPixels; }
    // Half the pixel size, so 300 x 250 pixels give 150 x 125 and the two sizes can be told apart.
    Engine::Vector2 GetAdSizeInDp() const override { return SizeInPixels * 0.5f; }
    std::string GetAdUnitId() const override { return "fake-banner"; }
    bool IsLoaded() const override { return Loaded; }
    void DestroyAdUnit() override {}
    bool IsCurrentlyVisible() const override { return Visible; }
    std::string GetLatestAdResponseInfo() const override { return {}; }
    void SetPositionToTop() override {}
    void SetPositionToBottom() override {}
    // Returns whether the state changed: hiding a hidden unit gives false and leaves it as it was.
    bool SetVisibility(bool setToVisible) override {
        if (Visible == setToVisible) {
            return false;
        }
        Visible = setToVisible;
        return true;
    }
    void SetPosition(int x, int y, bool transposed) override { Positions.push_back({x, y, transposed}); }
    void SetPositionBasedOnPercentage(float, float) override {}
};

class FakeInterstitialUnit final : public Units::IInterstitialUnit {
public:
    bool Loaded = true;
    int Shows = 0;
    std::function<void()> CloseAction;

    std::string GetAdUnitId() const override { return "fake-interstitial"; }
    bool IsLoaded() const override { return Loaded; }
    void DestroyAdUnit() override {}
    std::string GetLatestAdResponseInfo() const override { return {}; }
    // A refusal returns before the callback is kept and does not run it, so ending the request is
    // left to the caller. An accepted request replaces the action of the one before.
    bool Show(std::function<void()> onCloseInterstitial) override {
        if (!Loaded) {
            return false;
        }
        ++Shows;
        CloseAction = std::move(onCloseInterstitial);
        return true;
    }
    /// The ad closed: the unit runs the close action it kept.
    void Close() const {
        // Empty until a request is accepted, and calling an empty std::function throws. The action
        // is not cleared afterwards, so a second Close runs it again; tests use this to report one
        // ad's end twice.
        if (CloseAction) {
            CloseAction();
        }
    }
};

class FakeRewardedUnit final : public Units::IRewardedUnit {
public:
    bool Loaded = true;
    /// Takes a request without a preloaded ad (an on-demand load starts).
    bool HasFastClient = false;
    /// Runs inside Show, after the request was taken (a load that fails at once).
    std::function<void(const Units::RewardedAdCallbacks&)> DuringShow;
    Units::RewardedAdCallbacks Callbacks;
    int Shows = 0;

    std::string GetAdUnitId() const override { return "fake-rewarded"; }
    bool IsLoaded() const override { return Loaded; }
    void DestroyAdUnit() override {}
    std::string GetMediationAdapterClassName() const override { return {}; }
    bool Show(const Units::RewardedAdCallbacks& callbacks) override {
        // Either flag is enough: Loaded false with HasFastClient true is the on-demand case.
        if (!Loaded && !HasFastClient) {
            return false;
        }
        ++Shows;
        // Stored before DuringShow runs, because that hook is handed the stored copy. It runs
        // before Show returns, so the wrapper can get a callback while still inside its own
        // request.
        Callbacks = callbacks;
        if (DuringShow) {
            DuringShow(Callbacks);
        }
        return true;
    }
};

// Three counters can be set by a test; the other figures are fixed at zero.
class FakeCustomEventLib final : public Plinth::Modules::CustomEvents::ICustomEventLib {
public:
    std::int32_t Days = 0;
    std::int64_t Launches = 0;
    std::int64_t GamesStarted = 0;

    std::int32_t NumDaysSinceInstallation() const override { return Days; }
    std::int64_t TotalDailySessions() const override { return 0; }
    std::int64_t TotalMinutesPlayed() const override { return 0; }
    std::int64_t NumSessionsPlayedSinceInstallation() const override { return Launches; }
    std::int64_t TotalStartGame() const override { return GamesStarted; }
    std::int64_t TotalEndGame() const override { return 0; }
    float InterstitialRatio() const override { return 0.0f; }
    float AllAdsRatio() const override { return 0.0f; }
    std::int64_t CumulativeLtv() const override { return 0; }
};

/// The log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        Engine::SetLogEnabled(true);
        _sink = Engine::AddLogSink([this](const Engine::LogEntry& entry) { Lines.push_back(entry.Message); });
    }
    ~LogCapture() { Engine::RemoveLogSink(_sink); }
    // The sink holds this object's address and the destructor removes it by its number, so a copy
    // would remove the same sink twice.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(const std::string& line) const {
        int count = 0;
        for (const std::string& written : Lines) {
            // The comparison adds 1 or 0. It matches the whole line, so a part of a message counts
            // as nothing.
            count += written == line;
        }
        return count;
    }

    std::vector<std::string> Lines;

private:
    Engine::ScopedLogMute _mute; // keeps the expected errors off the test output
    int _sink = 0;
};

} // namespace AdsWrapperTest
