/*
 * Builds the store's object tree under one root, hangs the store's components on that root, and
 * connects them to the tree through handles. Parts are created back to front: the backdrop, the
 * card and grid in their container, then the scrolling row. The components follow, then the click
 * subscriptions, and last the store is put in its closed state. The screen is read once, at
 * building, and the fixed sizes of the card, title and arrows come from that reading. The grid and
 * the scrolling row get only starting sizes here, and their rectangles are handed to the layout
 * component.
 */
#include "Plinth/Modules/CrossPromo/MiniStore/MiniStoreScene.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreAppIconButton.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelAnimations.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelFactory.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelInitializer.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelLayout.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFactory.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <vector>

namespace Plinth::Modules::CrossPromo::MiniStore {

namespace {

using Engine::GameObject;
using Engine::Vector2;
namespace UI = Engine::UI;

/// Keeps the scene controls' click subscriptions for as long as the store exists.
class MiniStoreSceneControls final : public Engine::Component {
public:
    // Holds four subscriptions: the backdrop, the tap-to-close area and the two arrows. The card's
    // close button is not among them; it is handed to the panel instead.
    std::vector<Engine::Subscription> Clicks;
};

/// The store's sizes follow the screen's short side (pixels are canvas units here).
struct Metrics {
    // The title also uses it, sitting 0.6 of a margin below the card's top edge.
    float Margin;      ///< card around the grid
    float TitleHeight; ///< above the grid
    // Side of the square close button; the title gives up this much width at both ends.
    float CloseSize;
    float ArrowSize;
};

// A 1080 by 1920 screen gives a side of 1080, so a margin of 37.8, a title and close button of
// 118.8 and an arrow of 86.4; turning the screen changes none of them. The lower bound of 1 keeps
// every size above zero.
Metrics MetricsFor(float width, float height) {
    const float side = std::max(1.0f, std::min(width, height));
    return {side * 0.035f, side * 0.11f, side * 0.11f, side * 0.08f};
}

// A null sprite is still assigned, but its border is not read. Only a sprite with a border
// switches the image to sliced drawing, which keeps the corners unstretched when the card grows;
// otherwise the image keeps its type.
void SetSprite(UI::Image* image, const Engine::Sprite& sprite) {
    image->SetSprite(sprite);
    if (sprite != nullptr && !(sprite->Border == Engine::SpriteBorder{})) {
        image->SetType(UI::ImageType::Sliced);
    }
}

/// Stretched over its parent, reaching `left`, `right`, `bottom` and `top` beyond it.
void StretchAround(UI::RectTransform* rect, float left, float right, float bottom, float top) {
    // With the anchors on the parent's edges, the offsets are distances from those edges. The
    // lower left corner therefore needs negative values to move outwards and the upper right
    // corner positive ones.
    rect->Stretch();
    rect->SetOffsetMin({-left, -bottom});
    rect->SetOffsetMax({right, top});
}

UI::Text* MakeText(GameObject* parent, const std::string& name, const std::string& text, Engine::Color ink) {
    GameObject* object = GameObject::Create(name, parent);
    auto* label = object->AddComponent<UI::Text>();
    label->SetText(text);
    label->SetColor(ink);
    label->SetFontStyle(Engine::FontStyle::Bold);
    label->SetAlignment(UI::TextAnchor::MiddleCenter);
    // Labels lie over buttons; without this the text could take a tap meant for the control
    // beneath it.
    label->SetRaycastTarget(false);
    return label;
}

/// One game's button: a clear cell that takes the tap, the icon over the name.
GameObject* MakeIconButton(GameObject* parent, Engine::Color ink) {
    GameObject* root = GameObject::Create("AppIconButton", parent);
    // A starting size. The scrolling row does not control its children's size, so there a button
    // keeps the size set on its own rectangle.
    UI::GetRectTransform(root)->SetSizeDelta({200.0f, 200.0f});
    // Invisible, but it gives the button an area to be hit. The icon and the name both ignore
    // raycasts, so a tap anywhere in the cell lands on this root.
    root->AddComponent<UI::Image>()->SetColor(Engine::Color::Clear());
    auto* control = root->AddComponent<UI::Button>();
    auto* column = root->AddComponent<UI::VerticalLayoutGroup>();
    column->SetChildControlWidth(true);
    // The column takes its children's heights from their layout elements, which ChangeTextSize
    // sets to three quarters and one quarter of the cell. Forced height expansion stays off so
    // that spare space does not upset that split.
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(false);
    column->SetChildAlignment(UI::TextAnchor::UpperCenter);

    UI::Image* icon = UI::UiFactory::CreateImage(root, "Icon", Engine::Sprite{});
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    auto* iconElement = icon->GetGameObject()->AddComponent<UI::LayoutElement>();

    UI::Text* name = MakeText(root, "AppName", "", ink);
    name->SetBestFit(true);
    // These limits hold only until ChangeTextSize replaces them with ones that follow the cell's
    // height.
    name->SetBestFitSizes(12.0f, 32.0f);
    auto* nameElement = name->GetGameObject()->AddComponent<UI::LayoutElement>();

    // Only the parts are wired here. The button has no game and does not react to taps until
    // Initialize is called on it.
    auto* button = root->AddComponent<UiMiniStoreAppIconButton>();
    button->icon = Engine::Handle<UI::Image>(icon);
    button->button = Engine::Handle<UI::Button>(control);
    button->appName = Engine::Handle<UI::Text>(name);
    button->appNameRect = Engine::Handle<UI::RectTransform>(name->GetRectTransform());
    button->LEIcon = Engine::Handle<UI::LayoutElement>(iconElement);
    button->LEText = Engine::Handle<UI::LayoutElement>(nameElement);
    return root;
}

// The anchor is the middle of the parent's bottom edge and the pivot is the arrow's own top, so
// the arrow hangs just below the card. A size of 86.4 gives a tap area of 172.8 by 86.4 and a
// glyph of about 60.5.
UI::Button* MakeArrow(GameObject* parent, const std::string& name, const char* glyph, const MiniStoreSceneDef& def,
                      float size) {
    UI::Button* arrow = UI::UiFactory::CreateButton(parent, name, Engine::Sprite{}, Engine::Color::Clear());
    UI::RectTransform* rect = UI::GetRectTransform(arrow->GetGameObject());
    rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({size * 2.0f, size});
    UI::Text* text = MakeText(arrow->GetGameObject(), "Glyph", glyph, def.Ink);
    text->GetRectTransform()->Stretch();
    text->SetFontSize(size * 0.7f);
    // Both arrows are made with the same parent and size and so share one spot; they start hidden,
    // and the layout holds the handles to them.
    arrow->GetGameObject()->SetActive(false);
    return arrow;
}

} // namespace

GameObject* CreateMiniStoreScene(const MiniStoreSceneDef& def) {
    // Checked before the screen is read or any object is made, so a failed call leaves nothing
    // behind.
    if (Engine::EngineContext::GetCurrent() == nullptr) {
        Debug::LogError("CreateMiniStoreScene: no engine context; create one before building the mini store");
        return nullptr;
    }
    const float width = static_cast<float>(Engine::Screen::GetWidth());
    const float height = static_cast<float>(Engine::Screen::GetHeight());
    const Metrics m = MetricsFor(width, height);
    // A square screen counts as portrait, because the comparison is strict.
    const bool landscape = width > height;

    GameObject* root = GameObject::Create("UiMiniStoreIconsPanel");
    auto* canvas = root->AddComponent<UI::Canvas>();
    canvas->SetSortingOrder(def.SortingOrder);
    // The input receiver: off while the store is closed, so presses reach the game.
    root->AddComponent<UI::CanvasGroup>();

    // The backdrop first, so everything else is in front of it; a tap on it closes.
    UI::Button* backdrop = UI::UiFactory::CreateButton(root, "Background", Engine::Sprite{}, def.Backdrop);
    UI::GetRectTransform(backdrop->GetGameObject())->Stretch();
    // One white tint for all three states, so the backdrop keeps its dim colour while it is
    // pressed.
    backdrop->SetColors({Engine::Color::White(), Engine::Color::White(), Engine::Color::White()});

    // Portrait grid and the landscape grids: the card reaches around the grid area.
    UI::RectTransform* container = UI::UiFactory::CreateRect(root, "Container", {0.0f, 0.0f});
    UI::RectTransform* content = UI::UiFactory::CreateRect(container->GetGameObject(), "Content", {100.0f, 100.0f});
    UI::Image* card = UI::UiFactory::CreateImage(content->GetGameObject(), "Card", Engine::Sprite{}, def.CardColor);
    SetSprite(card, def.Card);
    // The card is a child of the object that carries the grid. Without this flag the grid would
    // treat it as a game and give it the first cell.
    card->GetGameObject()->AddComponent<UI::LayoutElement>()->SetIgnoreLayout(true);
    // On a short side of 1080 the card reaches 37.8 beyond the grid at the left, right and bottom,
    // and 156.6 above it, where the title goes.
    StretchAround(card->GetRectTransform(), m.Margin, m.Margin, m.Margin, m.Margin + m.TitleHeight);
    UI::Text* title = MakeText(card->GetGameObject(), "Title", def.Title, def.Ink);
    UI::RectTransform* titleRect = title->GetRectTransform();
    titleRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    titleRect->SetPivot({0.5f, 1.0f});
    // The anchors span the card's width, so the negative width is taken off it: 237.6 less for a
    // close button of 118.8. Taking it from both ends keeps the title centred and clear of the
    // button's corner.
    titleRect->SetSizeDelta({-2.0f * m.CloseSize, m.TitleHeight});
    titleRect->SetAnchoredPosition({0.0f, -m.Margin * 0.6f});
    title->SetFontSize(m.TitleHeight * 0.62f);
    // White leaves the picture's own colours unchanged; without a picture the button is a plain
    // shape in the card's colour.
    UI::Button* close = UI::UiFactory::CreateButton(card->GetGameObject(), "CloseButton", def.CloseButton,
                                                    def.CloseButton ? Engine::Color::White() : def.CardColor);
    UI::RectTransform* closeRect = UI::GetRectTransform(close->GetGameObject());
    closeRect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    closeRect->SetSizeDelta({m.CloseSize, m.CloseSize});
    closeRect->SetAnchoredPosition({-m.CloseSize * 0.3f, -m.CloseSize * 0.3f});
    close->GetGameObject()->GetComponent<UI::Image>()->SetPreserveAspect(true);
    // The card comes first, behind the icons the factory adds after it.
    auto* grid = content->GetGameObject()->AddComponent<UI::GridLayoutGroup>();
    // The constraint depends on the screen's shape and the expand flag, not on the number of
    // games, which is not known here. Six games in portrait fill two rows of three; twenty games
    // in nine columns take three rows; the last case keeps any number in one row.
    if (!landscape) {
        grid->SetConstraint(UI::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(3);
    } else if (def.UseExpandMethod) {
        grid->SetConstraint(UI::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(9);
    } else {
        grid->SetConstraint(UI::GridLayoutGroup::Constraint::FixedRowCount);
        grid->SetConstraintCount(1);
    }
    // The clear image gives the button something to hit. At zero size it catches no taps until it
    // is given a rectangle.
    UI::RectTransform* tapToClose = UI::UiFactory::CreateRect(container->GetGameObject(), "TapToClose", {0.0f, 0.0f});
    tapToClose->GetGameObject()->AddComponent<UI::Image>()->SetColor(Engine::Color::Clear());
    auto* tapToCloseButton = tapToClose->GetGameObject()->AddComponent<UI::Button>();

    // The scrolling row of ten or more games in landscape, on a card of its own.
    UI::RectTransform* contentLandscape = UI::UiFactory::CreateRect(root, "ContentLandscape", {100.0f, 100.0f});
    GameObject* landscapeObject = contentLandscape->GetGameObject();
    SetSprite(landscapeObject->AddComponent<UI::Image>(), def.Card);
    landscapeObject->GetComponent<UI::Image>()->SetColor(def.CardColor);
    // Clips the buttons that are scrolled past the card's edges.
    landscapeObject->AddComponent<UI::RectMask>();
    auto* scroll = landscapeObject->AddComponent<UI::ScrollRect>();
    scroll->SetVertical(false);
    UI::RectTransform* row = UI::UiFactory::CreateRect(landscapeObject, "Row", {100.0f, 0.0f});
    // The row is as high as the scroll view and pinned to its left edge. With the pivot on the
    // left too, added games make it grow to the right only.
    row->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    row->SetPivot({0.0f, 0.5f});
    row->SetSizeDelta({100.0f, 0.0f});
    auto* rowLayout = row->GetGameObject()->AddComponent<UI::HorizontalLayoutGroup>();
    rowLayout->SetChildControlWidth(false);
    rowLayout->SetChildControlHeight(false);
    rowLayout->SetChildForceExpandWidth(false);
    rowLayout->SetChildForceExpandHeight(false);
    // Makes the row as wide as its buttons, spacing and padding together, which is what gives the
    // scroll view its range. Ten buttons 200 wide need 2000 before spacing and padding.
    row->GetGameObject()->AddComponent<UI::ContentSizeFitter>()->SetHorizontalFit(
        UI::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(row);
    UI::RectTransform* tapToCloseLandscape =
        UI::UiFactory::CreateRect(root, "TapToCloseLandscape", {0.0f, 0.0f});
    landscapeObject->SetActive(false);

    UI::RectTransform* contentPortrait = UI::UiFactory::CreateRect(root, "ContentPortrait", {0.0f, 0.0f});
    contentPortrait->GetGameObject()->SetActive(false);

    UI::Button* expand = MakeArrow(card->GetGameObject(), "ExpandArrow", "\u25BC", def, m.ArrowSize);
    UI::Button* shrink = MakeArrow(card->GetGameObject(), "ShrinkArrow", "\u25B2", def, m.ArrowSize);

    // The components, siblings on the root; the animations and the factory before the
    // panel, which finds them when it wakes.
    auto* factory = root->AddComponent<UiMiniStoreIconsPanelFactory>();
    // The template function outlives this call, while `def` may be a temporary, so it captures a
    // copy of the colour and not the reference.
    const Engine::Color ink = def.Ink;
    factory->templateIconButton = [ink](GameObject* parent) { return MakeIconButton(parent, ink); };
    factory->content = Engine::Handle<GameObject>(content->GetGameObject());
    // The factory gets the inner row, because the buttons must be children of the object with the
    // horizontal layout group. The animations and the layout get the outer scroll view under the
    // same field name.
    factory->contentLandscape = Engine::Handle<GameObject>(row->GetGameObject());
    factory->contentPortrait = Engine::Handle<GameObject>(contentPortrait->GetGameObject());
    // The same flag goes to the factory, the animations and the layout, and it also chose the
    // grid's constraint above; all four have to agree on the form.
    factory->useExpandMethod = def.UseExpandMethod;

    auto* animations = root->AddComponent<UiMiniStoreIconsPanelAnimations>();
    animations->container = Engine::Handle<GameObject>(container->GetGameObject());
    animations->content = Engine::Handle<GameObject>(content->GetGameObject());
    animations->contentLandscape = Engine::Handle<GameObject>(contentLandscape->GetGameObject());
    animations->contentPortrait = Engine::Handle<GameObject>(contentPortrait->GetGameObject());
    animations->background = Engine::Handle<GameObject>(backdrop->GetGameObject());
    animations->useExpandMethod = def.UseExpandMethod;
    animations->PanelFactory = Engine::Handle<UiMiniStoreIconsPanelFactory>(factory);

    root->AddComponent<UiMiniStoreIconsPanelInitializer>();
    auto* panel = root->AddComponent<UiMiniStoreIconsPanel>();
    panel->close = Engine::Handle<UI::Button>(close);

    auto* layout = root->AddComponent<UiMiniStoreIconsPanelLayout>();
    layout->gridLayoutGroup = Engine::Handle<UI::GridLayoutGroup>(grid);
    layout->horizontalLayoutGroup = Engine::Handle<UI::HorizontalLayoutGroup>(rowLayout);
    layout->expandArrow = Engine::Handle<UI::Button>(expand);
    layout->shrinkArrow = Engine::Handle<UI::Button>(shrink);
    layout->container = Engine::Handle<UI::RectTransform>(container);
    layout->content = Engine::Handle<UI::RectTransform>(content);
    layout->contentLandscape = Engine::Handle<UI::RectTransform>(contentLandscape);
    layout->contentPortrait = Engine::Handle<UI::RectTransform>(contentPortrait);
    layout->tapToClose = Engine::Handle<UI::RectTransform>(tapToClose);
    layout->tapToCloseLandscape = Engine::Handle<UI::RectTransform>(tapToCloseLandscape);
    layout->background = Engine::Handle<UI::RectTransform>(UI::GetRectTransform(backdrop->GetGameObject()));
    layout->useExpandMethod = def.UseExpandMethod;
    layout->Panel = Engine::Handle<UiMiniStoreIconsPanel>(panel);
    layout->PanelFactory = factory->GetHandle();
    layout->Animations = animations->GetHandle();

    // The scene's controls.
    const Engine::Handle<UiMiniStoreIconsPanel> store(panel);
    const Engine::Handle<UiMiniStoreIconsPanelLayout> sizes(layout);
    auto closeStore = [store] {
        if (UiMiniStoreIconsPanel* p = store.Get()) {
            p->ClosePanel();
        }
    };
    // The subscriptions need an owner that lasts as long as the scene. As locals they would end
    // when this function returns, and the taps would go unanswered.
    auto* controls = root->AddComponent<MiniStoreSceneControls>();
    controls->Clicks.push_back(backdrop->OnClick.Subscribe(closeStore));
    controls->Clicks.push_back(tapToCloseButton->OnClick.Subscribe(closeStore));
    controls->Clicks.push_back(expand->OnClick.Subscribe([sizes] {
        if (UiMiniStoreIconsPanelLayout* l = sizes.Get()) {
            l->ExpandLandscape();
        }
    }));
    controls->Clicks.push_back(shrink->OnClick.Subscribe([sizes] {
        if (UiMiniStoreIconsPanelLayout* l = sizes.Get()) {
            l->ShrinkLandscape();
        }
    }));

    // Closed until opened.
    animations->CloseImmediately();
    return root;
}

} // namespace Plinth::Modules::CrossPromo::MiniStore
