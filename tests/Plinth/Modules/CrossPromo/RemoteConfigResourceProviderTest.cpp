// The entries of the remote value "CPv2": read with their icons from the named resource
// folder; anything unusable, or a folder or icon name that would leave the resources, is
// refused whole with the provider's own error around the cause.
#include "Plinth/Modules/CrossPromo/RemoteConfigResourceProvider.h"

#include "Plinth/Modules/CrossPromo/CrossPromoException.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "platform/engine/Resources.h"
#include "support/EngineTestContext.h"
#include "support/CrossPromoFakes.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

using Plinth::Modules::CrossPromo::CrossPromoException;
using Plinth::Modules::CrossPromo::RemoteConfigResourceProvider;
using Plinth::Modules::RemoteConfig::RemoteConfigSystemFake;

// Keeps the remote configuration as a member because the provider is given its address; it has to
// outlive the providers made in a test body.
class RemoteConfigResourceProviderTest : public ::testing::Test {
protected:
    /// The provider over a remote configuration holding `value` under "CPv2" (none: no key).
    RemoteConfigResourceProvider Make(const std::optional<std::string>& value) {
        std::map<std::string, std::string> values;
        // Without a value the configuration is still initialized, only with no keys, so the
        // missing case tests an absent key and not a configuration that never started.
        if (value) {
            values[RemoteConfigResourceProvider::RemoteConfigKey] = *value;
        }
        _remote.Initialize(values);
        return RemoteConfigResourceProvider(&_remote);
    }

    BpTest::EngineTestContext _engine;
    RemoteConfigSystemFake _remote;
};

TEST_F(RemoteConfigResourceProviderTest, TheEntriesComeInTheirOrderWithTheIconsOfTheFolder) {
    const Engine::Sprite gem = BpTest::OnePixelSprite();
    // The lookup path is the folder and the icon name joined by a slash: "CrossPromo/Remote" and
    // "gem". The sprite is registered before the provider is made, so it is there whenever the
    // icons are looked up.
    Engine::Resources::RegisterSprite("CrossPromo/Remote/gem", gem);
    const auto provider = Make(R"({"ResourcesPath":"CrossPromo/Remote","Entries":[
        {"Id":"com.zelk.gemcascade","IconName":"gem","TrackId":"123","AppName":"Gem Cascade","AppAction":"play"},
        {"Id":"com.zelk.tilevoyage","IconName":"missing","AppName":"Tile Voyage"}]})");
    const auto entries = provider.GetEntries();
    // The checks below index both entries, so a wrong count has to end the test here.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Id, "com.zelk.gemcascade");
    EXPECT_EQ(entries[0].TrackId, "123");
    EXPECT_EQ(entries[0].AppName, "Gem Cascade");
    EXPECT_EQ(entries[0].AppAction, "play");
    EXPECT_EQ(entries[0].Icon, gem);
    // This entry also has no TrackId and no AppAction: leaving those out does not get the value
    // refused, unlike a field of the wrong type.
    EXPECT_EQ(entries[1].Id, "com.zelk.tilevoyage");
    EXPECT_FALSE(entries[1].Icon) << "an icon the resources do not have stays empty";
}

// A value that must be refused. Name becomes part of the test's name, so it has to be unique and
// made of letters and digits; no Value means the key is absent.
struct RefusedCase {
    const char* Name;
    std::optional<std::string> Value;
};

class RefusedValueTest : public RemoteConfigResourceProviderTest,
                         public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedValueTest, IsReportedAsTheProvidersErrorWithItsCause) {
    try {
        // The result is dropped because constructing the provider must already throw; GetEntries
        // is never reached with a bad value.
        Make(GetParam().Value);
        // FAIL records the failure and returns, so the handler below does not swallow it. An
        // exception of another type is not caught here and fails the test as well.
        FAIL() << "the value was taken";
    } catch (const CrossPromoException& error) {
        EXPECT_STREQ(error.what(), "Error initializing RemoteConfigResourceProvider");
        EXPECT_FALSE(error.InnerMessage().empty());
    }
}

// FolderOutside and FolderAbsolute have empty lists, so the folder is checked even when no icon
// would be read from it. TooLong is well-formed JSON whose padding alone is MaxValueLength
// characters; with the text around it the value is over the limit, and its length is the only
// thing that can get it refused.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusedValueTest,
    ::testing::Values(RefusedCase{"Missing", std::nullopt}, RefusedCase{"NotJson", std::string("{\"ResourcesPath\":")},
                      RefusedCase{"NotAnObject", std::string("[1,2]")},
                      RefusedCase{"EntriesNotAList", std::string(R"({"ResourcesPath":"CrossPromo","Entries":{}})")},
                      RefusedCase{"FieldNotAText", std::string(R"({"ResourcesPath":"CrossPromo","Entries":[{"Id":7}]})")},
                      RefusedCase{"FolderOutside", std::string(R"({"ResourcesPath":"../../etc","Entries":[]})")},
                      RefusedCase{"FolderAbsolute", std::string(R"({"ResourcesPath":"/etc","Entries":[]})")},
                      RefusedCase{"IconOutside",
                                  std::string(R"({"ResourcesPath":"CrossPromo","Entries":[{"Id":"a.b","IconName":"../x"}]})")},
                      RefusedCase{"TooDeep", std::string(R"({"ResourcesPath":"CrossPromo","Entries":[{"Id":[[[["x"]]]]}]})")},
                      RefusedCase{"TooLong", "{\"ResourcesPath\":\"CrossPromo\",\"Entries\":[],\"pad\":\"" +
                                                 std::string(RemoteConfigResourceProvider::MaxValueLength, 'x') + "\"}"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.Name); });

} // namespace
