#pragma once
// Regions of the consent question. Opt-in countries (the European Economic Area and a few
// more) choose between personalised ads and ads that may not be relevant; the United
// States and every other country get targeted ads from the first launch. The country is
// read at each call and compared in upper case, so "de" and "DE" are the same country.
// Main thread.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace Plinth::Modules::Consent {

class ConsentUtilities {
public:
    static constexpr std::string_view UsaCountryCode = "US";
    static constexpr std::array<std::string_view, 30> EuropeanEconomicAreaCountries = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
        "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO"};
    static constexpr std::array<std::string_view, 4> ExtraOptInCountries = {"GB", "BR", "CA", "CH"};

    /// The country is in the European Economic Area.
    static bool IsEuropeanUser();
    /// A European country or one of the extra opt-in countries.
    static bool IsOptInUser();
    /// The country is the United States.
    static bool IsAmericanUser();

    /// The device's country, upper-cased; empty when unknown.
    static std::string CountryCode();
    /// Replaces where the country comes from (tests, a platform that knows better); an
    /// empty function goes back to the device's. A source that throws counts as unknown.
    static void SetCountryCodeSource(std::function<std::string()> source);
};

} // namespace Plinth::Modules::Consent
