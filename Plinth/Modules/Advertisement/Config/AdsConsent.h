#pragma once
// The privacy answers advertising passes on: whether the user lives where targeted ads need
// an opt-in and whether targeted-ads consent is given (for the mediation's start and its
// consent updates), and whether the tracking-permission question has been settled, before
// which advertising is never set up. Main thread.
namespace Plinth::Modules::Att {
class AttManager;
}

namespace Plinth::Modules::Advertisement {

struct AdsConsent {
    bool IsInOptInCountry = false;
    bool IsConsentGiven = false;

    /// The consent module's current answers.
    static AdsConsent Read();
    /// The tracking-permission module has reached Ready (asked and answered, or no prompt
    /// needed); false without a module.
    static bool IsTrackingSettled(const Att::AttManager* attManager);

    bool operator==(const AdsConsent&) const = default;
};

} // namespace Plinth::Modules::Advertisement
