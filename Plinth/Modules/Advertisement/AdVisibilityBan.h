#pragma once
// A named reason that keeps the ads of a type hidden while it is registered for that type
// (AdVisibilityBanManager). Each screen that holds one makes its own: bans compare by
// identity, so two bans with the same reason are two bans. Shared by handle, so a ban
// outlives the screen that dropped it.
#include <memory>
#include <string>
#include <utility>

namespace Plinth::Modules::Advertisement::Common {

class AdVisibilityBan {
public:
    explicit AdVisibilityBan(std::string reason) : _banReason(std::move(reason)) {}

    const std::string& GetBanReason() const { return _banReason; }
    /// "Ban: " and the reason.
    std::string ToString() const { return "Ban: " + _banReason; }

private:
    std::string _banReason;
};

using AdVisibilityBanHandle = std::shared_ptr<const AdVisibilityBan>;

} // namespace Plinth::Modules::Advertisement::Common

namespace Plinth::Modules::Advertisement {
// The screens and the ads module name bans from here.
using Common::AdVisibilityBan;
using Common::AdVisibilityBanHandle;
} // namespace Plinth::Modules::Advertisement
