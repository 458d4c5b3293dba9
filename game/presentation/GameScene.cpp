#include "game/presentation/GameScene.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/CrossPromo/MiniStore/MiniStoreScene.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Utilities/SafeAreaController.h"
#include "Plinth/Utilities/SpriteLayout/SpriteHorizontalLayout.h"
#include "Plinth/Utilities/SpriteTransformHelper.h"
#include "game/presentation/Adapters/BraskLibBlocksAnalytics.h"
#include "game/presentation/Adapters/DebugMenu.h"
#include "game/presentation/Art/SpriteLibrary.h"
#include "game/presentation/Blocks/BlockPoolView.h"
#include "game/presentation/Board/BoardTemplates.h"
#include "game/presentation/Board/BoardView.h"
#include "game/presentation/Effects/ParticleSystemController.h"
#include "game/presentation/Layout/GameViewController.h"
#include "game/presentation/Scenery/BeachScenery.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/presentation/Screens/HeaderView.h"
#include "game/presentation/Screens/LegalUi.h"
#include "game/presentation/Screens/NewGamePanel.h"
#include "game/presentation/Screens/RevivePopupView.h"
#include "game/presentation/Screens/ResultScreenView.h"
#include "game/presentation/Screens/ScreenParts.h"
#include "game/presentation/Screens/SettingsView.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "Plinth/Modules/Native/Native.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFactory.h"
#include "game/presentation/Skins/GameSkinController.h"
#include "game/presentation/Skins/SkinPacks.h"
#include "game/presentation/Skins/SpriteChangeController.h"
#include "game/presentation/Tutorial/HandPointerTemplate.h"
#include "game/presentation/Sounds/MusicController.h"
#include "game/presentation/Sounds/SoundController.h"
#include "game/rules/AttPopupInputBlock.h"
#include "game/rules/GameConfig.h"
#include "game/rules/GameController.h"
#include "game/rules/ISettingsServices.h"
#include "game/rules/Tutorial/TutorialController.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

#include <string>

namespace BlockPuzzle {

namespace {

using Plinth::Utilities::SpriteTransformHelper;

// Depths: everything of the game is in front of the background; the board's squares are
// at -10 and a held block at -50 (their views set those).
constexpr float BackgroundZ = 50.0f;
constexpr Engine::Color ClearColour{0.2f, 0.14f, 0.09f, 1.0f};

/// What the background reaches past the screen's edges, against rounding there: 1 % of
/// the visible height, the same few pixels under any camera size.
float EdgeOverlap() { return 0.01f * SpriteTransformHelper::WorldSizeHeight(); }

/// The settings' view of the scene's sound, music and skin controllers, and of the native
/// facade's mail composer and notices.
class GameSceneSettingsServices final : public Engine::Component, public ISettingsServices {
public:
    void SetSoundOn(bool on) override {
        if (SoundController* sounds = SoundController::Instance()) {
            sounds->SetSoundOn(on);
        }
    }
    void SetMusicOn(bool on) override {
        if (MusicController* music = MusicController::Instance()) {
            music->SetMusicOn(on);
        }
    }
    void SetMusicStatus(bool on) override {
        if (MusicController* music = MusicController::Instance()) {
            music->SetMusicStatus(on);
        }
    }
    std::int32_t GetCurrentSkin() const override {
        const GameSkinController* skins = GameSkinController::Instance();
        return static_cast<std::int32_t>(skins != nullptr ? skins->GetCurrentSkin() : GameSkin::Wood);
    }
    void SetCurrentSkin(std::int32_t skin) override {
        GameSkinController* skins = GameSkinController::Instance();
        if (skins == nullptr) {
            return;
        }
        if (skin != static_cast<std::int32_t>(GameSkin::Bubbles) && skin != static_cast<std::int32_t>(GameSkin::Wood)) {
            Plinth::Debug::LogWarningFormat("GameScene: unknown skin {0}; the Wood skin is kept", skin);
            skin = static_cast<std::int32_t>(GameSkin::Wood);
        }
        skins->SetNewSkin(static_cast<GameSkin>(skin));
    }
    bool OpenEmailComposer(const std::string& recipient, const std::string& subject) override {
        using Plinth::Modules::Native::Native;
        return Native::OpenNativeEmailComposer(recipient, subject, Native::GetEmailBody());
    }
    void Notify(const std::string& title, const std::string& message, const std::string& button) override {
        Plinth::Modules::NativePopups::NativePopups::Notify(title, message, button,
                                                            Plinth::Modules::NativePopups::NativePopups::emptyCall);
    }
};

Engine::Camera* MakeCamera(float orthographicSize) {
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    object->GetTransform()->SetPosition({0.0f, 0.0f, -100.0f});
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(orthographicSize);
    camera->SetBackgroundColor(ClearColour);
    return camera;
}

/// A sprite renderer whose picture follows the skin.
Engine::SpriteRenderer* AddSkinPicture(Engine::GameObject* object, SkinPack::Element element) {
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    auto* look = object->AddComponent<SpriteChangeController>();
    look->spriteRenderer = Engine::Handle<Engine::SpriteRenderer>(renderer);
    look->elementTag = element;
    if (const SkinPack* pack = SkinListener::GetCurrentPack()) {
        renderer->SetSprite(pack->GetSprite(element));
    }
    return renderer;
}

void MakeBackground() {
    Engine::GameObject* object = Engine::GameObject::Create("Background");
    object->GetTransform()->SetPosition({0.0f, 0.0f, BackgroundZ});
    Engine::SpriteRenderer* renderer = AddSkinPicture(object, SkinPack::Element::Background);
    // Stretched whole over the visible world (a little more, against rounding at the edges).
    renderer->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    renderer->SetSize({SpriteTransformHelper::WorldSizeWidth() + EdgeOverlap(),
                       SpriteTransformHelper::WorldSizeHeight() + EdgeOverlap()});
}

GameSkinController* MakeSkins() {
    Engine::GameObject* object = Engine::GameObject::Create("GameSkinController");
    auto* skins = object->AddComponent<GameSkinController>();
    skins->allSkins = SkinPacks::MakeAll();
    return skins;
}

SoundController* MakeSounds() {
    Engine::GameObject* object = Engine::GameObject::Create("SoundController");
    auto* main = object->AddComponent<Engine::AudioSource>();
    auto* second = object->AddComponent<Engine::AudioSource>();
    auto* third = object->AddComponent<Engine::AudioSource>();
    auto* sounds = object->AddComponent<SoundController>();
    sounds->MainAudioSource = Engine::MakeHandle(main);
    sounds->SecondAudioSource = Engine::MakeHandle(second);
    sounds->ThirdAudioSource = Engine::MakeHandle(third);
    sounds->AssignSynthesizedClips();

    Engine::GameObject* musicObject = Engine::GameObject::Create("MusicController");
    MusicController::SetUpMusicSource(*musicObject->AddComponent<Engine::AudioSource>());
    musicObject->AddComponent<MusicController>();
    return sounds;
}

BoardView* MakeBoard(ISoundPlayer* sounds) {
    // The board object stays at the origin until it is drawn: its cells are laid out around it.
    Engine::GameObject* object = Engine::GameObject::Create("Board");
    Engine::SpriteRenderer* background = AddSkinPicture(object, SkinPack::Element::Board);
    background->SetSortingOrder(-1); // behind the cells at the same depth
    object->AddComponent<Plinth::Utilities::SpriteHorizontalLayout>(); // places the cells once
    auto* board = object->AddComponent<BoardView>();
    board->BoardCellTemplate = BoardTemplates::MakeBoardCellTemplate();
    board->BlockSquareTemplate = BoardTemplates::MakeBlockSquareTemplate();
    board->SoundPlayer = sounds;
    return board;
}

BlockPoolView* MakePool(ISoundPlayer* sounds) {
    Engine::GameObject* object = Engine::GameObject::Create("BlockPool");
    auto* pool = object->AddComponent<BlockPoolView>();
    pool->BlockSquareTemplate = BoardTemplates::MakeBlockSquareTemplate();
    pool->SoundPlayer = sounds;
    auto anchor = [object](const char* name, SkinPack::Element element) {
        Engine::GameObject* child = Engine::GameObject::Create(name, object);
        AddSkinPicture(child, element);
        return child->GetHandle();
    };
    pool->LeftBlockAnchor = anchor("LeftBlockAnchor", SkinPack::Element::PoolLeft);
    pool->MiddleBlockAnchor = anchor("MiddleBlockAnchor", SkinPack::Element::PoolMiddle);
    pool->RightBlockAnchor = anchor("RightBlockAnchor", SkinPack::Element::PoolRight);
    pool->BlockPoolBorder = anchor("BlockPoolBorder", SkinPack::Element::PoolBorder);
    return pool;
}

// The UI canvas over the board: the header, the new-game panel, the input blocker, the
// black overlay, the sea wave with its still background and the room for the medium rectangle
// (all but the header hidden until asked for), and the revive popup's, the legal, settings and
// result screens' templates. Laid out for a 9:16 phone, following the width on phones and the
// height on tablets.
CanvasViewController* MakeGameCanvas() {
    using Engine::UI::UiFactory;
    const float match = Plinth::Modules::Native::Native::IsPhone() ? 0.0f : 1.0f;
    Engine::UI::Canvas* uiCanvas = UiFactory::CreateCanvas("GameCanvas", 0, ScreenParts::ReferenceResolution, match);
    Engine::GameObject* root = uiCanvas->GetGameObject();
    auto* canvas = root->AddComponent<CanvasViewController>();

    Engine::GameObject* effects = Engine::GameObject::Create("ScoreBubbles");
    canvas->ScoreBubbleParent = effects->GetHandle();

    canvas->SetHeaderView(HeaderView::Create(root));

    // Behind the sea wave while a full-screen screen is up: the board recedes behind a sky.
    if (Engine::UI::Image* still = UiFactory::CreateImage(root, "NonAnimatedBG", Engine::Color{0.62f, 0.86f, 1.0f, 0.92f})) {
        still->GetRectTransform()->Stretch();
        still->GetGameObject()->SetActive(false);
        canvas->nonAnimatedBG = Engine::Handle<Engine::UI::RectTransform>(still->GetRectTransform());
    }
    if (Engine::UI::Image* wave = UiFactory::CreateImage(root, "SeaWave", ScreenParts::CommonSprite("Scenery/seaWave"))) {
        Engine::UI::RectTransform* rect = wave->GetRectTransform();
        rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rect->SetPivot({0.5f, 0.0f});
        // Wider than the canvas, so its sideways sweep never shows an edge.
        rect->SetSizeDelta({ScreenParts::ReferenceResolution.x * 1.4f, ScreenParts::ReferenceResolution.y * 0.75f});
        wave->GetGameObject()->SetActive(false);
        canvas->SeaWaveTransform = Engine::Handle<Engine::UI::RectTransform>(rect);
    }
    if (Engine::UI::RectTransform* placeholder = UiFactory::CreateRect(root, "BannerPlaceholder", {0.0f, 0.0f})) {
        placeholder->GetGameObject()->SetActive(false);
        canvas->BannerPlaceholder = Engine::Handle<Engine::UI::RectTransform>(placeholder);
    }
    if (NewGamePanel* panel = NewGamePanel::Create(root)) {
        canvas->NewGamePanel = Engine::MakeHandle(panel);
        if (Engine::UI::RectTransform* sheet = panel->Panel.Get()) {
            canvas->_newGamePanelSubContent = Engine::Handle<Engine::UI::RectTransform>(
                Engine::UI::GetRectTransform(sheet->GetGameObject()->GetParent()));
        }
    }
    canvas->RevivePopupTemplate = &RevivePopupView::CreateTemplate;
    if (Engine::UI::RectTransform* anchor = UiFactory::CreateRect(root, "BannerPlaceholderResultScreen", {0.0f, 0.0f})) {
        canvas->BannerPlaceholderResultScreen = Engine::Handle<Engine::UI::RectTransform>(anchor);
    }
    if (Engine::UI::Image* overlay = UiFactory::CreateImage(root, "BlackOverlay", Engine::Color{0.0f, 0.0f, 0.0f, 0.0f})) {
        overlay->GetRectTransform()->Stretch();
        overlay->GetGameObject()->SetActive(false);
        canvas->BlackOverlay = Engine::Handle<Engine::UI::Image>(overlay);
    }
    if (Engine::UI::Image* blocker = UiFactory::CreateBlocker(root, "UserInputBlocker")) {
        blocker->GetGameObject()->SetActive(false);
        canvas->UserInputBlocker = Engine::Handle<Engine::UI::Image>(blocker);
    }
    canvas->legalUiTemplate = &LegalUi::CreateTemplate;
    canvas->SettingsScreenTemplate = &SettingsView::CreateTemplate;
    canvas->SettingsScreenTemplateTablet = &SettingsView::CreateTabletTemplate;
    canvas->DebugMenuPanel = Engine::Handle<DebugMenu>(DebugMenu::Create(root));
    canvas->ResultScreenTemplate = &ResultScreenView::CreateTemplate;
    return canvas;
}

/// An image that shows the skin's picture of `element` now and after every change.
void FollowSkin(Engine::UI::Image* image, SkinPack::Element element) {
    if (image == nullptr) {
        return;
    }
    auto* look = image->GetGameObject()->AddComponent<SpriteChangeController>();
    look->targetImage = SkinImage::Of(image);
    look->elementTag = element;
}

/// Writes the mini store's title and the games' names in the ink of the skin's panel at
/// every opening (the names come once the games are bound; the skin may change between).
class MiniStoreInk final : public Engine::Component {
protected:
    void Start() override {
        auto* store = GetGameObject()->GetComponent<Plinth::Modules::CrossPromo::UiMiniStoreIconsPanel>();
        if (store == nullptr) {
            return;
        }
        _opened = store->OnOpen.Subscribe(Engine::CallWhileAlive(this, &MiniStoreInk::Paint));
    }
    void OnDestroy() override { _opened.Reset(); }

private:
    void Paint() {
        const Engine::Color ink = SettingsView::PanelInkOf(SkinListener::GetCurrentSkin());
        for (auto* text : GetGameObject()->GetComponentsInChildren<Engine::UI::Text>(true)) {
            if (text->GetName() == "Title" || text->GetName() == "AppName") {
                text->SetColor(ink);
            }
        }
    }

    Engine::Subscription _opened;
};

// The cross-promotion mini store over everything of the game, in the look of the settings
// screen: the skin's panel as its card and the skin's close button. Built before the game
// controller and the settings screen, which offer it only when it exists.
void MakeMiniStore() {
    const SkinPack* pack = SkinListener::GetCurrentPack();
    Plinth::Modules::CrossPromo::MiniStore::MiniStoreSceneDef def;
    if (pack != nullptr) {
        def.Card = pack->GetSprite(SkinPack::Element::SettingsBG);
        def.CloseButton = pack->GetSprite(SkinPack::Element::XButton);
    }
    def.Ink = SettingsView::PanelInkOf(SkinListener::GetCurrentSkin());
    def.Title = RevizIvuvo::Localization::Core::LocalizationController::Get("CPMoreGames", "More Games");
    Engine::GameObject* store = Plinth::Modules::CrossPromo::MiniStore::CreateMiniStoreScene(def);
    if (store == nullptr) {
        return;
    }
    store->AddComponent<MiniStoreInk>();
    for (auto* image : store->GetComponentsInChildren<Engine::UI::Image>(true)) {
        const std::string& name = image->GetName();
        if (name == "Card" || name == "ContentLandscape") {
            FollowSkin(image, SkinPack::Element::SettingsBG);
        } else if (name == "CloseButton") {
            FollowSkin(image, SkinPack::Element::XButton);
        }
    }
}

} // namespace

GameSceneObjects BuildGameScene(const GameSceneDef& def) {
    GameSceneObjects scene;
    if (Engine::EngineContext::GetCurrent() == nullptr) {
        Plinth::Debug::LogError("BuildGameScene: no engine context; create one before building the game scene");
        return scene;
    }
    // Each engine context starts with no pictures registered; painting happens once per process.
    Art::SpriteLibrary::RegisterAll();

    // The safe area as the screens lay themselves out (and the outline testers can switch on).
    Engine::GameObject::Create("SafeAreaController")->AddComponent<Plinth::Utilities::SafeAreaController>();
    Engine::Camera* camera = MakeCamera(def.CameraOrthographicSize);
    scene.Camera = Engine::MakeHandle(camera);
    GameSkinController* skins = MakeSkins();
    scene.Skins = Engine::MakeHandle(skins);
    SoundController* sounds = MakeSounds();
    scene.Sounds = Engine::MakeHandle(sounds);
    ParticleSystemController::Create();
    MakeBackground();
    Scenery::MakeBeachScenery();

    BoardView* board = MakeBoard(sounds);
    BlockPoolView* pool = MakePool(sounds);
    scene.Board = Engine::MakeHandle(board);
    scene.Pool = Engine::MakeHandle(pool);

    CanvasViewController* canvas = MakeGameCanvas();
    MakeMiniStore();
    if (HeaderView* header = canvas->GetHeader()) {
        Scenery::MakeClouds(header->GetGameObject());
    }
    scene.Canvas = Engine::MakeHandle(canvas);
    scene.Header = Engine::Handle<HeaderView>(canvas->GetHeader());

    Engine::GameObject* layoutObject = Engine::GameObject::Create("GameViewController");
    auto* layout = layoutObject->AddComponent<GameViewController>();
    layout->SetBoardView(board);
    layout->SetBlockPoolView(pool);
    const Engine::Handle<CanvasViewController> canvasHandle(canvas);
    layout->HeaderBottomYPositionGetter = [canvasHandle] {
        const CanvasViewController* sceneCanvas = canvasHandle.Get();
        return sceneCanvas != nullptr ? sceneCanvas->GetHeaderBottomYPosition() : SpriteTransformHelper::Up();
    };
    layout->BannerTopYPositionGetter = [canvasHandle](bool getSizeOfVisibleBanner) {
        CanvasViewController* sceneCanvas = canvasHandle.Get();
        return sceneCanvas != nullptr ? sceneCanvas->GetBannerTopYPosition(getSizeOfVisibleBanner)
                                      : SpriteTransformHelper::Down();
    };
    scene.Layout = Engine::MakeHandle(layout);

    Engine::GameObject* gameObject = Engine::GameObject::Create("GameController");
    auto* settings = gameObject->AddComponent<GameSceneSettingsServices>();
    IGameAnalytics* analytics = def.Analytics;
    if (analytics == nullptr) {
        analytics = gameObject->AddComponent<BraskLibBlocksAnalytics>();
    }
    canvas->Analytics = analytics;
    if (def.RemoteConfig != nullptr) {
        GameConfig::Instance().SetRemoteConfigSystem(def.RemoteConfig);
    }
    GameSessionServices services;
    services.GameView = layout;
    services.Canvas = canvas;
    services.Ads = def.Ads;
    services.SoundPlayer = sounds;
    services.SettingsServices = settings;
    services.Analytics = analytics;
    services.Random = def.Random;
    auto* game = gameObject->AddComponent<GameController>(std::move(services));
    scene.Game = Engine::MakeHandle(game);
    // Touches wait while the tracking prompt is up.
    auto* attBlock = gameObject->AddComponent<AttPopupInputBlock>();
    attBlock->AllowUserInput = [gameHandle = scene.Game](bool allow) {
        if (GameController* session = gameHandle.Get()) {
            session->AllowUserInput(allow);
        }
    };

    auto* tutorial = Engine::GameObject::Create("TutorialController")->AddComponent<TutorialController>();
    tutorial->HandPointerTemplate = HandPointerTemplate::MakeTemplate(Engine::MakeHandle(board));
    scene.Tutorial = Engine::MakeHandle(tutorial);

    if (!def.InitializeGame) {
        return scene;
    }
    game->Initialize(false);
    if (def.StartGame) {
        // At launch a saved game comes back as it was left, at once: only a new game plays
        // the start sequence and counts as a game.
        if (!game->TryToLoadSavedGame()) {
            game->RestartGame();
        }
    }
    return scene;
}

} // namespace BlockPuzzle
