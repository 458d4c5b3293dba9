#pragma once
// The common part of the consent providers: the answer in memory and its integer under
// DataPrefsKey in DataCache (1 given, 0 not). A stored value that is not a number is
// logged and read as no answer; the next save replaces it. Main thread.
#include "Plinth/Modules/Consent/IConsentProvider.h"

#include <string>

namespace Plinth::Modules::Consent {

class AConsentProvider : public virtual IConsentProvider {
public:
    Engine::Event<>& OnConsentGiven() override { return _onConsentGiven; }
    bool IsConsentGiven() const override { return _isConsentGiven; }
    bool IsDataInitialized() const override;
    /// Sets `isFirstLaunch` to false and reads the stored answer.
    void Initialize(bool& isFirstLaunch) override;
    /// Nothing when already given; otherwise logs "<type>: Consent Given", saves, raises.
    void GiveConsent() override;

    /// The storage key of the answer.
    virtual std::string DataPrefsKey() const = 0;
    /// The provider's type name, as its log lines show it.
    std::string TypeName() const;

protected:
    /// The answer is the stored value 1; a missing or unreadable value reads as not given.
    void LoadStoredAnswer();
    /// Stores the answer in memory as 1 or 0.
    void Save() const;
    /// Logs "{type} data migrated. Old value: {answer}".
    void LogMigrated(bool oldValue) const;

    bool _isConsentGiven = false;

private:
    Engine::Event<> _onConsentGiven;
};

} // namespace Plinth::Modules::Consent
