#pragma once
// Lifetime ad statistics of the installation: per format the impressions the game wanted to
// show (desired) and those that really showed, and the cumulative ad revenue in micros. The
// ratios are real over desired. Every change is stored at once in the data cache, so the
// values survive restarts; the counts of older versions, kept in two files of the data
// folder, are taken over at the first start that finds them. With event registration on it
// counts the event hub's desired and real interstitial and rewarded impressions (not the
// on-demand rewarded ones, banners or medium rectangles) and adds every paid event's revenue.
// The custom event rules read it through ICustomEventAdStatistics. Main thread.
#include "Plinth/Modules/Advertisement/BraskAdType.h"
#include "Plinth/Modules/CustomEvents/ICustomEventAdStatistics.h"
#include "platform/engine/Event.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::Advertisement {

class AdsStats final : public CustomEvents::ICustomEventAdStatistics {
public:
    using CountsByAdType = std::map<BraskAdType, std::int32_t>;

    static constexpr const char* DesiredImpressionsPrefs = "desired_impressions_data";
    static constexpr const char* ImpressionsPrefs = "impressions_data";
    static constexpr const char* CumulativeLtvKey = "cumulative_ltv";
    static constexpr const char* DesiredImpressionsFile = "/desiredImpressionsData.json";
    static constexpr const char* ImpressionsFile = "/impressionsData.json";
    /// A legacy file larger than this is not read.
    static constexpr std::uintmax_t MaxLegacyFileSize = 64 * 1024;

    /// The legacy files' paths in the app's data folder (empty without one).
    static std::string DesiredImpressionsPath();
    static std::string ImpressionsPath();

    /// Loads the statistics; with `shouldRegisterEvents` counts the event hub's events for
    /// as long as it lives.
    explicit AdsStats(bool shouldRegisterEvents);
    AdsStats(const AdsStats&) = delete;
    AdsStats& operator=(const AdsStats&) = delete;

    std::int64_t GetCumulativeLtv() const override { return _cumulativeLtv; }
    /// Stores the value at once.
    void SetCumulativeLtv(std::int64_t micros);

    void RegisterDesiredImpressionOfAdType(BraskAdType adType);
    void RegisterImpressionOfAdType(BraskAdType adType);
    /// Real over desired of the format when both are above 0, else 0; may exceed 1.
    float GetSuccessShowRatioOfAdType(BraskAdType adType) const;
    /// The same over the sums of every format.
    float GetSuccessShowRatioOfAllAds() const;
    std::int32_t GetTotalDesiredImpressionsOfAdType(BraskAdType adType) const;
    std::int32_t GetTotalImpressionsOfAdType(BraskAdType adType) const;
    std::int32_t GetDesiredImpressionOfAllAds() const;
    std::int32_t GetImpressionsOfAllAds() const;
    /// Both counts of the format back to 0, stored.
    void ResetShowRatioOfAdType(BraskAdType adType);

    const CountsByAdType& GetDesiredImpressions() const { return _desiredImpressionsByAdType; }
    const CountsByAdType& GetImpressions() const { return _impressionsByAdType; }

    float GetInterstitialSuccessShowRatio() const override {
        return GetSuccessShowRatioOfAdType(BraskAdType::Interstitial);
    }
    float GetAllAdsSuccessShowRatio() const override { return GetSuccessShowRatioOfAllAds(); }

private:
    static CountsByAdType LoadCounts(const std::string& legacyPath, const char* prefsKey);
    static std::optional<CountsByAdType> ReadLegacyFile(const std::string& path, bool& readable);
    static void CompleteCounts(CountsByAdType& counts);
    static std::int32_t Sum(const CountsByAdType& counts);
    void RegisterEvents();

    CountsByAdType _desiredImpressionsByAdType;
    CountsByAdType _impressionsByAdType;
    std::int64_t _cumulativeLtv = 0;
    std::vector<Engine::Subscription> _subscriptions; ///< dropped with the statistics
};

} // namespace Plinth::Modules::Advertisement
