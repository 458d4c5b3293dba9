#pragma once
// A place where the cloud data store keeps its records. What DataCloud relies on: GetData
// of a held key gives exactly the text last passed to SetData for it; GetAllIds lists every
// held key; DataUpdated is raised when records change remotely, AccountChanged when the
// signed-in account changes (both on the main thread). Main thread only.
#include "Plinth/ModuleStatus.h"
#include "Plinth/Modules/DataCloud/AccountStatus.h"
#include "platform/engine/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::DataCloud {

class ICloudProvider {
public:
    using IdsEvent = Engine::Event<const std::vector<std::string>&>;
    using AccountEvent = Engine::Event<AccountStatus>;

    virtual ~ICloudProvider() = default;

    /// The ids of records that changed at the provider.
    virtual IdsEvent& DataUpdated() = 0;
    virtual AccountEvent& AccountChanged() = 0;
    virtual void Initialize() = 0;
    virtual void TryToSignIn(bool availableUi = true) = 0;
    virtual ModuleStatus GetModuleStatus() const = 0;
    virtual AccountStatus GetAccountStatus() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual void Synchronize() = 0;
    virtual void SetData(const std::string& key, const std::string& data) = 0;
    /// The text stored under `key`; a provider may answer empty text or nothing for a key
    /// it never held.
    virtual std::optional<std::string> GetData(const std::string& key) = 0;
    virtual void RemoveData(const std::string& key) = 0;
    virtual std::vector<std::string> GetAllIds() const = 0;
};

} // namespace Plinth::Modules::DataCloud
