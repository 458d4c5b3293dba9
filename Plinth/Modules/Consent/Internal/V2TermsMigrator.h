#pragma once
// The terms answer of the previous consent design: the key "terms" existed once they were
// accepted. Read once and deleted. Main thread.
namespace Plinth::Modules::Consent::Internal {

class V2TermsMigrator {
public:
    static constexpr const char* TermsKey = "terms";

    /// True when "terms" was there (then `wereTermsAccepted` is true and the key is gone);
    /// false with `wereTermsAccepted` false otherwise.
    static bool MigrateData(bool& wereTermsAccepted);
};

} // namespace Plinth::Modules::Consent::Internal
