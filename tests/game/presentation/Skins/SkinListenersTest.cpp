/*
 * Checks the components that redraw sprites, cells, block squares, texts, sounds and toggles when
 * the skin changes. A GameSkinController holds two small packs whose pictures are named after
 * their skin, so a sprite's name tells which pack and which field it came from. A test usually
 * attaches a listener, fills in its targets, steps the engine once so that the listener starts and
 * takes the current skin, then switches skin and reads the targets without another step. The
 * fixtures set no starting skin: the tests rely on the controller beginning with wood.
 */
#include "game/presentation/PresentationTestSupport.h"
#include "game/presentation/Skins/BlockSpriteChangeController.h"
#include "game/presentation/Skins/CellSpriteChangeController.h"
#include "game/presentation/Skins/GameSkinController.h"
#include "game/presentation/Skins/SpriteChangeController.h"
#include "game/presentation/Skins/TextColorChangeController.h"
#include "game/presentation/Skins/ToggleAudioSourceVolumeBasedOnSkin.h"
#include "game/presentation/Skins/ToggleButtonSpriteChanger.h"
#include "game/presentation/Skins/ToggleImageBasedOnSkin.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scheduler.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

namespace {

using namespace BlockPuzzle;
using PresentationTest::FakeImage;
using PresentationTest::FakeText;
using PresentationTest::NamedSprite;

// Turns an empty sprite into "none", so a failed comparison prints a readable name instead of
// dereferencing null.
std::string NameOf(const Engine::Sprite& sprite) { return sprite ? sprite->Name : "none"; }

// Gives every test its own engine and skin controller. The controller has to exist before
// listeners are stepped, since they take their first skin from it.
class SkinListenersTest : public ::testing::Test {
protected:
    void SetUp() override {
        _skins = Engine::GameObject::Create("Skins")->AddComponent<GameSkinController>();
        // Bubbles comes first and wood last, yet the tests start on wood, so the first skin does
        // not follow from the list order.
        _skins->allSkins = {MakePack(GameSkin::Bubbles, "bubbles"), MakePack(GameSkin::Wood, "wood")};
    }

    // Builds names from the prefix: "wood" gives "wood top left", "wood sfx off" and so on. Of the
    // board pictures just the phone ones are set, so a test that reads board pictures from the
    // pack has to run as a phone.
    static SkinPack MakePack(GameSkin skin, const std::string& prefix) {
        SkinPack pack;
        pack.Skin = skin;
        pack.background = NamedSprite(prefix + " background");
        pack.sfxOff = NamedSprite(prefix + " sfx off");
        pack.sfxOn = NamedSprite(prefix + " sfx on");
        pack.boardCellPhone = NamedSprite(prefix + " cell");
        pack.boardTopLeftPhone = NamedSprite(prefix + " top left");
        pack.boardTopRightPhone = NamedSprite(prefix + " top right");
        pack.boardBotLeftPhone = NamedSprite(prefix + " bottom left");
        pack.boardBotRightPhone = NamedSprite(prefix + " bottom right");
        pack.completeLineHighlightPhone = NamedSprite(prefix + " highlight");
        // The two skins need different header colours, or the text test could not tell a change
        // from no change.
        pack.headerTextColor = skin == GameSkin::Wood ? Engine::Color{1, 0.9f, 0.8f, 1} : Engine::Color{0, 0, 1, 1};
        return pack;
    }

    // Puts the listener on a new object of its own. Targets are assigned afterwards, which works
    // because the listener does not start until the next engine step.
    template <class T>
    T* AddListener(const char* name = "Listener") {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    // Being a member, the engine is built before SetUp creates any object in it.
    BpTest::EngineTestContext _engine;
    GameSkinController* _skins = nullptr;
};

// Both an image and a renderer are assigned, and the image alone gets the picture; the renderer is
// a fallback for when no image is set.
TEST_F(SkinListenersTest, SpritePrefersTheImageAndFollowsEveryChange) {
    auto* listener = AddListener<SpriteChangeController>();
    auto* image = listener->GetGameObject()->AddComponent<FakeImage>();
    auto* renderer = listener->GetGameObject()->AddComponent<Engine::SpriteRenderer>();
    listener->targetImage = SkinImage::Of(image);
    listener->spriteRenderer = Engine::MakeHandle(renderer);
    listener->elementTag = SkinPack::Element::Background;
    _engine.Step();
    EXPECT_EQ(NameOf(image->GetSprite()), "wood background");
    EXPECT_EQ(renderer->GetSprite(), nullptr);

    // With two packs, the one after wood is bubbles. The new picture is read without a step, so
    // the change event must reach listeners synchronously.
    _skins->SetNextSkin(true);
    EXPECT_EQ(NameOf(image->GetSprite()), "bubbles background"); // within the call

    // Without an image the renderer shows it.
    auto* other = AddListener<SpriteChangeController>();
    auto* otherRenderer = other->GetGameObject()->AddComponent<Engine::SpriteRenderer>();
    // This listener sets neither an image nor an elementTag. The expected picture therefore also
    // fixes the default tag as Background, and shows that a listener started after a change takes
    // the skin current at that time.
    other->spriteRenderer = Engine::MakeHandle(otherRenderer);
    _engine.Step();
    EXPECT_EQ(NameOf(otherRenderer->GetSprite()), "bubbles background");
}

// Guards the unsubscription: a handler left behind would be called on a listener that no longer
// exists.
TEST_F(SkinListenersTest, ADestroyedListenerHearsNoMore) {
    auto* listener = AddListener<SpriteChangeController>();
    // The image sits on a separate object so that it outlives the listener and can still be read
    // at the end.
    auto* image = Engine::GameObject::Create("Image")->AddComponent<FakeImage>();
    listener->targetImage = SkinImage::Of(image);
    _engine.Step();
    Engine::Destroy(listener->GetGameObject());
    // The removal is given a frame to take effect before the handlers are counted.
    _engine.Step();
    EXPECT_EQ(_skins->OnNewSkinSelected.GetHandlerCount(), 0u);
    // The skin really changes here, so an image still showing wood proves that nobody passed the
    // change on.
    _skins->SetNewSkin(GameSkin::Bubbles);
    EXPECT_EQ(NameOf(image->GetSprite()), "wood background");
}

// The cell's place among its siblings decides its picture. In rows of eight the index is row * 8 +
// column, so the corners are 0, 7, 56 and 63; index 9 is row 1, column 1, and takes the plain cell
// picture.
TEST_F(SkinListenersTest, CellsShowOnlyWithBubblesAndTakeTheirCornerPictures) {
    Engine::GameObject* board = Engine::GameObject::Create("Board");
    std::vector<Engine::SpriteRenderer*> renderers;
    // All 64 cells must be children of the same board and be created in order, because the corner
    // checks depend on their sibling indexes.
    for (int i = 0; i < 64; ++i) {
        Engine::GameObject* cell = Engine::GameObject::Create("Cell", board);
        auto* renderer = cell->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(NamedSprite("drawn by the board"));
        auto* listener = cell->AddComponent<CellSpriteChangeController>();
        listener->spriteRenderer = Engine::MakeHandle(renderer);
        renderers.push_back(renderer);
    }
    _engine.Step();
    // Wood: the cells' own pictures are hidden; the board's background carries the cells.
    EXPECT_FALSE(renderers[0]->IsEnabled());
    // The sprites are assigned even while the renderers are disabled, so a hidden cell already
    // carries the right picture.
    EXPECT_EQ(NameOf(renderers[0]->GetSprite()), "wood top left");
    EXPECT_EQ(NameOf(renderers[7]->GetSprite()), "wood top right");
    EXPECT_EQ(NameOf(renderers[56]->GetSprite()), "wood bottom left");
    EXPECT_EQ(NameOf(renderers[63]->GetSprite()), "wood bottom right");
    EXPECT_EQ(NameOf(renderers[9]->GetSprite()), "wood cell");

    _skins->SetNewSkin(GameSkin::Bubbles);
    EXPECT_TRUE(renderers[9]->IsEnabled());
    EXPECT_EQ(NameOf(renderers[0]->GetSprite()), "bubbles top left");
    EXPECT_EQ(NameOf(renderers[9]->GetSprite()), "bubbles cell");
}

// Unlike the listeners that are drawn as they start, a cell keeps the board's picture through its
// first frame and swaps it at the end.
TEST_F(SkinListenersTest, CellPicturesWaitForTheEndOfTheirFirstFrame) {
    _skins->SetNewSkin(GameSkin::Bubbles);
    Engine::GameObject* board = Engine::GameObject::Create("Board");
    Engine::GameObject* cell = Engine::GameObject::Create("Cell", board);
    auto* renderer = cell->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(NamedSprite("drawn by the board"));
    auto* listener = cell->AddComponent<CellSpriteChangeController>();
    listener->spriteRenderer = Engine::MakeHandle(renderer);
    bool seenDuringFrame = false;
    // The callback runs inside the step and records what the renderer shows at that moment. The
    // flag starts false, so the test also fails if the callback never runs.
    Engine::CallLater(0.0f, [&] { seenDuringFrame = NameOf(renderer->GetSprite()) == "drawn by the board"; });
    _engine.Step();
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_TRUE(renderer->IsEnabled());
    EXPECT_EQ(NameOf(renderer->GetSprite()), "bubbles top left"); // the only child: index 0
}

// Adds a block square with its own picture and two wooden ones, set on the controller rather than
// in the pack.
class BlockSquareTest : public SkinListenersTest {
protected:
    // Passing null leaves the renderer without a sprite. A given picture must be set before the
    // controller starts, because that is when it is remembered as bubbleBlock.
    BlockSpriteChangeController* MakeSquare(const char* own) {
        Engine::GameObject* square = Engine::GameObject::Create("Square");
        _renderer = square->AddComponent<Engine::SpriteRenderer>();
        if (own != nullptr) {
            _renderer->SetSprite(NamedSprite(own));
        }
        auto* controller = square->AddComponent<BlockSpriteChangeController>();
        controller->spriteRenderer = Engine::MakeHandle(_renderer);
        controller->woodBlockPhone = NamedSprite("wood phone");
        controller->woodBlockTablet = NamedSprite("wood tablet");
        return controller;
    }

    // Points at the renderer of the square made last; a second MakeSquare call replaces it.
    Engine::SpriteRenderer* _renderer = nullptr;
};

TEST_F(BlockSquareTest, WoodShowsTheWoodenSquareAndBubblesTheSquaresOwnPicture) {
    BlockSpriteChangeController* square = MakeSquare("blue_square");
    _engine.Step();
    // The square's own picture has to be saved before wood is drawn over it, otherwise switching
    // to bubbles would have nothing to restore.
    EXPECT_EQ(NameOf(square->bubbleBlock), "blue_square");
    EXPECT_EQ(NameOf(_renderer->GetSprite()), "wood phone");
    _skins->SetNewSkin(GameSkin::Bubbles);
    EXPECT_EQ(NameOf(_renderer->GetSprite()), "blue_square");
    // The device class is changed while bubbles is showing, so the tablet picture below shows that
    // the class is looked up when wood is drawn, not remembered from the start.
    Engine::Application::SetDeviceClass(Engine::DeviceClass::Tablet);
    _skins->SetNewSkin(GameSkin::Wood);
    EXPECT_EQ(NameOf(_renderer->GetSprite()), "wood tablet");
}

// An empty square must stay empty in both skins, even though wooden pictures are assigned to it.
TEST_F(BlockSquareTest, ASquareWithoutAPictureKeepsShowingNone) {
    MakeSquare(nullptr);
    _engine.Step();
    _skins->SetNewSkin(GameSkin::Bubbles);
    _skins->SetNewSkin(GameSkin::Wood);
    EXPECT_EQ(_renderer->GetSprite(), nullptr);
}

// Highlight sets the flag at once but changes the picture on the next step, whereas Unhighlight
// does both immediately.
TEST_F(BlockSquareTest, TheHighlightWaitsAFrame) {
    BlockSpriteChangeController* square = MakeSquare("blue_square");
    _engine.Step();
    square->Highlight();
    EXPECT_TRUE(square->isHighlighted);
    EXPECT_EQ(NameOf(_renderer->GetSprite()), "wood phone");
    _engine.Step();
    EXPECT_EQ(NameOf(_renderer->GetSprite()), "wood highlight");
    square->Unhighlight();
    EXPECT_FALSE(square->isHighlighted);
    EXPECT_EQ(NameOf(_renderer->GetSprite()), "wood phone"); // at once
}

// The delayed highlight is still pending when Unhighlight runs, so it must not draw afterwards.
// Two steps leave it time to show up if it did.
TEST_F(BlockSquareTest, AnUnhighlightInTheSameFrameWins) {
    BlockSpriteChangeController* square = MakeSquare("blue_square");
    _engine.Step();
    square->Highlight();
    square->Unhighlight();
    _engine.Step(2);
    EXPECT_FALSE(square->isHighlighted);
    EXPECT_EQ(NameOf(_renderer->GetSprite()), "wood phone");
}

// If the start repeated the setup, the saved picture would be read from a renderer already showing
// wood, so bubbleBlock would become "wood phone", and a second handler would be registered.
TEST_F(BlockSquareTest, ShowingTheSkinEarlyHappensOnce) {
    BlockSpriteChangeController* square = MakeSquare("green_square");
    square->ShowCurrentSkin();
    EXPECT_EQ(NameOf(_renderer->GetSprite()), "wood phone");
    _engine.Step(); // Start does nothing more; the remembered picture stays the square's own
    EXPECT_EQ(NameOf(square->bubbleBlock), "green_square");
    EXPECT_EQ(_skins->OnNewSkinSelected.GetHandlerCount(), 1u);
}

TEST_F(SkinListenersTest, TextsTakeTheHeaderColour) {
    auto* listener = AddListener<TextColorChangeController>();
    auto* text = listener->GetGameObject()->AddComponent<FakeText>();
    listener->textField = SkinText::Of(text);
    _engine.Step();
    EXPECT_EQ(text->GetColor(), (Engine::Color{1, 0.9f, 0.8f, 1}));
    _skins->SetNewSkin(GameSkin::Bubbles);
    EXPECT_EQ(text->GetColor(), (Engine::Color{0, 0, 1, 1}));
}

// The source is muted and unmuted through its volume, 0 for another skin and 1 for its own;
// playback itself is not looked at.
TEST_F(SkinListenersTest, AudioIsHeardOnlyWithItsSkin) {
    auto* listener = AddListener<ToggleAudioSourceVolumeBasedOnSkin>();
    auto* source = listener->GetGameObject()->AddComponent<Engine::AudioSource>();
    listener->ActivateOnSkin = GameSkin::Bubbles;
    listener->targetAudioSource = Engine::MakeHandle(source);
    _engine.Step();
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.0f);
    _skins->SetNewSkin(GameSkin::Bubbles);
    EXPECT_FLOAT_EQ(source->GetVolume(), 1.0f);
}

// The two toggles are tied to opposite skins, so one switch must hide one set and show the other.
// Unlike the sprite listener, ToggleImageBasedOnSkin drives its image and its renderer together.
TEST_F(SkinListenersTest, ImagesAndRenderersShowOnlyWithTheirSkin) {
    auto* images = AddListener<ToggleImageBasedOnSkin>();
    auto* image = images->GetGameObject()->AddComponent<FakeImage>();
    auto* renderer = images->GetGameObject()->AddComponent<Engine::SpriteRenderer>();
    images->ActivateOnSkin = GameSkin::Wood;
    images->targetImage = SkinImage::Of(image);
    images->spriteRenderer = Engine::MakeHandle(renderer);

    auto* renderers = AddListener<ToggleRendererBasedOnSkin>();
    auto* crab = renderers->GetGameObject()->AddComponent<Engine::SpriteRenderer>();
    renderers->ActivateOnSkin = GameSkin::Bubbles;
    renderers->spriteRenderer = Engine::MakeHandle(crab);
    _engine.Step();
    EXPECT_TRUE(image->IsEnabled());
    EXPECT_TRUE(renderer->IsEnabled());
    EXPECT_FALSE(crab->IsEnabled());

    _skins->SetNewSkin(GameSkin::Bubbles);
    EXPECT_FALSE(image->IsEnabled());
    EXPECT_FALSE(renderer->IsEnabled());
    EXPECT_TRUE(crab->IsEnabled());
}

// This component does not follow later changes: after the switch to bubbles the graphic still has
// the wood picture it took at its start.
TEST_F(SkinListenersTest, AToggleButtonTakesItsOffPictureOnlyWhenItStarts) {
    auto* listener = AddListener<ToggleButtonSpriteChanger>();
    auto* graphic = listener->GetGameObject()->AddComponent<FakeImage>();
    listener->targetToggle = SkinImage::Of(graphic);
    listener->onTag = SkinPack::Element::SfxOn;
    listener->offTag = SkinPack::Element::SfxOff;
    _engine.Step();
    EXPECT_EQ(NameOf(graphic->GetSprite()), "wood sfx off");
    _skins->SetNewSkin(GameSkin::Bubbles);
    EXPECT_EQ(NameOf(graphic->GetSprite()), "wood sfx off");
}

} // namespace
