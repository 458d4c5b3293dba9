#pragma once
// Chooses the targeted-ads provider for the player's country: the first active candidate,
// else the default provider. So "US" gives the opt-out provider, an opt-in country the
// opt-in provider, any other or an unknown country the default one. Main thread.
#include <array>
#include <memory>
#include <string_view>

namespace Plinth::Modules::Consent {

class ATargetedAdsConsentProvider;

class ConsentProviderFactory {
public:
    struct Candidate {
        std::string_view Name;
        std::unique_ptr<ATargetedAdsConsentProvider> (*Create)();
    };
    /// The candidates, in the order they are tried.
    static const std::array<Candidate, 2>& ConsentProvidersTypes();

    /// A new provider, not yet initialized; logs which one was taken.
    static std::unique_ptr<ATargetedAdsConsentProvider> CreateConsentProvider();
};

} // namespace Plinth::Modules::Consent
