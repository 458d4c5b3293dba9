/*
 * Builds the candidates one by one and hands the first whose IsActive holds to the caller, who
 * then owns it. A rejected candidate is destroyed at the end of its loop pass.
 */
#include "Plinth/Modules/Consent/ConsentProviderFactory.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/Consent/DefaultConsentProvider.h"
#include "Plinth/Modules/Consent/OptInConsentProvider.h"
#include "Plinth/Modules/Consent/OptOutConsentProvider.h"

#include <string>

namespace Plinth::Modules::Consent {
namespace {

template <class T>
std::unique_ptr<ATargetedAdsConsentProvider> Make() {
    return std::make_unique<T>();
}

} // namespace

// The order decides only if two candidates are active at once; "US" is in neither opt-in list, so
// at present they exclude each other.
const std::array<ConsentProviderFactory::Candidate, 2>& ConsentProviderFactory::ConsentProvidersTypes() {
    static const std::array<Candidate, 2> candidates = {{
        {"OptOutConsentProvider", &Make<OptOutConsentProvider>},
        {"OptInConsentProvider", &Make<OptInConsentProvider>},
    }};
    return candidates;
}

std::unique_ptr<ATargetedAdsConsentProvider> ConsentProviderFactory::CreateConsentProvider() {
    for (const auto& candidate : ConsentProvidersTypes()) {
        auto provider = candidate.Create();
        if (provider->IsActive()) {
            Debug::Log("Created consent provider: " + std::string(candidate.Name));
            return provider;
        }
    }
    Debug::Log("Using default consent provider");
    // Kept out of the candidates because its IsActive is true everywhere: listed first, it would
    // hide the others.
    return std::make_unique<DefaultConsentProvider>();
}

} // namespace Plinth::Modules::Consent
