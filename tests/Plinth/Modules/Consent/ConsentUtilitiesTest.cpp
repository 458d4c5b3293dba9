// Which region a country code falls in.
#include "Plinth/Modules/Consent/ConsentUtilities.h"

#include "Plinth/PlinthTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace {

using Plinth::Modules::Consent::ConsentUtilities;

// The flags are checked separately because the regions overlap: each European row is also opt-in,
// while GB and CH are opt-in without being European.
struct RegionCase {
    std::string Country;
    bool European;
    bool OptIn;
    bool American;
};

// GoogleTest prints the parameter through this; the quotes make the empty code and the leading
// space in " US" visible.
std::ostream& operator<<(std::ostream& out, const RegionCase& c) {
    return out << '"' << c.Country << '"';
}

class ConsentRegionTest : public ::testing::TestWithParam<RegionCase> {
protected:
    // The source is static and would outlast the test, so it is cleared for whatever runs next.
    void TearDown() override { ConsentUtilities::SetCountryCodeSource({}); }
};

TEST_P(ConsentRegionTest, CountryFallsInItsRegion) {
    const RegionCase& c = GetParam();
    // The case is captured by value, so the stored function does not depend on this scope.
    ConsentUtilities::SetCountryCodeSource([c] { return c.Country; });
    EXPECT_EQ(ConsentUtilities::IsEuropeanUser(), c.European);
    EXPECT_EQ(ConsentUtilities::IsOptInUser(), c.OptIn);
    EXPECT_EQ(ConsentUtilities::IsAmericanUser(), c.American);
}

// Matching ignores case but is otherwise exact: "us" is American, while "USA" and " US" fall in no
// region. The rows have no name generator, so tests are numbered by position and a row inserted in
// the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Countries, ConsentRegionTest,
                         ::testing::Values(RegionCase{"DE", true, true, false},
                                           RegionCase{"AT", true, true, false},   // first of the list
                                           RegionCase{"NO", true, true, false},   // last of the list
                                           RegionCase{"GB", false, true, false},  // extra opt-in
                                           RegionCase{"CH", false, true, false},  // last extra opt-in
                                           RegionCase{"US", false, false, true},
                                           RegionCase{"us", false, false, true},  // device gave lower case
                                           RegionCase{"fr", true, true, false},
                                           RegionCase{"Gb", false, true, false},
                                           RegionCase{"JP", false, false, false}, // neither list
                                           RegionCase{"EN", false, false, false}, // a language, not a country
                                           RegionCase{"", false, false, false},   // unknown
                                           RegionCase{"USA", false, false, false},
                                           RegionCase{" US", false, false, false}));

TEST(ConsentCountryTest, AThrowingSourceCountsAsUnknown) {
    PlinthTest::LogCapture log;
    // The return type is spelled out because a lambda that just throws would deduce void and not
    // convert to a source returning a string.
    ConsentUtilities::SetCountryCodeSource([]() -> std::string { throw std::runtime_error("no telephony"); });
    // The exception must stop inside the lookup; the caller sees the same empty code as for an
    // unknown country.
    EXPECT_EQ(ConsentUtilities::CountryCode(), "");
    EXPECT_FALSE(ConsentUtilities::IsOptInUser());
    EXPECT_FALSE(ConsentUtilities::IsAmericanUser());
    // A plain TEST has no TearDown, so the throwing source is removed by hand.
    ConsentUtilities::SetCountryCodeSource({});
}

} // namespace
