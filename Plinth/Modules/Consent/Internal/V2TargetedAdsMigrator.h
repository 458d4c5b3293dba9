#pragma once
// The targeted-ads answer of the previous consent design: the "ccpa" and the
// "DefaultConsentProvider" records, else the presence of "gdpr". Main thread.
namespace Plinth::Modules::Consent::Internal {

class V2TargetedAdsMigrator {
public:
    static constexpr const char* GdprKey = "gdpr";

    /// True when an old answer was found; `wereAdsTargeted` is it. Both records are
    /// migrated (either one given counts as given) and "gdpr" then stays; without a
    /// record, a "gdpr" key counts as given and is deleted.
    static bool MigrateData(bool& wereAdsTargeted);
};

} // namespace Plinth::Modules::Consent::Internal
