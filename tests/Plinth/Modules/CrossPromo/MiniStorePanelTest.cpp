// The mini store as other screens see it: its events come once per opening and closing.
#include "Plinth/Modules/CrossPromo/ICrossPromoLocationDefiner.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "platform/engine/GameObject.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Plinth::Modules::CrossPromo;

class Screen final : public ICrossPromoLocationDefiner {
public:
    std::string LocationName() const override { return "settings"; }
};

TEST(MiniStorePanelTest, TheMiniStoreTellsEachOpeningAndClosingOnce) {
    BpTest::EngineTestContext engine;
    // A bare object with only the panel component: no scene, games or module are set up, so the
    // open state and its events have to work without them.
    auto* store = Engine::GameObject::Create("MiniStore")->AddComponent<UiMiniStoreIconsPanel>();
    int opened = 0;
    int closed = 0;
    // The subscriptions are kept in locals for the length of the test, alongside the counters they
    // capture by reference.
    auto onOpen = store->OnOpen.Subscribe([&] { ++opened; });
    auto onClose = store->OnClose.Subscribe([&] { ++closed; });
    const Screen screen;
    // Closing a store that was never opened must raise nothing; otherwise closed would end at 2.
    store->Close(true);
    store->Open(&screen, true);
    store->Open(&screen, true);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(store->GetLocationName(), "settings");
    store->Close(true);
    store->Close(true);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(store->IsOpened());
}

} // namespace
