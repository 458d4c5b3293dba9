#pragma once
// What every view of the ads page reads: the mediation the ads module holds, the bans of
// a format, the ad inspector. Nothing here creates the ads module: without it every read
// answers "none". Main thread only.
#include "Plinth/Modules/Advertisement/BraskAdType.h"

#include <string>
#include <string_view>

namespace Plinth::Modules::Advertisement {
class Ads;
}
namespace Plinth::Modules::Advertisement::Mediation::Api {
class IAdsMediation;
}

namespace Plinth::Modules::Advertisement::DebugPages {

class AdsDebugPageCommons {
public:
    /// The ads module, when it exists (never created here).
    static Ads* AdsInstance();
    /// The mediation of the module's current setup; null without a module or a setup. Read
    /// afresh each time: a failed setup replaces the mediation, so a kept pointer would go
    /// stale.
    Mediation::Api::IAdsMediation* Mediation() const;
    /// The part after the last "."; the whole text when it holds none.
    static std::string StripNamespace(std::string_view name);
    /// Opens the mediation's ad inspector; nothing without a mediation.
    void OpenAdInspector() const;
    /// "<b>Banner bans:</b>" and one "Ban: <reason>" line per ban of `type` (or "No bans
    /// added"), composed in `builder` and returned.
    std::string GetAdBans(BraskAdType type, std::string& builder) const;

    /// The member name of `type` ("MediumRect").
    static const char* TypeName(BraskAdType type);
};

} // namespace Plinth::Modules::Advertisement::DebugPages
