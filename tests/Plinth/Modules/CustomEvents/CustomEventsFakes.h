/*
 * Lets a test set plain fields that the code under test then reads through the custom event
 * interfaces. The metric, provider and statistics fakes answer straight from those fields, so a
 * change shows on the next call. The frameworks fake also takes input: it keeps the names it
 * accepted in call order. FixedClock replaces the shared library clock for its own lifetime, so
 * one should exist at a time.
 */
#pragma once
// Recording fakes for the custom event tests: metrics set by hand, services that record
// what they were handed, ad statistics with set values, and a fixed library clock.
#include "Plinth/Modules/CustomEvents/CustomEventClock.h"
#include "Plinth/Modules/CustomEvents/ICustomEventAdStatistics.h"
#include "Plinth/Modules/CustomEvents/ICustomEventLib.h"
#include "Plinth/Modules/CustomEvents/ICustomEventLibDataProvider.h"
#include "Plinth/Modules/CustomEvents/ICustomEventLibFrameworks.h"
#include "Plinth/Time/DateTime.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace CustomEventsTest {

using Plinth::Time::DateTime;
using Plinth::Time::DateTimeKind;

// Leaving out the time gives midnight, so Utc(2024, 5, 20) is 00:00:00 on that day.
inline DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime::FromParts(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

/// Every metric a plain field.
struct FakeMetrics final : Plinth::Modules::CustomEvents::ICustomEventLib {
    std::int32_t DaysSinceInstallation = 0;
    std::int64_t DailySessions = 0;
    std::int64_t MinutesPlayed = 0;
    std::int64_t Sessions = 0;
    std::int64_t StartGames = 0;
    std::int64_t EndGames = 0;
    float Interstitial = 0.0f;
    float AllAds = 0.0f;
    std::int64_t Ltv = 0;

    std::int32_t NumDaysSinceInstallation() const override { return DaysSinceInstallation; }
    std::int64_t TotalDailySessions() const override { return DailySessions; }
    std::int64_t TotalMinutesPlayed() const override { return MinutesPlayed; }
    std::int64_t NumSessionsPlayedSinceInstallation() const override { return Sessions; }
    std::int64_t TotalStartGame() const override { return StartGames; }
    std::int64_t TotalEndGame() const override { return EndGames; }
    float InterstitialRatio() const override { return Interstitial; }
    float AllAdsRatio() const override { return AllAds; }
    std::int64_t CumulativeLtv() const override { return Ltv; }
};

/// Records every name handed over; refuses or throws on the names it is told to.
struct RecordingFrameworks final : Plinth::Modules::CustomEvents::ICustomEventLibFrameworks {
    // Starts true, so a test has to switch it off to get the not-ready path; SendEvent does not
    // look at it.
    bool Ready = true;
    std::vector<std::string> Sent;
    std::set<std::string> Refuse;
    std::set<std::string> Throw;

    bool AreFrameworksReady() const override { return Ready; }
    bool SendEvent(const std::string& name) override {
        // Throw is looked at before Refuse, so a name in both sets throws. Either way the name is
        // not added to Sent.
        if (Throw.contains(name)) {
            throw std::runtime_error("service down");
        }
        if (Refuse.contains(name)) {
            return false;
        }
        // Repeats are kept: sending the same name twice leaves two entries, which lets a test
        // catch a double send.
        Sent.push_back(name);
        return true;
    }
};

struct FakeDataProvider final : Plinth::Modules::CustomEvents::ICustomEventLibDataProvider {
    float Interstitial = 0.0f;
    float AllAds = 0.0f;
    std::int64_t Ltv = 0;
    float InterstitialRatio() const override { return Interstitial; }
    float AllAdsRatio() const override { return AllAds; }
    std::int64_t CumulativeLtv() const override { return Ltv; }
};

struct FakeAdStatistics final : Plinth::Modules::CustomEvents::ICustomEventAdStatistics {
    float Interstitial = 0.0f;
    float AllAds = 0.0f;
    std::int64_t Ltv = 0;
    float GetInterstitialSuccessShowRatio() const override { return Interstitial; }
    float GetAllAdsSuccessShowRatio() const override { return AllAds; }
    std::int64_t GetCumulativeLtv() const override { return Ltv; }
};

/// Holds the library clock at a set time while it lives.
class FixedClock {
public:
    explicit FixedClock(DateTime now) : _now(now) {
        // The callback holds this and reads _now on each call, so Set and Advance take effect
        // without installing it again. It also ties the callback to this object's address, which
        // is why copying is deleted below.
        Plinth::Modules::CustomEvents::CustomEventClock::Set([this] { return _now; });
    }
    // An empty function takes the callback out before _now goes away; left in place, the next
    // clock read would use a dead object.
    ~FixedClock() { Plinth::Modules::CustomEvents::CustomEventClock::Set({}); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    void Set(DateTime now) { _now = now; }
    void Advance(Plinth::Time::TimeSpan by) { _now = _now + by; }
    DateTime Now() const { return _now; }

private:
    DateTime _now;
};

} // namespace CustomEventsTest

#include "Plinth/IEventManager.h"

namespace CustomEventsTest {

/// The game's events without the global hub.
struct FakeEventManager final : Plinth::IEventManager {
    Engine::Event<> Finished;
    Engine::Event<> Started;
    Engine::Event<> Ended;
    Engine::Event<> CanDistract;
    Engine::Event<>& GameRoundFinished() override { return Finished; }
    Engine::Event<>& GameRoundStarted() override { return Started; }
    Engine::Event<>& GameEnded() override { return Ended; }
    Engine::Event<>& OnCanDistractUser() override { return CanDistract; }
    // Raises the same event that GameRoundFinished returns, so handlers added through that getter
    // hear it.
    void EmitGameRoundFinished() override { Finished.Raise(); }
};

} // namespace CustomEventsTest
