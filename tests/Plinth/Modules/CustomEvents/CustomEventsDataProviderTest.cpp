/*
 * Checks that the data provider looks its ad statistics up again on each read through a callback.
 * Without a callback, or while it returns null, the readings are zero; afterwards they follow the
 * statistics object.
 */
#include "Plinth/Modules/CustomEvents/CustomEventsDataProvider.h"

#include "CustomEventsFakes.h"

#include <gtest/gtest.h>

namespace CustomEventsTest {

using Plinth::Modules::CustomEvents::CustomEventsDataProvider;
using Plinth::Modules::CustomEvents::ICustomEventAdStatistics;

TEST(CustomEventsDataProviderTest, ReadsZeroWithoutStatisticsAndTheCurrentValuesWithThem) {
    EXPECT_EQ(CustomEventsDataProvider().InterstitialRatio(), 0.0f) << "no ads module";
    EXPECT_EQ(CustomEventsDataProvider().CumulativeLtv(), 0);

    FakeAdStatistics stats;
    // The lambda captures this pointer by reference, so pointing it at stats later reaches the
    // provider that is already built.
    const ICustomEventAdStatistics* found = nullptr;
    const CustomEventsDataProvider provider([&] { return found; });
    EXPECT_EQ(provider.InterstitialRatio(), 0.0f);
    EXPECT_EQ(provider.AllAdsRatio(), 0.0f);
    EXPECT_EQ(provider.CumulativeLtv(), 0);

    found = &stats;
    stats.Interstitial = 0.75f;
    stats.AllAds = 0.5f;
    stats.Ltv = 1'000'000;
    EXPECT_FLOAT_EQ(provider.InterstitialRatio(), 0.75f);
    EXPECT_FLOAT_EQ(provider.AllAdsRatio(), 0.5f);
    EXPECT_EQ(provider.CumulativeLtv(), 1'000'000);
    stats.Ltv = 2'000'000; // nothing cached
    EXPECT_EQ(provider.CumulativeLtv(), 2'000'000);
}

} // namespace CustomEventsTest
