#pragma once
// The attribution module. For now it only keeps the app key and Apple id it is started
// with; the attribution client comes with the rest of the module. Its status is set from
// outside (by the start-up). Main thread.
#include "Plinth/Module.h"

#include <optional>
#include <string>

namespace Plinth::Modules::AppsFlyer {

class AppsFlyerManager : public Module<AppsFlyerManager> {
public:
    /// `trackerId`: the attribution app key; `appleId`: the Apple app id, on iOS only.
    void Initialize(std::string trackerId, std::optional<std::string> appleId);

    const std::string& GetTrackerId() const { return _trackerId; }
    const std::optional<std::string>& GetAppleId() const { return _appleId; }

private:
    std::string _trackerId;
    std::optional<std::string> _appleId;
};

} // namespace Plinth::Modules::AppsFlyer
