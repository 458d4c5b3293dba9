#pragma once
// DataCache's default back-end: the engine's preference storage (Engine::PlayerPrefs).
// The preferences type their values, so a key written as text reads 0 as an integer and
// the other way round. 64-bit values are kept as their decimal text. Stateless: it follows
// whatever store the current engine context installed.
#include "Plinth/DataCacheStorage.h"

namespace Plinth {

class DataCacheStoragePrefs final : public IDataCacheStorage {
public:
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    std::int32_t GetInt(const std::string& key) override;
    /// Written as the decimal text of the value, with "-" when negative.
    void SetLong(const std::string& key, std::int64_t value) override;
    /// The stored text parsed as a 64-bit number; 0 when missing or not a number.
    std::int64_t GetLong(const std::string& key) override;
    bool HasKey(const std::string& key) override;
    std::vector<std::string> GetKeys() override;
    void DeleteKey(const std::string& key) override;
    /// Flushes the preference storage (one transaction).
    void Save() override;
};

} // namespace Plinth
