#pragma once
// Named text records kept in revisions and synchronized with a cloud provider. Main thread
// only; handlers of DataUpdated may save and call Sync again (see DataCloud).
#include "Plinth/Modules/DataCloud/AccountStatus.h"
#include "platform/engine/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::DataCloud {

class ICloudProvider;

class IDataCloud {
public:
    using IdsEvent = Engine::Event<const std::vector<std::string>&>;
    using AccountEvent = Engine::Event<AccountStatus>;

    virtual ~IDataCloud() = default;

    /// The provider; null before initialization. Owned by the store.
    virtual ICloudProvider* GetCloud() const = 0;
    /// A provider is set and reports itself available.
    virtual bool IsCloudAvailable() const = 0;
    /// The ids whose records a pull changed, in the order they changed.
    virtual IdsEvent& DataUpdated() = 0;
    virtual AccountEvent& AccountStatusChanged() = 0;
    virtual void SaveString(const std::string& id, const std::string& data) = 0;
    /// The latest revision's text; nothing when the id has none.
    virtual std::optional<std::string> LoadString(const std::string& id) const = 0;
    virtual void DeleteData(const std::string& id) = 0;
    virtual void Sync() = 0;
    /// The provider's ids; empty without a provider.
    virtual std::vector<std::string> GetAllIds() const = 0;
};

} // namespace Plinth::Modules::DataCloud
