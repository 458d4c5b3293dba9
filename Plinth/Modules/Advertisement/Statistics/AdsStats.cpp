/*
 * Keeps two maps of counts by ad format and one revenue sum, each written back to the data cache
 * whenever it changes. Construction loads all three first and only then subscribes to the event
 * hub, so that no event is counted into values about to be replaced. The counts pass through
 * LoadCounts, which tries the legacy file, then the cache, then zero. After that the hub's
 * callbacks and direct calls end in the same Register and Set methods, and the ratios are computed
 * from the maps on request.
 */
#include "Plinth/Modules/Advertisement/Statistics/AdsStats.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Config/DictionaryOfBraskAdTypeInt.h"
#include "Plinth/Serialization/JsonUtility.h"
#include "platform/engine/Application.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Plinth::Modules::Advertisement {

namespace {

// The file constants begin with a slash, so without a folder the joined path would point at the
// root of the file system. An empty result tells LoadCounts to skip the file.
std::string InDataFolder(const char* file) {
    const std::string folder = Engine::Application::GetPersistentDataPath();
    return folder.empty() ? std::string() : folder + file;
}

} // namespace

std::string AdsStats::DesiredImpressionsPath() { return InDataFolder(DesiredImpressionsFile); }
std::string AdsStats::ImpressionsPath() { return InDataFolder(ImpressionsFile); }

AdsStats::AdsStats(bool shouldRegisterEvents)
    : _desiredImpressionsByAdType(LoadCounts(DesiredImpressionsPath(), DesiredImpressionsPrefs)),
      _impressionsByAdType(LoadCounts(ImpressionsPath(), ImpressionsPrefs)),
      _cumulativeLtv(DataCache::GetLong(CumulativeLtvKey)) {
    if (shouldRegisterEvents) {
        RegisterEvents();
    }
}

// The legacy file wins over the stored map: an older version wrote it last. Once its counts
// are stored under the new key it is deleted; a file that cannot be read is left in place
// (logged) so nothing is lost, and the stored map or zero is used.
AdsStats::CountsByAdType AdsStats::LoadCounts(const std::string& legacyPath, const char* prefsKey) {
    std::optional<CountsByAdType> counts;
    std::error_code error;
    // The error_code overload reports failure without throwing; a path that cannot be checked
    // counts as absent.
    if (!legacyPath.empty() && std::filesystem::exists(legacyPath, error)) {
        bool readable = false;
        // Three outcomes: counts with readable set are stored and the file removed; no counts with
        // readable set (an empty file) only removes it; neither keeps the file and falls back to
        // the cache.
        counts = ReadLegacyFile(legacyPath, readable);
        // Stored before the removal below, so that a stop between the two steps leaves the file to
        // be read at the next start.
        if (counts) {
            DataCache::SaveData(prefsKey, *counts, true);
        }
        if (readable) {
            std::filesystem::remove(legacyPath, error);
        }
    }
    if (!counts) {
        try {
            counts = DataCache::LoadData<CountsByAdType>(prefsKey);
        } catch (const std::exception& failure) {
            Debug::LogErrorFormat("[BraskAds]: stored ad statistics \"{0}\" could not be read ({1}); counting starts "
                                  "from zero",
                                  prefsKey, failure.what());
        }
    }
    CountsByAdType result = counts.value_or(CountsByAdType{});
    CompleteCounts(result);
    return result;
}

// The caller passes `readable` as false; it is set only where the file has served its purpose and
// may be deleted.
std::optional<AdsStats::CountsByAdType> AdsStats::ReadLegacyFile(const std::string& path, bool& readable) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // Checked before reading, so an oversized file never gets into memory. A file of exactly 65536
    // bytes is still read.
    if (error || size > MaxLegacyFileSize) {
        Debug::LogErrorFormat("[BraskAds]: old ad statistics file {0} is not read (too large or not a file)", path);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Must come before the empty test: a file that fails to open also yields no text, and would
    // otherwise be taken for an empty one and deleted.
    if (!in.good() && !in.eof()) {
        Debug::LogErrorFormat("[BraskAds]: old ad statistics file {0} could not be read", path);
        return std::nullopt;
    }
    if (text.empty()) {
        readable = true; // nothing to take over; the file goes
        return std::nullopt;
    }
    try {
        // Parsing may throw, so `readable` is set only afterwards and a malformed file stays in
        // place.
        auto counts = Serialization::JsonUtility::FromJson<DictionaryOfBraskAdTypeInt>(text).ToMap();
        readable = true;
        return counts;
    } catch (const std::exception& failure) {
        Debug::LogErrorFormat("[BraskAds]: old ad statistics file {0} could not be read ({1}); it is kept", path,
                              failure.what());
        return std::nullopt;
    }
}

// try_emplace leaves existing counts alone and adds only the missing formats. Other formats get
// their entry when they are first counted.
void AdsStats::CompleteCounts(CountsByAdType& counts) {
    for (const BraskAdType adType : {BraskAdType::Interstitial, BraskAdType::MediumRect, BraskAdType::RewardedVideo}) {
        counts.try_emplace(adType, 0);
    }
}

// The callbacks capture this, so the subscriptions must not outlive the object. They are held in
// the last member, which is destroyed before the counts.
void AdsStats::RegisterEvents() {
    EventManager& hub = EventManager::Instance();
    _subscriptions.push_back(hub.OnDesiredImpressionInterstitial().Subscribe(
        [this] { RegisterDesiredImpressionOfAdType(BraskAdType::Interstitial); }));
    _subscriptions.push_back(hub.OnDesiredImpressionRewardedVideo().Subscribe(
        [this] { RegisterDesiredImpressionOfAdType(BraskAdType::RewardedVideo); }));
    _subscriptions.push_back(
        hub.OnImpressionInterstitial().Subscribe([this] { RegisterImpressionOfAdType(BraskAdType::Interstitial); }));
    _subscriptions.push_back(
        hub.OnImpressionRewardedVideo().Subscribe([this] { RegisterImpressionOfAdType(BraskAdType::RewardedVideo); }));
    _subscriptions.push_back(hub.OnAdPaidEvent().Subscribe(
        [this](BraskAdType, std::int64_t valueMicros, const std::string&, const std::string&) {
            // SetCumulativeLtv replaces the value, so the addition happens here: 1000000 plus an
            // event of 2500 stores 1002500.
            SetCumulativeLtv(_cumulativeLtv + valueMicros);
        }));
}

void AdsStats::SetCumulativeLtv(std::int64_t micros) {
    _cumulativeLtv = micros;
    DataCache::SaveLong(CumulativeLtvKey, micros);
}

void AdsStats::RegisterDesiredImpressionOfAdType(BraskAdType adType) {
    // A format without an entry starts from 0 through operator[]. The whole map is stored, not
    // just the changed count.
    ++_desiredImpressionsByAdType[adType];
    DataCache::SaveData(DesiredImpressionsPrefs, _desiredImpressionsByAdType, true);
}

void AdsStats::RegisterImpressionOfAdType(BraskAdType adType) {
    ++_impressionsByAdType[adType];
    DataCache::SaveData(ImpressionsPrefs, _impressionsByAdType, true);
}

// 7 shown of 10 desired gives 0.7. With nothing desired the result is 0 even if some were shown,
// which also avoids a division by zero.
float AdsStats::GetSuccessShowRatioOfAdType(BraskAdType adType) const {
    const std::int32_t desired = GetTotalDesiredImpressionsOfAdType(adType);
    const std::int32_t real = GetTotalImpressionsOfAdType(adType);
    return desired > 0 && real > 0 ? static_cast<float>(real) / static_cast<float>(desired) : 0.0f;
}

// A ratio of sums, not the mean of the formats' ratios: 9 of 10 and 10 of 90 give 19 / 100 = 0.19,
// so frequent formats weigh more.
float AdsStats::GetSuccessShowRatioOfAllAds() const {
    const std::int32_t desired = GetDesiredImpressionOfAllAds();
    const std::int32_t real = GetImpressionsOfAllAds();
    return desired > 0 && real > 0 ? static_cast<float>(real) / static_cast<float>(desired) : 0.0f;
}

std::int32_t AdsStats::GetTotalDesiredImpressionsOfAdType(BraskAdType adType) const {
    // Uses find because operator[] would insert an entry and is not available on a const map.
    const auto found = _desiredImpressionsByAdType.find(adType);
    return found != _desiredImpressionsByAdType.end() ? found->second : 0;
}

std::int32_t AdsStats::GetTotalImpressionsOfAdType(BraskAdType adType) const {
    const auto found = _impressionsByAdType.find(adType);
    return found != _impressionsByAdType.end() ? found->second : 0;
}

std::int32_t AdsStats::Sum(const CountsByAdType& counts) {
    std::int64_t sum = 0;
    for (const auto& [adType, count] : counts) {
        sum += count;
    }
    return static_cast<std::int32_t>(sum);
}

std::int32_t AdsStats::GetDesiredImpressionOfAllAds() const { return Sum(_desiredImpressionsByAdType); }
std::int32_t AdsStats::GetImpressionsOfAllAds() const { return Sum(_impressionsByAdType); }

// Both counts go back together, since clearing one alone would distort the ratio. The sums over
// all formats drop by the same amounts.
void AdsStats::ResetShowRatioOfAdType(BraskAdType adType) {
    _impressionsByAdType[adType] = 0;
    _desiredImpressionsByAdType[adType] = 0;
    DataCache::SaveData(ImpressionsPrefs, _impressionsByAdType, true);
    DataCache::SaveData(DesiredImpressionsPrefs, _desiredImpressionsByAdType, true);
}

} // namespace Plinth::Modules::Advertisement
