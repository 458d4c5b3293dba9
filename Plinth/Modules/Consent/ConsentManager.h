#pragma once
// The player's two consent answers: the terms (TermsConsentProvider) and targeted ads
// (the provider of the player's country). The app runs Initialize once at load, before
// the first scene; the consent panel gives the answers, the legal screen changes the
// targeted-ads one (ConsentUiUtility), and advertising waits for OnTermsAccepted.
// Main thread.
#include "platform/engine/Event.h"

#include <memory>

namespace Plinth::Modules::Consent {

class IConsentAnalytics;
class IWithdrawableConsentProvider;
class TermsConsentProvider;

class ConsentManager {
public:
    /// Reads both stored answers (taking over older data once) and chooses the targeted-ads
    /// provider. Calling it again starts over from storage with new providers, as a new
    /// launch would; handlers on the old providers' events are dropped.
    static void Initialize();

    /// The two answers. Asked for before Initialize, they run it first (logged). Other
    /// code subscribes to their events after the app's start-up.
    static TermsConsentProvider& Terms();
    /// Initialize has run (readers that must not start consent themselves ask first).
    static bool IsInitialized();
    static IWithdrawableConsentProvider& TargetedAds();

    /// The terms are accepted (stored at a launch, or answered in this run).
    static bool AreTermsAccepted();
    static bool IsOptInUser();
    static bool IsAmericanUser();

    /// The panel's "accept": targeted ads and terms. Reports the first answer to analytics.
    static void AcceptTermsAndTargetedAds();
    /// The panel's "ads that may not be relevant": terms only; an unanswered targeted-ads
    /// question is stored as declined. Reports the first answer to analytics.
    static void AcceptTermsOnly();

    /// Raised once the terms consent is given.
    static Engine::Event<>& OnTermsAccepted();

    /// Where answers are reported; null sends nothing. Kept for the rest of the run.
    static void SetAnalytics(std::shared_ptr<IConsentAnalytics> analytics);

private:
    static void EnsureInitialized();
    /// Tells analytics of later targeted-ads changes; subscribes once per provider.
    static void SubscribeForAnalytics();
    static IConsentAnalytics& Analytics();
};

} // namespace Plinth::Modules::Consent
