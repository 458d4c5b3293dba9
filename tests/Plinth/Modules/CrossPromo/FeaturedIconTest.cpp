// The featured game's icon of a more-games button, and the mini store as other screens see
// it: the icon goes round the promoted games once the module is ready, and the store's
// events come once per opening and closing.
#include "Plinth/Modules/CrossPromo/AFeaturedIconHandler.h"
#include "Plinth/Modules/CrossPromo/CrossPromo.h"
#include "Plinth/Modules/CrossPromo/ICrossPromoLocationDefiner.h"
#include "Plinth/Modules/CrossPromo/IResourceProvider.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UiFactory.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Plinth::Modules::CrossPromo;

class Games final : public IResourceProvider {
public:
    std::vector<GameEntry> GetEntries() const override {
        return {{"com.a", "a", "", "A", ""}, {"com.b", "b", "", "B", ""}, {"com.c", "missing", "", "C", ""}};
    }
};

Engine::Sprite Picture() {
    auto texture = std::make_shared<Engine::TextureData>();
    texture->Width = 1;
    texture->Height = 1;
    texture->Pixels = {0xFFFFFFFFu};
    auto asset = std::make_shared<Engine::SpriteAsset>();
    asset->Texture = std::move(texture);
    asset->Region = {0.0f, 0.0f, 1.0f, 1.0f};
    return asset;
}

TEST(FeaturedIconTest, TheIconGoesRoundThePromotedGamesOnlyOnceTheModuleIsReady) {
    Engine::ScopedLogMute mute;
    BpTest::EngineTestContext engine;
    const Engine::Sprite a = Picture();
    const Engine::Sprite b = Picture();
    Engine::Resources::RegisterSprite("CrossPromo/Icons/a", a);
    Engine::Resources::RegisterSprite("CrossPromo/Icons/b", b);
    Engine::UI::Image* image = Engine::UI::UiFactory::CreateImage(nullptr, "Icon", nullptr);
    auto* handler = image->GetGameObject()->AddComponent<SettingsFeaturedIconHandler>();
    handler->Image = Engine::Handle<Engine::UI::Image>(image);
    std::vector<std::string> seen;
    auto impressions = handler->OnIconImpression.Subscribe([&](const GameEntry& entry) { seen.push_back(entry.Id); });

    handler->RefreshIcon();
    EXPECT_TRUE(seen.empty()) << "no module yet";
    CrossPromo* module = CrossPromo::CreateInstance();
    CrossPromo::Builder().SetResourceProvider(std::make_shared<Games>()).Initialize();
    handler->RefreshIcon();
    EXPECT_TRUE(seen.empty()) << "the module is not ready";

    module->SetStatusFromOutside(Plinth::ModuleStatus::Ready);
    for (int i = 0; i < 4; ++i) {
        handler->RefreshIcon();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"com.a", "com.b", "com.c", "com.a"}));
    EXPECT_EQ(image->GetSprite(), a);
    handler->RefreshIcon();
    EXPECT_EQ(image->GetSprite(), b);
    handler->RefreshIcon();
    EXPECT_EQ(image->GetSprite(), b) << "a game without a picture keeps the last one";

    handler->Image = {};
    handler->RefreshIcon();
    EXPECT_EQ(seen.size(), 6u) << "no image: nothing shown, nothing reported";
}

class Screen final : public ICrossPromoLocationDefiner {
public:
    std::string LocationName() const override { return "settings"; }
};

TEST(FeaturedIconTest, TheMiniStoreTellsEachOpeningAndClosingOnce) {
    BpTest::EngineTestContext engine;
    auto* store = Engine::GameObject::Create("MiniStore")->AddComponent<UiMiniStoreIconsPanel>();
    int opened = 0;
    int closed = 0;
    auto onOpen = store->OnOpen.Subscribe([&] { ++opened; });
    auto onClose = store->OnClose.Subscribe([&] { ++closed; });
    const Screen screen;
    store->Close(true);
    store->Open(&screen, true);
    store->Open(&screen, true);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(store->GetLocationName(), "settings");
    store->Close(true);
    store->Close(true);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(store->IsOpen());
}

} // namespace
