/*
 * Keeps one yes-or-no answer in memory in step with its stored integer. Initialize reads it back
 * without raising anything; GiveConsent changes it, saves it and only then raises, so handlers
 * find the new answer in memory and in storage.
 */
#include "Plinth/Modules/Consent/AConsentProvider.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/Consent/Internal/StoredAnswer.h"
#include "Plinth/TypeName.h"

namespace Plinth::Modules::Consent {

bool AConsentProvider::IsDataInitialized() const {
    // A stored 0 is an answer as well: this tells "answered no" from "never answered", which
    // _isConsentGiven alone cannot.
    return Internal::ReadStoredAnswer(DataPrefsKey(), false).has_value();
}

void AConsentProvider::Initialize(bool& isFirstLaunch) {
    isFirstLaunch = false;
    LoadStoredAnswer();
}

void AConsentProvider::GiveConsent() {
    if (_isConsentGiven) {
        return;
    }
    _isConsentGiven = true;
    Debug::Log(TypeName() + ": Consent Given");
    Save();
    _onConsentGiven.Raise();
}

std::string AConsentProvider::TypeName() const {
    return SimpleTypeNameOf(*this);
}

void AConsentProvider::LoadStoredAnswer() {
    _isConsentGiven = Internal::ReadStoredAnswer(DataPrefsKey(), true) == 1;
}

void AConsentProvider::Save() const {
    DataCache::SaveInt(DataPrefsKey(), _isConsentGiven ? 1 : 0);
}

void AConsentProvider::LogMigrated(bool oldValue) const {
    Debug::LogFormat("{0} data migrated. Old value: {1}", TypeName(), oldValue ? "True" : "False");
}

} // namespace Plinth::Modules::Consent
