/*
 * Gets the country from a replaceable source or the device, brings it to upper case and compares
 * it with the lists. The region tests all go through CountryCode and keep no result, so a new
 * source takes effect at the next call.
 */
#include "Plinth/Modules/Consent/ConsentUtilities.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/Native/Native.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Plinth::Modules::Consent {
namespace {

std::string DeviceCountryCode() { return Native::Native::CountryCode(); }

// Holds the one replacement source shared by the whole program; it starts empty, which selects the
// device's country.
std::function<std::string()>& Source() {
    static std::function<std::string()> source;
    return source;
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& countries, std::string_view code) {
    return std::find(countries.begin(), countries.end(), code) != countries.end();
}

} // namespace

std::string ConsentUtilities::CountryCode() {
    std::string code;
    try {
        code = Source() ? Source()() : DeviceCountryCode();
    } catch (const std::exception& e) {
        Debug::LogWarningFormat("[Consent] The country could not be read, taken as unknown: {0}", e.what());
        // An empty code matches no list and not "US", so all three region tests answer false.
        return {};
    }
    // Changes only ASCII letters, independent of the locale: 'd' is 'd' - 'a' + 'A' = 'D', while
    // digits and other bytes pass unchanged.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    });
    return code;
}

void ConsentUtilities::SetCountryCodeSource(std::function<std::string()> source) {
    Source() = std::move(source);
}

bool ConsentUtilities::IsEuropeanUser() {
    return Contains(EuropeanEconomicAreaCountries, CountryCode());
}

bool ConsentUtilities::IsOptInUser() {
    // Read once, so that both lists are checked against the same code.
    const std::string code = CountryCode();
    return Contains(EuropeanEconomicAreaCountries, code) || Contains(ExtraOptInCountries, code);
}

bool ConsentUtilities::IsAmericanUser() {
    return CountryCode() == UsaCountryCode;
}

} // namespace Plinth::Modules::Consent
