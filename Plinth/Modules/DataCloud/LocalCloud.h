#pragma once
// The provider the system uses: "cloud" copies kept in the lite save store on the device.
// Each record is stored under its own key; the list of held keys, in the order of their
// first push, is stored under "local-cloud". It is always ready, signed in and available,
// and never raises its events (nothing changes it from outside). Main thread only.
#include "Plinth/Modules/DataCloud/ICloudProvider.h"
#include "Plinth/Serialization/JsonRecord.h"

#include <string>
#include <vector>

namespace Plinth::Modules::DataCloud {

class LocalCloud final : public ICloudProvider {
public:
    static constexpr const char* CacheSaveKey = "local-cloud";

    /// The stored list of held keys.
    struct CachedData {
        std::vector<std::string> Ids;
        PLINTH_JSON_FIELDS(Ids)
    };

    IdsEvent& DataUpdated() override { return _dataUpdated; }
    AccountEvent& AccountChanged() override { return _accountChanged; }
    /// Loads the key list; an unreadable one is logged and replaced by an empty list (the
    /// records themselves stay under their keys).
    void Initialize() override;
    void TryToSignIn(bool /*availableUi*/ = true) override {}
    ModuleStatus GetModuleStatus() const override { return ModuleStatus::Ready; }
    AccountStatus GetAccountStatus() const override { return AccountStatus::LoggedIn; }
    bool IsAvailable() const override { return true; }
    void Synchronize() override {}
    void SetData(const std::string& key, const std::string& data) override;
    /// Empty text for a key never set.
    std::optional<std::string> GetData(const std::string& key) override;
    void RemoveData(const std::string& key) override;
    std::vector<std::string> GetAllIds() const override { return _cache.Ids; }

private:
    void StoreIds();

    CachedData _cache;
    IdsEvent _dataUpdated;
    AccountEvent _accountChanged;
};

} // namespace Plinth::Modules::DataCloud
