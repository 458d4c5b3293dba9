/*
 * Loads, shares and stores the trackers' counters. Callers change the record through the reference
 * from Get and then call Save, which writes that same object. Loading tries the old file first and
 * falls back to the data cache.
 */
#include "Plinth/Modules/AnalyticsSystem/Data.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/AnalyticsSystem/AnalyticsConfig.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Plinth::Modules::AnalyticsSystem {
namespace {

// An empty optional means "not loaded yet", which is how Set(nullopt) makes the next Get load
// again. That call also destroys the record, so references from an earlier Get must not be kept
// across it.
std::optional<Data>& Shared() {
    static std::optional<Data> data;
    return data;
}

} // namespace

Data& Data::Get() {
    auto& shared = Shared();
    if (!shared) {
        shared = Load();
        if (!shared) {
            shared = Data{};
        }
    }
    return *shared;
}

void Data::Set(std::optional<Data> data) { Shared() = std::move(data); }

std::optional<Data> Data::Load() {
    std::optional<Data> result;
    try {
        const std::filesystem::path file = Config::DataSavingPath();
        std::error_code error;
        if (!file.empty() && std::filesystem::exists(file, error)) {
            const auto size = std::filesystem::file_size(file, error);
            // The error is tested first because the size means nothing after a failure. An empty
            // file falls through to the stored record.
            if (!error && size > 0) {
                // Exactly 65536 bytes still passes; one more throws, and the catch below then
                // returns nullopt without consulting the cache.
                if (size > MaxFileBytes) {
                    throw std::runtime_error("the old analytics file is too large to import (" + std::to_string(size) +
                                             " bytes)");
                }
                std::ifstream in(file, std::ios::binary);
                std::ostringstream text;
                text << in.rdbuf();
                result = DataCache::Deserialize<Data>(text.str());
                // Closed before the removal because Windows can refuse to delete an open file.
                // Parsing comes earlier still, so an exception there leaves the file in place.
                in.close();
                std::filesystem::remove(file);
                Debug::Log("[Analytics] Imported the old analytics data file");
                return result;
            }
        }
        result = DataCache::LoadData<Data>(Config::DataPrefsName);
    } catch (const std::exception& error) {
        Debug::LogError("[Analytics] Can't load analytics data");
        Debug::LogException(error);
    }
    return result;
}

void Data::Save() {
    try {
        DataCache::SaveData(Config::DataPrefsName, Get(), true);
    } catch (const std::exception& error) {
        Debug::LogError("[Analytics] Can't save analytics data");
        Debug::LogException(error);
    }
}

} // namespace Plinth::Modules::AnalyticsSystem
