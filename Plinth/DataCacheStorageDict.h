#pragma once
// An in-memory back-end with the same contract as the preference one: every value is kept
// as text, integers as their decimal text. Save() does nothing. Nothing installs it by
// default; DataCache::SetStorage can.
#include "Plinth/DataCacheStorage.h"

#include <map>

namespace Plinth {

class DataCacheStorageDict final : public IDataCacheStorage {
public:
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    std::int32_t GetInt(const std::string& key) override;
    void SetLong(const std::string& key, std::int64_t value) override;
    std::int64_t GetLong(const std::string& key) override;
    bool HasKey(const std::string& key) override;
    std::vector<std::string> GetKeys() override;
    void DeleteKey(const std::string& key) override;
    void Save() override {}

private:
    std::map<std::string, std::string> _values;
};

} // namespace Plinth
