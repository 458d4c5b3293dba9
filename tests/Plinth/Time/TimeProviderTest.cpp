/*
 * Checks which clock a TimeProvider answers from: the online clock while it is available, and the
 * device clock in UTC otherwise. A stub stands in for the online clock and is switched by setting
 * its fields, either as a plain object or as an engine component that can be destroyed under the
 * provider. The rest covers the stored 64-bit date form, the mock provider and the conversion to
 * and from Unix seconds.
 */
#include "Plinth/Time/TimeProvider.h"

#include "Plinth/Modules/OnlineTime/IOnlineTime.h"
#include "Plinth/Time/TimeHelper.h"
#include "Plinth/Time/TimeProviderMock.h"
#include "support/EngineTestContext.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace TimeProviderTest {

using Plinth::Modules::OnlineTime::IOnlineTime;
using Plinth::Modules::OnlineTime::OnlineTimeService;
using Plinth::Time::DateTime;
using Plinth::Time::DateTimeKind;
using Plinth::Time::TimeHelper;
using Plinth::Time::TimeProvider;
using Plinth::Time::TimeProviderMock;
using Plinth::Time::TimeSpan;

// Starts unavailable with a date in 2000, far from the device clock, so a test can tell which of
// the two clocks answered. Fetching does nothing; state changes when a test writes the fields.
class StubOnlineTime : public IOnlineTime {
public:
    DateTime Now = DateTime::FromParts(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    bool Available = false;

    DateTime NowUtc() const override { return Now; }
    bool IsAvailable() const override { return Available; }
    const std::vector<std::shared_ptr<OnlineTimeService>>& Services() const override { return _services; }
    void FetchTime() override {}

private:
    std::vector<std::shared_ptr<OnlineTimeService>> _services;
};

// Gives the stub an engine lifetime, so that a handle to it can outlive the object.
class OnlineTimeComponent final : public Engine::Component, public StubOnlineTime {};

void ExpectDeviceUtcNow(const DateTime& value) {
    EXPECT_EQ(value.GetKind(), DateTimeKind::Utc);
    // The clock is read again after the value was taken, so the gap should not be negative. Five
    // seconds leaves room for a slow machine.
    const auto gap = DateTime::UtcNow() - value;
    EXPECT_GE(gap, TimeSpan::zero());
    EXPECT_LT(gap, std::chrono::seconds(5));
}

TEST(TimeProviderTest, DeviceClockWhileTheOnlineClockIsUnavailable) {
    StubOnlineTime online;
    const TimeProvider provider(online);
    EXPECT_FALSE(provider.NowOnline().has_value());
    ExpectDeviceUtcNow(provider.Now());
    // NowLocal means the device's own clock, not local time: the helper expects kind Utc here too.
    ExpectDeviceUtcNow(provider.NowLocal());
}

TEST(TimeProviderTest, FollowsTheOnlineClockOnceAvailable) {
    StubOnlineTime online;
    const TimeProvider provider(online);
    // Switched after the provider was built, which shows that availability is asked for at the
    // time of the call and not remembered.
    online.Available = true;
    EXPECT_EQ(provider.NowOnline(), online.Now);
    EXPECT_EQ(provider.Now(), online.Now); // although the device clock says otherwise
    ExpectDeviceUtcNow(provider.NowLocal());
}

TEST(TimeProviderTest, AnOnlineClockComponentThatIsGoneCountsAsUnavailable) {
    BpTest::EngineTestContext engine;
    auto* clock = Engine::GameObject::Create("OnlineTime")->AddComponent<OnlineTimeComponent>();
    clock->Available = true;
    const TimeProvider provider(Engine::MakeHandle(clock));
    EXPECT_EQ(provider.Now(), clock->Now);

    Engine::Destroy(clock->GetGameObject());
    // The component is gone once this frame has run, so clock must not be used after this point.
    // The provider holds a handle and falls back to the device clock.
    engine.Step();
    EXPECT_FALSE(provider.NowOnline().has_value());
    ExpectDeviceUtcNow(provider.Now());
}

TEST(TimeProviderTest, LongFormMatchesTheStoredValues) {
    StubOnlineTime online;
    const TimeProvider provider(online);
    const DateTime date = DateTime::FromParts(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(provider.ToLong(date), 5242508834427387904);
    const DateTime back = provider.FromLong(5242508834427387904);
    EXPECT_EQ(back, date);
    EXPECT_EQ(back.GetKind(), DateTimeKind::Utc);
}

TEST(TimeProviderTest, MockReturnsTheDateItWasGiven) {
    TimeProviderMock mock;
    EXPECT_EQ(mock.NowLocal().GetKind(), DateTimeKind::Local);
    const DateTime date = DateTime::FromParts(2030, 5, 6, 7, 8, 9, DateTimeKind::Utc);
    // One setter drives all three readings. The date keeps the Utc kind it came with, although the
    // mock's initial reading is Local.
    mock.SetNowLocal(date);
    EXPECT_EQ(mock.Now(), date);
    EXPECT_EQ(mock.NowOnline(), date);
    EXPECT_EQ(mock.NowLocal(), date);
    EXPECT_EQ(mock.FromLong(mock.ToLong(date)), date);
}

TEST(TimeHelperTest, UnixSecondsBothWays) {
    EXPECT_EQ(TimeHelper::ToDateTime(0), DateTime::UnixEpoch());
    EXPECT_EQ(TimeHelper::ToDateTime(0).GetKind(), DateTimeKind::Utc);
    EXPECT_EQ(TimeHelper::ToDateTime(946684800), DateTime::FromParts(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(TimeHelper::ToDateTime(-1), DateTime::FromParts(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc));

    const DateTime epoch = DateTime::UnixEpoch();
    // Fractions are cut toward zero on both sides of the epoch: 1.9 s gives 1, -0.5 s gives 0 and
    // -1.5 s gives -1, where rounding down would give -1 and -2 for the last two.
    EXPECT_EQ(TimeHelper::ToUnixTime(epoch + std::chrono::milliseconds(1900)), 1);
    EXPECT_EQ(TimeHelper::ToUnixTime(epoch - std::chrono::milliseconds(500)), 0); // toward zero
    EXPECT_EQ(TimeHelper::ToUnixTime(epoch - std::chrono::milliseconds(1500)), -1);
    EXPECT_EQ(TimeHelper::ToUnixTime(TimeHelper::ToDateTime(1700000000)), 1700000000);
    // 400 billion seconds are more than 12,000 years, well past the last date in the year 9999.
    EXPECT_THROW(TimeHelper::ToDateTime(400'000'000'000), Plinth::Time::DateTimeRangeException);
}

TEST(TimeHelperTest, ADateNotMarkedUtcIsLocalTime) {
    // Holds in whatever zone the machine uses, because the same offset is applied going out and
    // taken off coming back.
    const DateTime local = DateTime::UnixEpoch().ToLocalTime();
    EXPECT_EQ(TimeHelper::ToUnixTime(local), 0);
}

} // namespace TimeProviderTest
