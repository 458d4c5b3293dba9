/*
 * Builds the result screen's object tree and fills in the handles of its ResultScreenView. Later
 * siblings are drawn over earlier ones, so the order of creation is also the order of depth:
 * panel, strip, then the celebration's parts. Parts that must wait for their moment are built
 * hidden or closed and are shown by the view. The view's Bind comes at the very end because it
 * reads the handles set just before it.
 */
#include "game/presentation/Screens/ResultScreenParts.h"

#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelInitializer.h"
#include "Plinth/Modules/CrossPromo/UiMoreGamesIconsPanel.h"
#include "Plinth/Modules/Localization/Components/LocalizedText.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "game/presentation/Screens/ResultScreenMoreGames.h"
#include "game/presentation/Screens/ResultScreenView.h"
#include "game/presentation/Screens/ScreenParts.h"
#include "game/presentation/Sounds/SoundBank.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFactory.h"

#include <string>

namespace BlockPuzzle::ResultScreenParts {
namespace {

using Engine::UI::RectTransform;
using Engine::UI::UiFactory;
using RevizIvuvo::Localization::Components::LocalizedText;
using RevizIvuvo::Localization::Core::LocalizationController;

constexpr Engine::Color Ink{0.33f, 0.19f, 0.09f, 1.0f};
constexpr Engine::Color Cream{1.0f, 0.96f, 0.86f, 1.0f};

// The position is measured from the part's anchors, so the same numbers mean different places
// under different parents.
void Place(Engine::Component* part, Engine::Vector2 size, Engine::Vector2 position) {
    RectTransform* rect = Engine::UI::GetRectTransform(part->GetGameObject());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}

/// A label that follows the language: `key`, else `fallback`.
Engine::UI::Text* Localized(Engine::GameObject* parent, const std::string& name, const std::string& key,
                            const std::string& fallback, float fontSize, Engine::Vector2 box, Engine::Vector2 position,
                            Engine::Color color, Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter) {
    // The text is looked up at once, so the label is right from the start. LocalizedText then gets
    // the same key and fallback and takes care of later changes.
    Engine::UI::Text* label = ScreenParts::CreateLabel(parent, name, LocalizationController::Get(key, fallback), fontSize,
                                                       box, position, color, alignment);
    if (label != nullptr) {
        auto* localized = label->GetGameObject()->AddComponent<LocalizedText>();
        localized->SetTextElement(label);
        localized->SetLocalizationKey(key, fallback);
    }
    return label;
}

/// A pill button with an icon at its left and a caption; the button carries its click sound.
Engine::UI::Button* IconButton(Engine::GameObject* parent, const std::string& name, const char* background,
                               const std::string& key, const std::string& fallback, float fontSize, Engine::Vector2 size,
                               Engine::Vector2 position, Engine::UI::Image** iconOut, const Engine::Sprite& icon) {
    // The result is null when the button cannot be made, and iconOut is then left untouched, so
    // callers should give it a starting value.
    Engine::UI::Button* button = UiFactory::CreateButton(parent, name, ScreenParts::SkinSprite(background));
    if (button == nullptr) {
        return nullptr;
    }
    Engine::GameObject* object = button->GetGameObject();
    Place(button, size, position);
    if (auto* look = object->GetComponent<Engine::UI::Image>()) {
        look->SetType(Engine::UI::ImageType::Sliced);
    }
    // Play again's caption sits beside its icon; a caption whose icon may be hidden (the
    // messenger's) stays centred, with the icon at the button's left end.
    const float iconSize = size.y * 0.62f;
    // The layout is chosen by whether an icon is given now, not by whether one is shown later.
    const bool centred = icon == nullptr;
    // For play again, 660 by 180 with an icon, the icon is 111.6 wide, the caption box 488.4 and
    // its centre at 65.8, so the box ends at 310, 20 units short of the button's edge. For tell
    // friends, without one, the box is 620 wide and centred.
    const Engine::Vector2 captionBox = centred ? Engine::Vector2{size.x - 40.0f, size.y}
                                               : Engine::Vector2{size.x - iconSize - 60.0f, size.y};
    const float captionX = centred ? 0.0f : iconSize * 0.5f + 10.0f;
    // Starts at the button's left edge, adds half the icon and then a margin. Play again gives
    // -330 + 55.8 + 44 = -230.2, and tell friends gives -330 + 46.5 + 22 = -261.5.
    const float iconX = -size.x * 0.5f + iconSize * 0.5f + (centred ? 22.0f : 44.0f);
    Engine::UI::Text* caption =
        Localized(object, "Label", key, fallback, fontSize, captionBox, {captionX, 4.0f}, Engine::Color::White());
    if (caption != nullptr) {
        caption->SetFontStyle(Engine::FontStyle::Bold);
    }
    // Made even when there is no sprite yet, so that the caller can receive the image through
    // iconOut and the view can fill it later.
    Engine::UI::Image* image = UiFactory::CreateImage(object, "Icon", icon);
    if (image != nullptr) {
        // Keeps the icon from taking the press meant for the button under it.
        image->SetRaycastTarget(false);
        image->SetPreserveAspect(true);
        Place(image, {iconSize, iconSize}, {iconX, 4.0f});
    }
    if (iconOut != nullptr) {
        *iconOut = image;
    }
    // The source does not play by itself here. ResultScreenView plays it on a press and uses the
    // clip's length as the delay before the button's action.
    auto* click = object->AddComponent<Engine::AudioSource>();
    click->SetClip(Sounds::SoundBank::GetClip(Sound::BlockSelected));
    click->SetVolume(0.8f);
    return button;
}

// A plain picture that lets presses through to whatever lies behind it.
Engine::UI::Image* Picture(Engine::GameObject* parent, const std::string& name, const Engine::Sprite& sprite,
                           Engine::Vector2 size, Engine::Vector2 position) {
    Engine::UI::Image* image = UiFactory::CreateImage(parent, name, sprite);
    if (image != nullptr) {
        image->SetRaycastTarget(false);
        Place(image, size, position);
    }
    return image;
}

// The scaled height is 1040 * 0.85 = 884, half of it 442. Centred at 470, the panel runs from 912
// down to 28, and 912 is 48 under the top edge at 960. Changing the scale or PanelY moves the
// bottom edge that StripY depends on.
constexpr float PanelScale = 0.85f;
constexpr float PanelY = 470.0f;    // its top about 50 units under the screen's top edge
constexpr float StripScale = 0.9f;
// The strip's scaled height is 230 * 0.9 = 207, so its top is at -90 + 103.5 = 13.5, about 14
// units under the panel's edge at 28.
constexpr float StripY = -90.0f;    // just under the panel's bottom edge

} // namespace

Engine::GameObject* Build(Engine::GameObject* parent) {
    using namespace ScreenParts;
    if (parent == nullptr) {
        return nullptr;
    }
    Engine::GameObject* root = Engine::GameObject::Create("ResultScreen", parent);
    if (root == nullptr) {
        return nullptr;
    }
    RectTransform* rootRect = Engine::UI::GetRectTransform(root);
    rootRect->SetSizeDelta(ReferenceResolution);
    // Present from the start but of no use until its handles are filled and Bind has run at the
    // end of this function.
    auto* view = root->AddComponent<ResultScreenView>();

    // The panel: the title, the score on its plate, the best score and the two buttons.
    Engine::UI::Image* panel = UiFactory::CreateImage(root, "Panel", SkinSprite("resultScreenBG"));
    panel->SetType(Engine::UI::ImageType::Sliced);
    // The panel and the more-games strip under it both stay above the medium rectangle, which
    // takes the lower part of a phone's screen: the panel is drawn a little smaller, high up.
    Place(panel, {900.0f, 1040.0f}, {0.0f, PanelY});
    // The scale carries over to the children, so the sizes and positions below are given in the
    // panel's unscaled 900 by 1040.
    panel->GetTransform()->SetLocalScale({PanelScale, PanelScale, 1.0f});
    Engine::GameObject* content = panel->GetGameObject();

    if (Engine::UI::Text* title =
            Localized(content, "Title", "gameOver", "Game Over", 96.0f, {760.0f, 130.0f}, {0.0f, 400.0f}, Ink)) {
        title->SetFontStyle(Engine::FontStyle::Bold);
    }
    Localized(content, "ScoreLabel", "score", "Score", 58.0f, {600.0f, 80.0f}, {0.0f, 290.0f}, Ink);
    Engine::UI::Image* plate = UiFactory::CreateImage(content, "ScorePlate", SkinSprite("score"));
    plate->SetType(Engine::UI::ImageType::Sliced);
    plate->SetRaycastTarget(false);
    Place(plate, {600.0f, 210.0f}, {0.0f, 145.0f});
    // A child of the plate, so its zero position is the plate's centre. The text starts at "0", as
    // does each count-up.
    Engine::UI::Text* score =
        CreateLabel(plate->GetGameObject(), "ScoreText", "0", 160.0f, {580.0f, 210.0f}, {0.0f, 0.0f}, Cream);
    score->SetFontStyle(Engine::FontStyle::Bold);

    Picture(content, "Crown", CommonSprite("UI/crown"), {96.0f, 96.0f}, {-190.0f, -22.0f});
    if (Engine::UI::Text* bestLabel = Localized(content, "BestLabel", "best", "Best", 66.0f, {200.0f, 100.0f},
                                                {-30.0f, -20.0f}, Ink, Engine::UI::TextAnchor::MiddleLeft)) {
        bestLabel->SetFontStyle(Engine::FontStyle::Bold);
    }
    // The left-aligned box starts at x = 210 - 150 = 60 for any number of digits, so a longer
    // score grows to the right, away from its label.
    Engine::UI::Text* best = CreateLabel(content, "BestScoreText", "0", 66.0f, {300.0f, 100.0f}, {210.0f, -20.0f}, Ink,
                                         Engine::UI::TextAnchor::MiddleLeft);
    best->SetFontStyle(Engine::FontStyle::Bold);

    Engine::UI::Button* playAgain = IconButton(content, "PlayAgainButton", "buttonBGLarge", "playAgain", "Play Again",
                                               70.0f, {660.0f, 180.0f}, {0.0f, -200.0f}, nullptr,
                                               SkinSprite("replayIcon"));
    Engine::UI::Image* appIcon = nullptr;
    // Passes no icon sprite, which gives the centred caption. The image comes back through
    // appIcon, since the choice of messenger is made in the view's Start.
    Engine::UI::Button* tellFriends =
        IconButton(content, "TellFriendsButton", "buttonBGMediumBlue", "tellFriends", "Tell Friends", 60.0f,
                   {660.0f, 150.0f}, {0.0f, -385.0f}, &appIcon, nullptr);

    // The more-games strip under the panel, closed until the count-up is over. It is a scene
    // singleton: a second result screen in the same scene goes without one.
    const ResultScreenMoreGames::Strip strip = ResultScreenMoreGames::Build(root, {0.0f, StripY});
    // This scales the strip's root. The container inside it has its own zero scale, so the strip
    // stays closed.
    if (strip.Panel != nullptr) {
        strip.Panel->GetGameObject()->GetTransform()->SetLocalScale({StripScale, StripScale, 1.0f});
    }

    // The celebration, in front of the rest; none of it takes a press, so play again stays
    // within reach while it plays.
    Engine::UI::Image* backdrop = UiFactory::CreateImage(root, "BestScoreBackground", Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    backdrop->SetRaycastTarget(false);
    // Four times the reference width and twice its height, so the dark layer still covers canvases
    // of other proportions.
    Place(backdrop, {ReferenceResolution.x * 4.0f, ReferenceResolution.y * 2.0f}, {0.0f, 0.0f});
    backdrop->GetGameObject()->SetActive(false);
    // Made before the badge so that it lies behind it. The position given here is of no account:
    // the view's LateUpdate copies the badge's position while the glow is active.
    Engine::UI::Image* glow = Picture(root, "GlowImage", CommonSprite("UI/glow"), {330.0f, 330.0f}, {0.0f, 0.0f});
    glow->GetGameObject()->SetActive(false);
    // This position is where the badge comes to rest after its flight. Bind records it, so moving
    // the badge here moves the end of the animation too.
    Engine::UI::Image* badge =
        Picture(root, "BestScoreImage", CommonSprite("UI/newBestBadge"), {210.0f, 210.0f}, {330.0f, 470.0f});
    badge->GetGameObject()->SetActive(false);

    view->ScoreText = Engine::MakeHandle(score);
    view->BestScoreText = Engine::MakeHandle(best);
    view->BestScoreBackground = Engine::MakeHandle(backdrop);
    view->GlowImage = Engine::MakeHandle(glow);
    view->BestScoreImage = Engine::MakeHandle(badge);
    view->PlayAgainButton = Engine::MakeHandle(playAgain);
    view->TellFriendsButton = Engine::MakeHandle(tellFriends);
    view->appIcon = Engine::MakeHandle(appIcon);
    view->facebookIcon = CommonSprite("UI/messengerIcon");
    view->whatsappIcon = CommonSprite("UI/chatIcon");
    // Without the splash picture the view's sharing image simply keeps its initial value.
    if (const Engine::Sprite splash = CommonSprite("UI/splashPhone")) {
        view->SharingImageWithoutScore = splash->Texture;
    }
    view->moreGamesIconPanel = Engine::MakeHandle(strip.Panel);
    view->moreGamesIconInitializer = Engine::MakeHandle(strip.Initializer);
    // Stays hidden until the view's Start has found an installed messenger to show; otherwise an
    // image without a sprite would appear on the button.
    if (appIcon != nullptr) {
        appIcon->GetGameObject()->SetActive(false);
    }
    view->Bind();
    return root;
}

} // namespace BlockPuzzle::ResultScreenParts
