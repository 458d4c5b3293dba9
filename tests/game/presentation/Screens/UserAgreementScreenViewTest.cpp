// The consent screen's accept event: raised once per screen, on the panel's answer or, when
// the terms were accepted before, on the screen's first frame without a tap.
#include "Plinth/DataCache.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/ConsentPanelView.h"
#include "Plinth/Modules/Consent/ConsentUtilities.h"
#include "Plinth/Modules/Consent/OptInCountryView.h"
#include "Plinth/Modules/Consent/OptOutCountryView.h"
#include "game/presentation/Screens/UserAgreementScreenView.h"
#include "platform/engine/GameObject.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

namespace BlockPuzzle {
namespace {

using namespace Plinth::Modules::Consent;

class UserAgreementScreenViewTest : public ::testing::Test {
protected:
    // The storage is reset before and after a test because a saved terms flag would make the next
    // screen accept by itself. The fixed country code keeps the panel's choice independent of the
    // machine, and the subscription is in place before any screen exists.
    void SetUp() override {
        Plinth::DataCache::SetStorage(nullptr);
        ConsentUtilities::SetCountryCodeSource([] { return std::string("DE"); });
        _accepts = UserAgreementScreenView::ClickAcceptEvent().Subscribe([this] { ++_accepted; });
    }
    void TearDown() override {
        ConsentUtilities::SetCountryCodeSource({});
        _engine.End();
        Plinth::DataCache::SetStorage(nullptr);
    }

    // A test that wants the terms accepted beforehand has to save the flag before calling this. A
    // second call points _optIn and _screen at the newest objects.
    void BuildScreen() {
        ConsentManager::Initialize();
        Engine::GameObject* panelObject = Engine::GameObject::Create("ConsentPanel");
        // Both country views are made first because the panel's definition takes handles to them.
        _optIn = Engine::GameObject::Create("OptIn", panelObject)->AddComponent<OptInCountryView>();
        auto* optOut = Engine::GameObject::Create("OptOut", panelObject)->AddComponent<OptOutCountryView>();
        auto* panel = panelObject->AddComponent<ConsentPanelView>(ConsentPanelViewDef{
            Engine::Handle<AConsentViewComponent>(_optIn), Engine::Handle<AConsentViewComponent>(optOut)});
        _screen = Engine::GameObject::Create("Screen");
        _screen->AddComponent<UserAgreementScreenView>(Engine::MakeHandle(panel));
    }

    BpTest::EngineTestContext _engine;
    Engine::Subscription _accepts;
    OptInCountryView* _optIn = nullptr;
    Engine::GameObject* _screen = nullptr;
    int _accepted = 0;
};

TEST_F(UserAgreementScreenViewTest, ThePanelsAnswerRaisesTheEventOnce) {
    BuildScreen();
    _engine.Step(3);
    EXPECT_EQ(_accepted, 0) << "the screen waits for the player";
    _optIn->AcceptButtonClicked();
    EXPECT_EQ(_accepted, 1);
    // A second answer on the same panel, of another kind, must not raise the event again.
    _optIn->NonRelevantAdsClicked();
    _engine.Step(3);
    EXPECT_EQ(_accepted, 1);
}

TEST_F(UserAgreementScreenViewTest, TermsAcceptedBeforeRaiseTheEventOnTheFirstFrameAndNeverAgain) {
    Plinth::DataCache::SaveInt("consent3_terms", 1);
    BuildScreen();
    // Building the screen raises nothing by itself; the event comes with the first step, so
    // listeners added after the build can still hear it.
    EXPECT_EQ(_accepted, 0) << "not before the screen's first frame";
    _engine.Step();
    EXPECT_EQ(_accepted, 1);
    _optIn->AcceptButtonClicked();
    _engine.Step(3);
    EXPECT_EQ(_accepted, 1) << "at most once per screen";
}

TEST_F(UserAgreementScreenViewTest, EachNewScreenRaisesItsOwnEvent) {
    Plinth::DataCache::SaveInt("consent3_terms", 1);
    BuildScreen();
    _engine.Step();
    // The old screen is removed and a frame run before the next is built. The subscription is to a
    // static event and outlives the screen, so the two screens add up to 2.
    Engine::Destroy(_screen);
    _engine.Step();
    BuildScreen();
    _engine.Step();
    EXPECT_EQ(_accepted, 2);
}

} // namespace
} // namespace BlockPuzzle
