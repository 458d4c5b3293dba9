#pragma once
// A test double of the cloud data store without revisions: every call goes straight to a
// MockCloud it creates and initializes at construction. Always available; its events
// accept subscribers and never fire. The running system does not use it.
#include "Plinth/Modules/DataCloud/IDataCloud.h"
#include "Plinth/Modules/DataCloud/MockCloud.h"

namespace Plinth::Modules::DataCloud {

class MockDataCloud final : public IDataCloud {
public:
    MockDataCloud() { _cloud.Initialize(); }

    ICloudProvider* GetCloud() const override { return &_cloud; }
    bool IsCloudAvailable() const override { return true; }
    IdsEvent& DataUpdated() override { return _dataUpdated; }
    AccountEvent& AccountStatusChanged() override { return _accountStatusChanged; }
    void SaveString(const std::string& id, const std::string& data) override { _cloud.SetData(id, data); }
    std::optional<std::string> LoadString(const std::string& id) const override {
        return _cloud.GetData(id);
    }
    void DeleteData(const std::string& id) override { _cloud.RemoveData(id); }
    void Sync() override { _cloud.Synchronize(); }
    std::vector<std::string> GetAllIds() const override { return _cloud.GetAllIds(); }

private:
    mutable MockCloud _cloud; ///< reads go through the provider interface, which is not const
    IdsEvent _dataUpdated;
    AccountEvent _accountStatusChanged;
};

} // namespace Plinth::Modules::DataCloud
