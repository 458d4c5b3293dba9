/*
 * Holds the two consent providers in one static state and routes the player's answers to them, to
 * storage and to analytics. Initialize builds both providers; the accessors run it on demand. The
 * accept methods report a first answer, store targeted ads, then terms, and only afterwards start
 * listening for later changes. That order keeps a first answer from being reported a second time
 * as a settings change.
 */
#include "Plinth/Modules/Consent/ConsentManager.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Modules/Consent/ATargetedAdsConsentProvider.h"
#include "Plinth/Modules/Consent/ConsentProviderFactory.h"
#include "Plinth/Modules/Consent/ConsentUtilities.h"
#include "Plinth/Modules/Consent/IConsentAnalytics.h"
#include "Plinth/Modules/Consent/TermsConsentProvider.h"

#include <utility>

namespace Plinth::Modules::Consent {
namespace {

// Members are destroyed in reverse order, so the subscriptions declared below the providers go
// before the providers they belong to.
struct State {
    std::unique_ptr<TermsConsentProvider> Terms;
    std::unique_ptr<ATargetedAdsConsentProvider> TargetedAds;
    Engine::Subscription TermsGiven;
    // The settings analytics handlers; a provider gets them once, however often the
    // player answers.
    Engine::Subscription AnalyticsGiven;
    Engine::Subscription AnalyticsWithdrawn;
    std::shared_ptr<IConsentAnalytics> Analytics;
};

State& Current() {
    static State state;
    return state;
}

} // namespace

void ConsentManager::Initialize() {
    State& state = Current();
    // Tokens first: they belong to the providers they are replaced with.
    state.TermsGiven.Reset();
    state.AnalyticsGiven.Reset();
    state.AnalyticsWithdrawn.Reset();
    state.Terms = std::make_unique<TermsConsentProvider>();

    bool isFirstLaunch = false;
    state.Terms->Initialize(isFirstLaunch);
    // Subscribed after the stored answer was read, so a launch with terms already accepted does
    // not raise OnTermsAccepted from here; AreTermsAccepted covers that case.
    state.TermsGiven = state.Terms->OnConsentGiven().Subscribe([] { OnTermsAccepted().Raise(); });

    state.TargetedAds = ConsentProviderFactory::CreateConsentProvider();
    state.TargetedAds->Initialize(isFirstLaunch);
    // The flag now tells of the targeted-ads answer, as that provider's Initialize overwrote the
    // value from Terms. With an answer stored, later changes are reported from now on; on a first
    // launch the accept methods subscribe instead.
    if (!isFirstLaunch) {
        SubscribeForAnalytics();
    }
}

TermsConsentProvider& ConsentManager::Terms() {
    EnsureInitialized();
    return *Current().Terms;
}

IWithdrawableConsentProvider& ConsentManager::TargetedAds() {
    EnsureInitialized();
    return *Current().TargetedAds;
}

bool ConsentManager::IsInitialized() { return Current().TargetedAds != nullptr; }

bool ConsentManager::AreTermsAccepted() {
    return Terms().IsConsentGiven();
}

bool ConsentManager::IsOptInUser() {
    return ConsentUtilities::IsOptInUser();
}

bool ConsentManager::IsAmericanUser() {
    return ConsentUtilities::IsAmericanUser();
}

void ConsentManager::AcceptTermsAndTargetedAds() {
    IWithdrawableConsentProvider& targetedAds = TargetedAds();
    // Must be asked before GiveConsent, which stores an answer and would make every acceptance
    // look like a repeated one.
    if (!Terms().IsDataInitialized()) {
        Analytics().SendConsentAnalytic(true);
    }
    // Given before the terms, because the terms' event raises OnTermsAccepted and its handlers
    // should find the targeted-ads answer settled.
    targetedAds.GiveConsent();
    Terms().GiveConsent();
    SubscribeForAnalytics();
}

void ConsentManager::AcceptTermsOnly() {
    EnsureInitialized();
    if (!Terms().IsDataInitialized()) {
        Analytics().SendConsentAnalytic(false);
    }
    // Affects only an unanswered question: a stored 1 stays 1 here, and taking it back needs
    // WithdrawConsent.
    Current().TargetedAds->DeclineConsent();
    Terms().GiveConsent();
    SubscribeForAnalytics();
}

Engine::Event<>& ConsentManager::OnTermsAccepted() {
    // Lives apart from the providers, so subscribers stay connected when Initialize replaces them.
    static Engine::Event<> event;
    return event;
}

void ConsentManager::SetAnalytics(std::shared_ptr<IConsentAnalytics> analytics) {
    Current().Analytics = std::move(analytics);
}

void ConsentManager::EnsureInitialized() {
    if (!Current().TargetedAds) {
        // The app starts consent at load; a caller that comes first would read no answers.
        Debug::LogWarning("[Consent] Consent used before ConsentManager::Initialize; initializing now");
        Initialize();
    }
}

void ConsentManager::SubscribeForAnalytics() {
    State& state = Current();
    if (state.AnalyticsGiven) {
        return;
    }
    // The handlers look up Analytics() when the event is raised, so a later SetAnalytics applies
    // without subscribing again.
    state.AnalyticsGiven = state.TargetedAds->OnConsentGiven().Subscribe([] { Analytics().SendConsentSettingsAnalytic(true); });
    state.AnalyticsWithdrawn =
        state.TargetedAds->OnConsentWithdrawn().Subscribe([] { Analytics().SendConsentSettingsAnalytic(false); });
}

namespace {

// The analytics catalogue: it keeps the answers given before analytics starts.
class CatalogueConsentAnalytics final : public IConsentAnalytics {
public:
    void SendConsentAnalytic(bool accepted) override { AnalyticsSystem::Analytics::SendConsentAnalytic(accepted); }
    void SendConsentSettingsAnalytic(bool given) override {
        AnalyticsSystem::Analytics::SendConsentSettingsAnalytic(given);
    }
};

} // namespace

IConsentAnalytics& ConsentManager::Analytics() {
    static CatalogueConsentAnalytics catalogue;
    const auto& analytics = Current().Analytics;
    // Without an object from SetAnalytics, answers go to the catalogue.
    return analytics ? *analytics : catalogue;
}

} // namespace Plinth::Modules::Consent
