// The factory's full-screen formats: a real unit when allowed, the inert one when not, a
// new unit only when the held kind is wrong, and the on-demand rewarded fallback only for
// a rewarded unit id.
#include "Plinth/Modules/Advertisement/Clients/ZelkAdmobFullScreenClients.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobInterstitial.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobRewarded.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdsFactory.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyInterstitial.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyRewarded.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/Log.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

namespace Ads = Plinth::Modules::Advertisement;
namespace Units = Ads::Mediation::Implementation::Units;
using Ads::Mediation::Api::AdUnits::IInterstitialUnit;
using Ads::Mediation::Api::AdUnits::IRewardedUnit;
using Ads::Mediation::Api::AdUnits::RewardedAdCallbacks;
using Units::AdsFactory;

/// An interstitial client that never answers.
class SilentInterstitialClient final : public Ads::Mediation::Api::Clients::IAdmobInterstitialClient {
public:
    // The id is stored so that the unit built on this client can report it, which is how the test
    // checks that "inter-id" travelled from the factory call through the maker to the client.
    explicit SilentInterstitialClient(std::string id) : _id(std::move(id)) {}
    const std::string& GetAdUnitId() const override { return _id; }
    // Raises neither a loaded nor a failed event, so a unit built on this client stays without an
    // answer and no ad ever becomes ready.
    void LoadAd() override {}
    bool IsLoaded() override { return false; }
    void Show() override {}
    void Destroy() override {}
    std::string GetMediationAdapterClassName() override { return {}; }

private:
    std::string _id;
};

class AdsFactoryTest : public ::testing::Test {
protected:
    // The members are already constructed when this body runs, so the engine context exists before
    // the thread manager is created and before a test asks for a unit.
    AdsFactoryTest() {
        Plinth::ThreadManager::Create();
        _makers.Interstitial = [](const std::string& id) { return std::make_unique<SilentInterstitialClient>(id); };
        // Without a platform client the library's rewarded client loads nothing.
        _makers.RewardedNormal = [](const std::string& id) {
            return std::make_unique<Ads::Mediation::Implementation::Clients::ZelkAdmobRewarded>(id);
        };
        // This copies the maker assigned just above, so the order matters: copied earlier, it
        // would be an empty function, and calling that throws.
        _makers.RewardedFast = _makers.RewardedNormal;
    }

    BpTest::EngineTestContext _engine;
    Units::AdClientMakers _makers;
    Engine::ScopedLogMute _mute;
};

TEST_F(AdsFactoryTest, FullScreenUnitsFollowThePermissionAndAreMadeOnlyForAWrongKind) {
    std::shared_ptr<IInterstitialUnit> interstitial;
    // The null first argument means that no unit is held yet, so a unit has to be made. ASSERT is
    // used because the lines below dereference the result.
    ASSERT_TRUE(AdsFactory::ShouldCreateInterstitial(nullptr, true, "inter-id", nullptr, {}, interstitial, _makers));
    ASSERT_NE(dynamic_cast<Units::AdmobInterstitial*>(interstitial.get()), nullptr);
    EXPECT_EQ(interstitial->GetAdUnitId(), "inter-id");

    std::shared_ptr<IInterstitialUnit> again;
    // The held kind already matches the permission, so the answer is false and the output pointer
    // is left as it was, here still null.
    EXPECT_FALSE(AdsFactory::ShouldCreateInterstitial(AdsFactory::TypeOf(interstitial), true, "inter-id", nullptr, {},
                                                      again, _makers));
    EXPECT_EQ(again, nullptr);
    // The same held kind is now wrong because the permission is gone. The inert unit goes into a
    // second pointer, so the real interstitial stays available for the reload check below.
    ASSERT_TRUE(AdsFactory::ShouldCreateInterstitial(AdsFactory::TypeOf(interstitial), false, "inter-id", nullptr, {},
                                                     again, _makers));
    EXPECT_NE(dynamic_cast<Units::Empty::EmptyInterstitial*>(again.get()), nullptr);

    std::shared_ptr<IRewardedUnit> rewarded;
    ASSERT_TRUE(AdsFactory::ShouldCreateRewarded(nullptr, true, "rw-id", nullptr, {}, rewarded, _makers));
    ASSERT_NE(dynamic_cast<Units::AdmobRewarded*>(rewarded.get()), nullptr);
    EXPECT_TRUE(AdsFactory::ReloadUnit(rewarded.get()));
    EXPECT_TRUE(AdsFactory::ReloadUnit(interstitial.get()));
    // An inert unit has nothing to reload and reports false, while the two real units above report
    // true.
    EXPECT_FALSE(AdsFactory::ReloadUnit(again.get()));
    // The held unit and the output are the same variable here. The kind is read while the
    // arguments are evaluated, before the call replaces the pointer.
    ASSERT_TRUE(AdsFactory::ShouldCreateRewarded(AdsFactory::TypeOf(rewarded), false, "rw-id", nullptr, {}, rewarded,
                                                 _makers));
    EXPECT_NE(dynamic_cast<Units::Empty::EmptyRewarded*>(rewarded.get()), nullptr);
}

TEST_F(AdsFactoryTest, TheOnDemandFallbackNeedsARewardedUnitId) {
    std::shared_ptr<IRewardedUnit> withId;
    std::shared_ptr<IRewardedUnit> withoutId;
    ASSERT_TRUE(AdsFactory::ShouldCreateRewarded(nullptr, true, "rw-id", nullptr, {}, withId, _makers));
    // Both units are created successfully, so a caller can't tell them apart by the factory's
    // answer; the difference appears in what Show returns.
    ASSERT_TRUE(AdsFactory::ShouldCreateRewarded(nullptr, true, "", nullptr, {}, withoutId, _makers));
    // Nothing is preloaded: with an id the request goes to an on-demand ad, without one it is refused.
    EXPECT_TRUE(withId->Show(RewardedAdCallbacks{}));
    EXPECT_FALSE(withoutId->Show(RewardedAdCallbacks{}));
    // The accepted request has had no ad delivered, so the unit is destroyed here while the engine
    // context and the makers still exist.
    withId->DestroyAdUnit();
}

} // namespace
