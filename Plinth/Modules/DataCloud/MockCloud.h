#pragma once
// A test double of a cloud provider: an in-memory map from key to text. Always ready,
// signed in and available; never raises its events. The running system does not use it.
#include "Plinth/Modules/DataCloud/ICloudProvider.h"

#include <map>
#include <string>
#include <vector>

namespace Plinth::Modules::DataCloud {

class MockCloud final : public ICloudProvider {
public:
    IdsEvent& DataUpdated() override { return _dataUpdated; }
    AccountEvent& AccountChanged() override { return _accountChanged; }
    /// Starts an empty map.
    void Initialize() override { _data.clear(); }
    void TryToSignIn(bool /*availableUi*/ = true) override {}
    ModuleStatus GetModuleStatus() const override { return ModuleStatus::Ready; }
    AccountStatus GetAccountStatus() const override { return AccountStatus::LoggedIn; }
    bool IsAvailable() const override { return true; }
    void Synchronize() override {}
    void SetData(const std::string& key, const std::string& data) override { _data[key] = data; }
    /// Nothing for a key never set.
    std::optional<std::string> GetData(const std::string& key) override;
    void RemoveData(const std::string& key) override { _data.erase(key); }
    std::vector<std::string> GetAllIds() const override;

private:
    std::map<std::string, std::string> _data;
    IdsEvent _dataUpdated;
    AccountEvent _accountChanged;
};

} // namespace Plinth::Modules::DataCloud
