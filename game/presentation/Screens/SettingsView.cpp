/*
 * Builds the settings screen in code, for phone or tablet, and runs it while it is open.
 * BuildSettingsScreen makes the objects, fills the view's handles, calls Setup and only then sizes
 * the panel, because Setup decides whether the More Games button shows. Toggles redraw their
 * picture and raise their action at once, while the pill and close buttons go through ActOnce,
 * which drops repeated presses. A skin change reaches fixed images through SpriteChangeController,
 * and the toggle pictures and text ink through ShowSkin. A toggle that is on means its setting is
 * off.
 */
#include "game/presentation/Screens/SettingsView.h"

#include "Plinth/Modules/CrossPromo/AFeaturedIconHandler.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "Plinth/Modules/Localization/Components/LocalizedText.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "debug/DebugMenuSystem.h"
#include "game/presentation/Screens/ButtonClickSound.h"
#include "game/presentation/Screens/ScreenParts.h"
#include "game/presentation/Skins/GameSkinController.h"
#include "game/presentation/Skins/SkinListener.h"
#include "game/presentation/Skins/SpriteChangeController.h"
#include "game/presentation/Sounds/MusicController.h"
#include "game/presentation/Sounds/SoundController.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiFactory.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace BlockPuzzle {
namespace {

using Element = SkinPack::Element;
using Engine::UI::RectTransform;
using Engine::Vector2;

/// Where the parts of one variant go: canvas units, y measured down from the panel's top.
struct SettingsLayout {
    float PanelWidth;
    float TogglesSpacing; ///< between the two toggles' centres
    float ButtonWidth;
    int ButtonColumns;    ///< the four buttons in one column (phone) or two (tablet)
    float ButtonSpacingX; ///< between two columns' centres
};

// Half the panel is 470 and half a button 350, so 120 units stay free on each side. Toggles 230
// wide with centres 340 apart leave 110 between them.
constexpr SettingsLayout PhoneLayout{940.0f, 340.0f, 700.0f, 1, 0.0f};
// Column centres lie at -310 and 310, so the 580 wide buttons cover -600 to 600: 40 units between
// the columns and 40 to each edge of the panel.
constexpr SettingsLayout TabletLayout{1280.0f, 460.0f, 580.0f, 2, 620.0f};

constexpr float TitleY = -120.0f;
constexpr float TogglesY = -350.0f;
constexpr float ToggleSize = 230.0f;
constexpr float ToggleLabelY = -505.0f;
constexpr float FirstButtonY = -680.0f;
constexpr float ButtonHeight = 150.0f;
// From one row's centre to the next; less the height of 150 it leaves a gap of 28. It has to stay
// above ButtonHeight or the rows overlap.
constexpr float ButtonStep = 178.0f;
constexpr float BottomMargin = 95.0f;
constexpr float PanelTopOffset = 40.0f; ///< the panel sits this much above the canvas's middle

Engine::Color InkOf(GameSkin skin) { return SettingsView::PanelInkOf(skin); }

// Without a current pack the result is null, and the image or button built from it starts with no
// picture.
Engine::Sprite CurrentSprite(Element element) {
    const SkinPack* pack = SkinListener::GetCurrentPack();
    return pack != nullptr ? pack->GetSprite(element) : nullptr;
}

/// An image that shows the skin's picture of `element` now and after every change.
void FollowSkin(Engine::UI::Image* image, Element element) {
    if (image == nullptr) {
        return;
    }
    image->SetSprite(CurrentSprite(element));
    // Only for images whose element never changes. The toggles' pictures stay out of this, since
    // their element depends on the toggle's value as well as on the skin.
    auto* look = image->GetGameObject()->AddComponent<SpriteChangeController>();
    look->targetImage = SkinImage::Of(image);
    look->elementTag = element;
}

// With `fromTop` the anchors move to the middle of the parent's top edge, so a negative y counts
// down from there. Without it the anchors stay as they are, which suits parts centred inside a
// button. Returns null when the object has no RectTransform.
RectTransform* Place(Engine::GameObject* object, Vector2 size, Vector2 position, bool fromTop = true) {
    RectTransform* rect = Engine::UI::GetRectTransform(object);
    if (rect == nullptr) {
        return nullptr;
    }
    if (fromTop) {
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    }
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

/// A text of the dictionary's `key`, kept in the current language.
Engine::UI::Text* LocalizedLabel(Engine::GameObject* parent, const std::string& name, const std::string& key,
                                 const std::string& fallback, float fontSize, Vector2 box, Vector2 position,
                                 Engine::Color color, bool fromTop = true) {
    using RevizIvuvo::Localization::Core::LocalizationController;
    Engine::UI::Text* label = ScreenParts::CreateLabel(parent, name, LocalizationController::Get(key, fallback),
                                                       fontSize, box, position, color);
    if (label == nullptr) {
        return nullptr;
    }
    // CreateLabel placed the text against the parent's centre; this repeats the box and position
    // against the top edge when `fromTop` asks for it.
    Place(label->GetGameObject(), box, position, fromTop);
    auto* localized = label->GetGameObject()->AddComponent<RevizIvuvo::Localization::Components::LocalizedText>();
    localized->SetTextElement(label);
    localized->SetLocalizationKey(key, fallback);
    return label;
}

/// A pill button of the skin's `background` with the skin's `icon` at its left and a caption.
Engine::UI::Button* PillButton(Engine::GameObject* panel, const std::string& name, Element background, Element icon,
                               const std::string& key, const std::string& fallback, Vector2 size, Vector2 position,
                               float rightReserve = 0.0f) {
    Engine::UI::Button* button = Engine::UI::UiFactory::CreateButton(panel, name, CurrentSprite(background));
    if (button == nullptr) {
        return nullptr;
    }
    Engine::GameObject* object = button->GetGameObject();
    Place(object, size, position);
    auto* image = object->GetComponent<Engine::UI::Image>();
    image->SetType(Engine::UI::ImageType::Sliced);
    FollowSkin(image, background);

    // For a 700 by 150 button the icon is 117 units square with its centre at -350 + 93 = -257,
    // which leaves about 34 units to the button's left end.
    const float iconSize = size.y * 0.78f;
    Engine::UI::Image* picture = Engine::UI::UiFactory::CreateImage(object, "Icon", CurrentSprite(icon));
    picture->SetRaycastTarget(false);
    picture->SetPreserveAspect(true);
    Place(picture->GetGameObject(), {iconSize, iconSize}, {-size.x * 0.5f + size.y * 0.62f, 0.0f}, false);
    FollowSkin(picture, icon);

    // The caption fills what the picture on the left and `rightReserve` on the right leave.
    const float textLeft = size.y * 1.1f;
    // For 700 by 150 with no reserve, textLeft is 165, the width 505 and the centre 67.5, so the
    // caption runs from -185 to 320. A reserve of 165 cuts the width to 340 and moves the centre
    // to -15: the left edge stays at -185 and the right edge drops to 155.
    Engine::UI::Text* caption = LocalizedLabel(object, "Label", key, fallback, 54.0f,
                                               {size.x - textLeft - 30.0f - rightReserve, size.y * 0.6f},
                                               {(textLeft - 30.0f - rightReserve) * 0.5f, 0.0f},
                                               Engine::Color::White(), false);
    if (caption != nullptr) {
        caption->SetFontStyle(Engine::FontStyle::Bold);
        // Long translations shrink to fit, from 54 down to 30 at the smallest.
        caption->SetBestFitSizes(30.0f, 54.0f);
        caption->SetBestFit(true);
    }
    return button;
}

/// A round switch: the skin's round button with the setting's picture on it, the `onPicture`
/// while switched off (the setting is on). The view swaps the picture.
Engine::UI::Toggle* PictureToggle(Engine::GameObject* panel, const std::string& name, Element onPicture,
                                  Vector2 position) {
    Engine::UI::Toggle* toggle = Engine::UI::UiFactory::CreateToggle(panel, name, CurrentSprite(Element::ButtonBGSettings),
                                                                     CurrentSprite(onPicture), false);
    if (toggle == nullptr) {
        return nullptr;
    }
    Engine::GameObject* object = toggle->GetGameObject();
    Place(object, {ToggleSize, ToggleSize}, position);
    auto* badge = object->GetComponent<Engine::UI::Image>();
    badge->SetPreserveAspect(true);
    FollowSkin(badge, Element::ButtonBGSettings);
    // The factory's checkmark is the picture, shown whatever the value.
    toggle->SetGraphic(nullptr);
    // GetToggleIcon finds the picture as child 0 too, so nothing may be put in front of it.
    if (Engine::GameObject* mark = object->GetChild(0)) {
        mark->SetName("Icon");
        auto* icon = mark->GetComponent<Engine::UI::Image>();
        // With its graphic taken away the toggle no longer shows or hides this image, so it has to
        // be switched on here once.
        icon->SetEnabled(true); // the factory hid it with the value off
        icon->SetPreserveAspect(true);
        Place(mark, {ToggleSize * 0.8f, ToggleSize * 0.8f}, {0.0f, 0.0f}, false);
    }
    return toggle;
}

// Builds the whole tree under a stretched root and returns that root, or null when the root cannot
// be made. The panel gets its size last, but its parts can be placed before that because they hang
// from its top edge.
Engine::GameObject* BuildSettingsScreen(Engine::GameObject* parent, const SettingsLayout& layout) {
    using Engine::UI::UiFactory;
    Engine::GameObject* root = Engine::GameObject::Create("SettingsView", parent);
    if (root == nullptr) {
        return nullptr;
    }
    Engine::UI::GetRectTransform(root)->Stretch();
    // The screen takes every press that misses its buttons: the game behind it waits.
    Engine::UI::Image* backdrop = UiFactory::CreateImage(root, "Backdrop", Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    backdrop->GetRectTransform()->Stretch();

    Engine::UI::Image* panelImage = UiFactory::CreateImage(root, "Panel", CurrentSprite(Element::SettingsBG));
    panelImage->SetType(Engine::UI::ImageType::Sliced);
    FollowSkin(panelImage, Element::SettingsBG);
    Engine::GameObject* panel = panelImage->GetGameObject();
    RectTransform* panelRect = panelImage->GetRectTransform();
    // With the pivot on the top edge, the anchored position set at the end is that of the panel's
    // top, and a taller panel grows downward from it.
    panelRect->SetPivot({0.5f, 1.0f});

    auto* view = root->AddComponent<SettingsView>();
    const GameSkin skin = SkinListener::GetCurrentSkin();

    // The names "Title", "SoundLabel" and "MusicLabel" are more than labels for the tree: ShowSkin
    // picks the texts to recolour by them. Rename them in both places.
    Engine::UI::Text* title =
        LocalizedLabel(panel, "Title", "settings", "Settings", 88.0f, {620.0f, 140.0f}, {0.0f, TitleY}, InkOf(skin));
    title->SetFontStyle(Engine::FontStyle::Bold);
    // The debug menu's hidden way in: the title itself takes the taps.
    Engine::UI::Button* debugTap = UiFactory::CreateButton(panel, "DebugMenuTapTarget", nullptr, Engine::Color::Clear());
    Place(debugTap->GetGameObject(), {620.0f, 140.0f}, {0.0f, TitleY});
    // All three colours are clear, so the tap area stays invisible while it is pressed too.
    debugTap->SetColors({Engine::Color::Clear(), Engine::Color::Clear(), Engine::Color::Clear()});

    Engine::UI::Button* close = UiFactory::CreateButton(panel, "CloseButton", CurrentSprite(Element::XButton));
    // On the phone the centre is at 470 - 75 = 395, which puts the button's right side exactly on
    // the panel's right edge.
    Place(close->GetGameObject(), {150.0f, 150.0f}, {layout.PanelWidth * 0.5f - 75.0f, -70.0f});
    close->GetGameObject()->GetComponent<Engine::UI::Image>()->SetPreserveAspect(true);
    FollowSkin(close->GetGameObject()->GetComponent<Engine::UI::Image>(), Element::XButton);

    const float half = layout.TogglesSpacing * 0.5f;
    Engine::UI::Toggle* sound = PictureToggle(panel, "SoundToggle", Element::SfxOn, {-half, TogglesY});
    Engine::UI::Toggle* music = PictureToggle(panel, "BackgroundSoundToggle", Element::SoundBGOn, {half, TogglesY});
    LocalizedLabel(panel, "SoundLabel", "sound", "Sound", 50.0f, {320.0f, 70.0f}, {-half, ToggleLabelY}, InkOf(skin));
    LocalizedLabel(panel, "MusicLabel", "backgroundSound", "Music", 50.0f, {320.0f, 70.0f}, {half, ToggleLabelY},
                   InkOf(skin));

    struct ButtonDef {
        const char* Name;
        Element Background;
        Element Icon;
        const char* Key;
        const char* Fallback;
    };
    // The order is fixed: the view's handles are filled from `buttons` by index further down, so
    // moving an entry here means changing those indexes as well.
    const ButtonDef defs[] = {
        {"RestartButton", Element::ButtonBGMediumOrange, Element::NewGame, "newGame", "New Game"},
        {"ThemeButton", Element::ButtonBGMediumBlue, Element::Theme, "Theme", "Theme"},
        {"ConsentButton", Element::ButtonBGMediumBrown, Element::Policy, "privacy", "Privacy"},
        {"ContactUsButton", Element::ButtonBGMediumBlue, Element::Contact, "contactUs", "Contact Us"},
    };
    Engine::UI::Button* buttons[4] = {};
    for (int i = 0; i < 4; ++i) {
        // With two columns, i = 3 gives row 1 and column 1, so x = 310 and y = -680 - 178 = -858.
        // With one column it gives row 3, x = 0 and y = -1214.
        const int row = i / layout.ButtonColumns;
        const int column = i % layout.ButtonColumns;
        // Handles one or two columns only: any column after the first would land on the right-hand
        // place.
        const float x = layout.ButtonColumns == 1 ? 0.0f : (column == 0 ? -0.5f : 0.5f) * layout.ButtonSpacingX;
        buttons[i] = PillButton(panel, defs[i].Name, defs[i].Background, defs[i].Icon, defs[i].Key, defs[i].Fallback,
                                {layout.ButtonWidth, ButtonHeight}, {x, FirstButtonY - ButtonStep * row});
    }
    // Division rounded up, so a half-filled last row still counts: 4 rows for one column, 2 for
    // two.
    const int rows = (4 + layout.ButtonColumns - 1) / layout.ButtonColumns;
    const float moreGamesY = FirstButtonY - ButtonStep * rows;
    // In two columns the button spans both: 620 + 580 = 1200, from the left column's outer edge to
    // the right column's.
    const float moreGamesWidth = layout.ButtonColumns == 1 ? layout.ButtonWidth : layout.ButtonSpacingX + layout.ButtonWidth;
    // The last argument keeps 165 units at the right end free of the caption. On the phone the
    // caption ends at 155 and the featured icon covers 200 to 320.
    Engine::UI::Button* moreGames = PillButton(panel, "MoreGamesButton", Element::ButtonBGLarge, Element::MoreGames,
                                               "CPMoreGames", "More Games", {moreGamesWidth, ButtonHeight},
                                               {0.0f, moreGamesY}, ButtonHeight * 1.1f);
    // The featured game's icon sits at the button's right end, beside the caption.
    Engine::UI::Image* featured = UiFactory::CreateImage(moreGames->GetGameObject(), "FeaturedIcon", nullptr,
                                                         Engine::Color::White());
    featured->SetRaycastTarget(false);
    featured->SetPreserveAspect(true);
    Place(featured->GetGameObject(), {ButtonHeight * 0.8f, ButtonHeight * 0.8f},
          {moreGamesWidth * 0.5f - ButtonHeight * 0.6f, 0.0f}, false);
    // OnEnable asks this handler to refresh and turns the image white once it has a sprite.
    auto* featuredIcon = moreGames->GetGameObject()->AddComponent<Plinth::Modules::CrossPromo::SettingsFeaturedIconHandler>();
    featuredIcon->Image = Engine::Handle<Engine::UI::Image>(featured);
    // Until a promoted game's icon comes, the place stays empty.
    featured->SetColor(Engine::Color::Clear());

    view->SoundToggle = Engine::Handle<Engine::UI::Toggle>(sound);
    view->BackgroundSoundToggle = Engine::Handle<Engine::UI::Toggle>(music);
    view->RestartButton = Engine::Handle<Engine::UI::Button>(buttons[0]);
    view->OnChangeThemeButton = Engine::Handle<Engine::UI::Button>(buttons[1]);
    view->ConsentButton = Engine::Handle<Engine::UI::Button>(buttons[2]);
    view->ContactUsButton = Engine::Handle<Engine::UI::Button>(buttons[3]);
    view->MoreGamesButton = Engine::Handle<Engine::UI::Button>(moreGames);
    view->moreGamesIcon = Engine::Handle<Plinth::Modules::CrossPromo::SettingsFeaturedIconHandler>(featuredIcon);
    view->CloseButton = Engine::Handle<Engine::UI::Button>(close);
    view->DebugMenuTapTarget = Engine::Handle<Engine::UI::Button>(debugTap);
    // Must come after the handles above, because Setup skips every control whose handle is empty,
    // and before the height below, because it shows or hides More Games.
    view->Setup();

    // The panel ends below its last shown button, and sits a little above the middle.
    const bool withMoreGames = moreGames->GetGameObject()->IsActiveSelf();
    // On the phone the last centre is -1392 with More Games and -1214 without. Adding half a
    // button (75) and the margin (95) gives heights of 1562 and 1384; on the tablet they are 1206
    // and 1028.
    const float lastY = withMoreGames ? moreGamesY : FirstButtonY - ButtonStep * (rows - 1);
    const float height = -lastY + ButtonHeight * 0.5f + BottomMargin;
    panelRect->SetSizeDelta({layout.PanelWidth, height});
    // Half the height puts the panel's middle on the canvas's middle, and the offset lifts it. At
    // a height of 1562 the top is at 821 and the bottom at -741, so the middle is at 40.
    panelRect->SetAnchoredPosition({0.0f, height * 0.5f + PanelTopOffset});
    return root;
}

} // namespace

// Bubbles has a blue ink, and every other skin shares the brown that ScreenParts::PanelInk also
// holds.
Engine::Color SettingsView::PanelInkOf(GameSkin skin) {
    return skin == GameSkin::Bubbles ? Engine::Color{0.11f, 0.27f, 0.47f, 1.0f}
                                     : Engine::Color{0.36f, 0.22f, 0.12f, 1.0f};
}

Engine::GameObject* SettingsView::CreateTemplate(Engine::GameObject* parent) {
    return BuildSettingsScreen(parent, PhoneLayout);
}

Engine::GameObject* SettingsView::CreateTabletTemplate(Engine::GameObject* parent) {
    return BuildSettingsScreen(parent, TabletLayout);
}

// Wires up the controls, shows the current settings and starts the opening lock. The handles must
// be filled first; an empty one is skipped. Run it once per view, since each run adds another set
// of listeners.
void SettingsView::Setup() {
    const Engine::Handle<SettingsView> self(this);
    auto listen = [&](auto* control, void (SettingsView::*handler)()) {
        if (control == nullptr) {
            return;
        }
        // The lambda is compiled separately for toggles and buttons. With a plain `if` both
        // branches would have to compile for both types, though each type is asked for a different
        // event.
        if constexpr (std::is_same_v<std::remove_pointer_t<decltype(control)>, Engine::UI::Toggle>) {
            // The new value is dropped because the handlers read it from the toggle itself. The
            // handle turns the call into nothing once the view is gone.
            _listeners.push_back(control->OnValueChanged.Subscribe([self, handler](bool) {
                if (SettingsView* view = self.Get()) {
                    (view->*handler)();
                }
            }));
        } else {
            _listeners.push_back(control->OnClick.Subscribe(Engine::CallWhileAlive(this, handler)));
        }
    };

    // Every control clicks; the clicks are heard only while the sound setting is on.
    for (Engine::Component* control :
         std::initializer_list<Engine::Component*>{SoundToggle.Get(), BackgroundSoundToggle.Get(), RestartButton.Get(),
                                                   ConsentButton.Get(), ContactUsButton.Get(), MoreGamesButton.Get(),
                                                   CloseButton.Get(), OnChangeThemeButton.Get()}) {
        // A control that already has an AudioSource is left as it is, so it does not get a second
        // click sound.
        if (control != nullptr && control->GetGameObject()->GetComponent<Engine::AudioSource>() == nullptr) {
            ButtonClickSound::AddTo(control->GetGameObject());
        }
    }

    listen(SoundToggle.Get(), &SettingsView::OnSoundToggleChanged);
    listen(BackgroundSoundToggle.Get(), &SettingsView::OnBackgroundSoundToggleChanged);
    listen(RestartButton.Get(), &SettingsView::OnRestartPressed);
    listen(ConsentButton.Get(), &SettingsView::OnConsentPressed);
    listen(CloseButton.Get(), &SettingsView::OnClosePressed);
    listen(OnChangeThemeButton.Get(), &SettingsView::OnThemePressed);
    listen(ContactUsButton.Get(), &SettingsView::OnContactUsPressed);
    listen(MoreGamesButton.Get(), &SettingsView::OnMoreGamesPressed);
    listen(DebugMenuTapTarget.Get(), &SettingsView::OnSettingsClicked);

    if (Engine::UI::Button* moreGames = MoreGamesButton.Get()) {
        // Without a store panel there is nothing to open, so the button is hidden. This is decided
        // once here, and BuildSettingsScreen reads the result to set the panel's height.
        moreGames->GetGameObject()->SetActive(Plinth::Modules::CrossPromo::UiMiniStoreIconsPanel::Instance() != nullptr);
    }

    // No controller is attached yet, so showing the settings raises nothing.
    const SoundController* sounds = SoundController::Instance();
    const MusicController* music = MusicController::Instance();
    // The value is the reverse of the setting: sound on gives a toggle that is off. A missing
    // controller is shown as a setting switched off.
    if (Engine::UI::Toggle* toggle = SoundToggle.Get()) {
        toggle->SetIsOnWithoutNotify(sounds == nullptr || !sounds->IsSoundOn());
    }
    if (Engine::UI::Toggle* toggle = BackgroundSoundToggle.Get()) {
        toggle->SetIsOnWithoutNotify(music == nullptr || !music->IsMusicOn());
    }
    UpdateSoundImageAndButtonsSounds();
    UpdateBackgroundSoundImage();

    if (GameSkinController* skins = GameSkinController::Instance()) {
        _skinChanged = skins->OnNewSkinSelected.Subscribe([self](const SkinPack& pack) {
            if (SettingsView* view = self.Get()) {
                view->ShowSkin(pack);
            }
        });
    }

    // Most controls start locked and open after ButtonsActivationDelayTime, so a press made while
    // the screen appears does not set one off.
    EnableButtons(false);
    Engine::CallLater(this, ButtonsActivationDelayTime,
                      Engine::CallWhileAlive(this, &SettingsView::EnableButtons, true));
}

// Clears what the last showing left behind: the closing flag and all single-button locks. It also
// refreshes the promoted icon, which stays clear for as long as it has no sprite.
void SettingsView::OnEnable() {
    // A screen that closed keeps its buttons locked until it opens again.
    _closing = false;
    _pressLocks.clear();
    if (auto* icon = moreGamesIcon.Get()) {
        icon->RefreshIcon();
        if (Engine::UI::Image* image = icon->Image.Get(); image != nullptr && image->GetSprite() != nullptr) {
            image->SetColor(Engine::Color::White());
        }
    }
}

void SettingsView::OnDestroy() {
    _listeners.clear();
    _skinChanged.Reset();
}

// Takes the first child as the picture, as PictureToggle builds it. A toggle with no children
// gives its own image instead, and a null toggle gives null.
Engine::UI::Image* SettingsView::GetToggleIcon(const Engine::UI::Toggle* toggle) {
    if (toggle == nullptr) {
        return nullptr;
    }
    Engine::GameObject* object = toggle->GetGameObject();
    Engine::GameObject* icon = object->GetChildCount() > 0 ? object->GetChild(0) : nullptr;
    return icon != nullptr ? icon->GetComponent<Engine::UI::Image>() : object->GetComponent<Engine::UI::Image>();
}

void SettingsView::SetActions(SettingsViewActions actions) { _actions = std::move(actions); }

void SettingsView::UpdateButtonsSounds() {
    const SoundController* sounds = SoundController::Instance();
    UpdateButtonsSounds(sounds != nullptr && sounds->IsSoundOn());
}

// Switches the click sources on or off without removing them, so they can come back later. The
// header's buttons are not part of this view and are reached through SetHeaderButtonsSound when it
// is set.
void SettingsView::UpdateButtonsSounds(bool isSoundOn) {
    for (Engine::Component* control :
         std::initializer_list<Engine::Component*>{SoundToggle.Get(), BackgroundSoundToggle.Get(), RestartButton.Get(),
                                                   ConsentButton.Get(), ContactUsButton.Get(), MoreGamesButton.Get(),
                                                   CloseButton.Get(), OnChangeThemeButton.Get()}) {
        if (control == nullptr) {
            continue;
        }
        if (auto* source = control->GetGameObject()->GetComponent<Engine::AudioSource>()) {
            source->SetEnabled(isSoundOn);
        }
    }
    if (SetHeaderButtonsSound) {
        SetHeaderButtonsSound(isSoundOn);
    }
}

void SettingsView::EnableButtons(bool enable) {
    // The music toggle is left alone: it works from the first moment.
    for (Engine::UI::Selectable* control :
         std::initializer_list<Engine::UI::Selectable*>{SoundToggle.Get(), RestartButton.Get(), ConsentButton.Get(),
                                                    ContactUsButton.Get(), MoreGamesButton.Get(), CloseButton.Get(),
                                                    OnChangeThemeButton.Get()}) {
        if (control != nullptr) {
            control->SetInteractable(enable);
        }
    }
}

// Two sources are read here: the picture follows the toggle's value, while the click sounds follow
// SoundController. With no controller the clicks are silent.
void SettingsView::UpdateSoundImageAndButtonsSounds() {
    if (Engine::UI::Toggle* toggle = SoundToggle.Get()) {
        if (auto* image = GetToggleIcon(toggle)) {
            image->SetSprite(CurrentSprite(toggle->IsOn() ? Element::SfxOff : Element::SfxOn));
        }
    }
    UpdateButtonsSounds();
}

void SettingsView::UpdateBackgroundSoundImage() {
    if (Engine::UI::Toggle* toggle = BackgroundSoundToggle.Get()) {
        if (auto* image = GetToggleIcon(toggle)) {
            image->SetSprite(CurrentSprite(toggle->IsOn() ? Element::SoundBGOff : Element::SoundBGOn));
        }
    }
}

// Swaps what SpriteChangeController cannot: the toggles' pictures, chosen by value, and the ink of
// the panel's texts. Sprites come from the pack that was passed in, not from the current one.
void SettingsView::ShowSkin(const SkinPack& pack) {
    auto show = [&](Engine::UI::Toggle* toggle, Element on, Element off) {
        if (toggle == nullptr) {
            return;
        }
        if (auto* image = GetToggleIcon(toggle)) {
            image->SetSprite(pack.GetSprite(toggle->IsOn() ? off : on));
        }
    };
    show(SoundToggle.Get(), Element::SfxOn, Element::SfxOff);
    show(BackgroundSoundToggle.Get(), Element::SoundBGOn, Element::SoundBGOff);
    // The panel's own texts (title and toggle labels) take the skin's ink; captions on
    // the buttons stay white.
    const Engine::Color ink = InkOf(pack.Skin);
    for (auto* text : GetGameObject()->GetComponentsInChildren<Engine::UI::Text>(true)) {
        const std::string& name = text->GetName();
        // Button captions are all named "Label", so they do not match and keep their white.
        if (name == "Title" || name == "SoundLabel" || name == "MusicLabel") {
            text->SetColor(ink);
        }
    }
}

// ---- presses -------------------------------------------------------------------------------

void SettingsView::Raise(const std::function<void()>& action) {
    // Actions may be left unset, and calling an empty std::function throws, hence the check.
    if (action) {
        action();
    }
}

// Closing locks every button that goes through ActOnce; otherwise only a button with its own entry
// in the list is locked.
bool SettingsView::IsPressLocked(const Engine::UI::Button* button) const {
    if (_closing) {
        return true;
    }
    for (const auto& [locked, serial] : _pressLocks) {
        if (locked.Get() == button) {
            return true;
        }
    }
    return false;
}

// Runs `action` unless the button is locked, and sets the lock first, so a press arriving during
// the action is already refused. With `closesScreen` the lock covers all these buttons until
// OnEnable and `lockTime` is not used; otherwise it covers this one button for `lockTime`.
void SettingsView::ActOnce(const Engine::Handle<Engine::UI::Button>& button, float lockTime, bool closesScreen,
                           const std::function<void()>& action) {
    if (IsPressLocked(button.Get())) {
        return;
    }
    if (closesScreen) {
        _closing = true;
    } else {
        // The serial ties each timer to its own lock. Say a press takes serial 1, the screen
        // reopens and clears the list, and the next press takes serial 2: a timer still pending
        // for 1 then finds nothing to remove and leaves lock 2 in place.
        const unsigned serial = ++_pressSerial;
        _pressLocks.emplace_back(button, serial);
        const Engine::Handle<SettingsView> self(this);
        Engine::CallLater(this, lockTime, [self, serial] {
            if (SettingsView* view = self.Get()) {
                std::erase_if(view->_pressLocks, [serial](const auto& lock) { return lock.second == serial; });
            }
        });
    }
    action();
}

// Toggles use no press lock, so each change counts. The picture is redrawn before the action is
// raised.
void SettingsView::OnSoundToggleChanged() {
    UpdateSoundImageAndButtonsSounds();
    Raise(_actions.OnSound);
}

void SettingsView::OnBackgroundSoundToggleChanged() {
    UpdateBackgroundSoundImage();
    Raise(_actions.OnBackgroundSound);
}

void SettingsView::OnRestartPressed() {
    ActOnce(RestartButton, ButtonPressLockTime, false, [this] { Raise(_actions.OnRestart); });
}

void SettingsView::OnConsentPressed() {
    // The screen closes for the legal screen.
    ActOnce(ConsentButton, 0.0f, true, [this] { Raise(_actions.OnConsent); });
}

void SettingsView::OnClosePressed() {
    ActOnce(CloseButton, 0.0f, true, [this] { Raise(_actions.OnClose); });
}

void SettingsView::OnThemePressed() {
    ActOnce(OnChangeThemeButton, ButtonPressLockTime, false, [this] { OnNextThemePressed(); });
}

// The wait is the length of the button's click clip, or zero without an AudioSource. With a clip
// of 0.4 seconds the action is raised at 0.4, and the button stays locked for ButtonPressLockTime
// after that.
void SettingsView::OnContactUsPressed() {
    const Engine::UI::Button* button = ContactUsButton.Get();
    const auto* source = button != nullptr ? button->GetGameObject()->GetComponent<Engine::AudioSource>() : nullptr;
    const float delay = source != nullptr ? Engine::GetClipLength(source->GetClip()) : 0.0f;
    // The mail opens once its click was heard; the buttons wait for it, and a little more.
    ActOnce(ContactUsButton, delay + ButtonPressLockTime, false, [this, delay] {
        // The delayed call holds a handle rather than `this`, because the view may be destroyed
        // while the click plays.
        const Engine::Handle<SettingsView> self(this);
        Engine::CallLater(this, delay, [self] {
            if (SettingsView* view = self.Get()) {
                Raise(view->_actions.OnContactUs);
            }
        });
    });
}

void SettingsView::OnMoreGamesPressed() {
    ActOnce(MoreGamesButton, ButtonPressLockTime, false, [this] {
        // Looked up again at the press, since the panel found during Setup may no longer be there.
        if (auto* store = Plinth::Modules::CrossPromo::UiMiniStoreIconsPanel::Instance()) {
            store->Open(this, true);
        }
    });
}

// Asks for the next skin before raising OnThemeChange, so the listener is told after the request.
// The action is raised even when there is no skin controller.
void SettingsView::OnNextThemePressed() {
    if (GameSkinController* skins = GameSkinController::Instance()) {
        skins->SetNextSkin(true);
    }
    Raise(_actions.OnThemeChange);
}

void SettingsView::HighlightText(Engine::UI::Text* text) {
    if (text == nullptr) {
        return;
    }
    const Engine::Color color = text->GetColor();
    text->SetColor(TextHighlightColor);
    // The text may be destroyed before the time is up; the handle then gives null and the colour
    // is not touched.
    const Engine::Handle<Engine::UI::Text> handle(text);
    Engine::CallLater(this, TextHighlightTime, [handle, color] {
        if (Engine::UI::Text* highlighted = handle.Get()) {
            highlighted->SetColor(color);
        }
    });
}

// Taps on the title go straight to the debug menu system without ActOnce, so quick repeated taps
// all get through. Nothing is counted here.
void SettingsView::OnSettingsClicked() { Plinth::Debugging::DebugMenuSystem::Instance().OpenMenuWithProductionSecurity(); }

} // namespace BlockPuzzle
