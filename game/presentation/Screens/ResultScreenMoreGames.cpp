/*
 * Builds a closed, horizontally scrolling strip of app icons and wires it to the cross-promotion
 * components that fill and open it. Build makes a root holding the components and, inside it, a
 * container at zero scale with the plate, the clipped scroll view and the row. The cells are not
 * made here: the factory component receives BuildIconButton as a function for making them. The
 * plate and shadow sprites are drawn in code on first use and then shared.
 */
#include "game/presentation/Screens/ResultScreenMoreGames.h"

#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesAppIconButton.h"
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelAnimations.h"
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelFactory.h"
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelInitializer.h"
#include "Plinth/Modules/CrossPromo/UiMoreGamesIconsPanel.h"
#include "game/presentation/Art/Raster.h"
#include "game/presentation/Art/Shape.h"
#include "game/presentation/Screens/ScreenParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFactory.h"

namespace BlockPuzzle::ResultScreenMoreGames {
namespace {

using namespace Plinth::Modules::CrossPromo;
using namespace Plinth::Modules::CrossPromo::MoreGames;
using Engine::UI::RectTransform;
using Engine::UI::UiFactory;

constexpr float PlateInset = 16.0f;    ///< from the plate's edge to the scroll view's
constexpr float IconInset = 16.0f;     ///< around each icon in its cell
constexpr Engine::Color NameInk{0.36f, 0.22f, 0.12f, 1.0f};

Engine::Sprite PlateSprite() {
    // A function-local static: the lambda draws the picture on the first call and later calls
    // return the same sprite.
    static const Engine::Sprite sprite = [] {
        using namespace Art;
        constexpr int Size = 96;
        constexpr float Radius = 30.0f;
        Raster raster(Size, Size);
        // Leaves a margin of 8 pixels around the 80 pixel plate, where the soft shadow can spread
        // without being cut at the raster's edge.
        const Box plate = raster.Bounds().Inset(8.0f);
        const Shape shape = RoundedRect(plate, Radius);
        // The order is back to front: the outer shadow, the fill over it, then the inner shadow on
        // top of the fill.
        raster.SoftShadow(shape, {0.0f, 3.0f}, 4.0f, Rgba::Black(0.28f));
        raster.Fill(shape, Rgba::Hex(0xFFF4DA, 0.94f));
        raster.InnerShadow(shape, {0.0f, 2.0f}, 3.0f, Rgba::Hex(0x8A5A2B, 0.35f));
        SpriteDef def;
        def.Name = "moreGamesPlate";
        // The border must contain the whole rounded corner: 8 pixels of margin and 30 of radius
        // make 38, below 44. That leaves 96 - 88 = 8 pixels in the middle to stretch. A larger
        // radius needs a larger border, or the corners distort.
        def.Border = {44.0f, 44.0f, 44.0f, 44.0f};
        return MakeSprite(raster, def);
    }();
    return sprite;
}

/// The soft dark halo laid under each icon, a little lower, so it lifts off the plate.
Engine::Sprite IconShadowSprite() {
    static const Engine::Sprite sprite = [] {
        using namespace Art;
        constexpr int Size = 128;
        Raster raster(Size, Size);
        // The tile is 128 - 28 = 100 pixels wide with corners of 25.6. It is never filled, so the
        // sprite holds nothing but the halo.
        const Shape tile = RoundedRect(raster.Bounds().Inset(14.0f), Size * 0.2f);
        raster.SoftShadow(tile, {0.0f, 6.0f}, 9.0f, Rgba::Black(0.45f));
        SpriteDef def;
        def.Name = "moreGamesIconShadow";
        return MakeSprite(raster, def);
    }();
    return sprite;
}

// Ties the part to all four edges of its parent, so it follows the parent's size. With an inset of
// 16 in the 960 by 230 strip the result is 928 by 198.
RectTransform* Stretched(Engine::Component* part, float inset) {
    RectTransform* rect = Engine::UI::GetRectTransform(part->GetGameObject());
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({inset, inset});
    rect->SetOffsetMax({-inset, -inset});
    return rect;
}

/// One cell of the row: the icon over its shadow in the holder, the name under it.
Engine::GameObject* BuildIconButton(Engine::GameObject* parent) {
    // The button's own image is fully clear but takes the presses for the cell; the shadow, the
    // icon and the name are all switched off as raycast targets.
    Engine::UI::Button* control = UiFactory::CreateButton(parent, "AppIcon", nullptr, Engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    if (control == nullptr) {
        return nullptr;
    }
    Engine::GameObject* object = control->GetGameObject();
    // The width of 200 is kept by the row's layout. The height, 230 - 32 = 198, is a starting
    // value, since the layout controls the height of its children.
    Engine::UI::GetRectTransform(object)->SetSizeDelta({200.0f, StripSize.y - 2.0f * PlateInset});
    auto* iconButton = object->AddComponent<UiMoreGamesAppIconButton>();

    RectTransform* holder = UiFactory::CreateRect(object, "IconParent");
    holder->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    holder->SetOffsetMin({0.0f, 0.0f});
    holder->SetOffsetMax({0.0f, 0.0f});
    // Made before the icon so that it is drawn behind it. Its inset is 4 against the icon's 16, so
    // the halo has room to show around the icon.
    Engine::UI::Image* shadow = UiFactory::CreateImage(holder->GetGameObject(), "Shadow", IconShadowSprite());
    shadow->SetRaycastTarget(false);
    shadow->SetPreserveAspect(true);
    Stretched(shadow, IconInset * 0.25f);
    Engine::UI::Image* icon = UiFactory::CreateImage(holder->GetGameObject(), "Icon", nullptr);
    icon->SetRaycastTarget(false);
    icon->SetPreserveAspect(true);
    Stretched(icon, IconInset);

    Engine::UI::Text* name = ScreenParts::CreateLabel(object, "AppName", "", NameFontSizes.y, {0.0f, 40.0f}, {0.0f, 0.0f},
                                                      NameInk);
    name->SetRaycastTarget(false);
    name->SetFontStyle(Engine::FontStyle::Bold);
    name->SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Wrap);
    RectTransform* nameRect = name->GetRectTransform();
    // Spans the cell's bottom edge. The negative width delta takes 8 units off the 200, leaving
    // 192, and the pivot at the bottom makes the 40 units of height rise from that edge.
    nameRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    nameRect->SetPivot({0.5f, 0.0f});
    nameRect->SetSizeDelta({-8.0f, 40.0f});
    nameRect->SetAnchoredPosition({0.0f, 0.0f});

    iconButton->icon = Engine::MakeHandle(icon);
    iconButton->shadow = Engine::MakeHandle(shadow);
    iconButton->button = Engine::MakeHandle(control);
    iconButton->appName = Engine::MakeHandle(name);
    iconButton->GameIconParent = Engine::MakeHandle(holder);
    // The label starts at the larger size, and the pair of limits goes along for the component to
    // use.
    iconButton->MinMaxFontSize = NameFontSizes;
    return object;
}

} // namespace

Strip Build(Engine::GameObject* parent, Engine::Vector2 position) {
    // Checked before anything is created, so a refused call leaves no half-built objects in the
    // scene.
    if (parent == nullptr || UiMoreGamesIconsPanel::Instance() != nullptr) {
        return {};
    }
    RectTransform* root = UiFactory::CreateRect(parent, "MoreGamesIconsPanel", StripSize);
    root->SetAnchoredPosition(position);
    Engine::GameObject* object = root->GetGameObject();

    RectTransform* container = UiFactory::CreateRect(object, "Container");
    container->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    container->SetOffsetMin({0.0f, 0.0f});
    container->SetOffsetMax({0.0f, 0.0f});
    // The zero scale is on the container and not on the root, which leaves the root's scale free
    // for the caller and keeps the root active with its components.
    container->GetGameObject()->GetTransform()->SetLocalScale({0.0f, 0.0f, 0.0f}); // closed until opened
    Engine::UI::Image* plate = UiFactory::CreateImage(container->GetGameObject(), "Plate", PlateSprite());
    plate->SetType(Engine::UI::ImageType::Sliced);
    plate->SetRaycastTarget(false);
    Stretched(plate, 0.0f);

    // The scroll view: a clear image to catch drags, clipped to its rectangle.
    Engine::UI::Image* viewport =
        UiFactory::CreateImage(container->GetGameObject(), "ScrollView", Engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    // Takes no input while the strip is closed. The same image goes to the animations below in
    // toggleInteractionImages.
    viewport->SetRaycastTarget(false);
    Stretched(viewport, PlateInset);
    viewport->GetGameObject()->AddComponent<Engine::UI::RectMask>();
    auto* scroll = viewport->GetGameObject()->AddComponent<Engine::UI::ScrollRect>();
    scroll->SetVertical(false);
    RectTransform* row = UiFactory::CreateRect(viewport->GetGameObject(), "Row");
    // Both anchors lie on the middle of the view and the width starts at zero; the fitter sets the
    // real width. With the centred pivot the row grows evenly to both sides, so a few icons sit in
    // the middle.
    row->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    row->SetPivot({0.5f, 0.5f});
    row->SetSizeDelta({0.0f, 0.0f});
    auto* layout = row->GetGameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    // Cells keep their own width and are stretched to the row's height.
    layout->SetChildControlWidth(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandHeight(true);
    layout->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
    layout->SetPadding({0.0f, 0.0f, 0.0f, 6.0f}); // the names clear the plate's lower rim
    // Makes the row as wide as its cells, which is what gives the scroll view something to scroll.
    // Without counting spacing, four cells take 800 of the view's 928 units, and five take 1000
    // and run past it.
    row->GetGameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->SetHorizontalFit(
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(row);

    auto* animations = object->AddComponent<UiMoreGamesIconsPanelAnimations>();
    animations->content = Engine::MakeHandle(container->GetGameObject());
    animations->hScroll = Engine::MakeHandle(scroll);
    animations->toggleInteractionImages = {Engine::MakeHandle(viewport)};
    auto* factory = object->AddComponent<UiMoreGamesIconsPanelFactory>();
    // This is the function itself, not a finished cell; called with a parent, it returns a new
    // cell or null.
    factory->templateIconButton = BuildIconButton;
    factory->scrollView = Engine::MakeHandle(scroll);
    factory->fontColor = NameInk;
    auto* initializer = object->AddComponent<UiMoreGamesIconsPanelInitializer>();
    // This game sends players to the store page of a game they do not have.
    initializer->defaultOperationType = ClickOperationType::ExternalStore;
    initializer->iconsWithShadow = true;
    // Added last, when the other three components are already on the object and have their fields
    // set.
    auto* panel = object->AddComponent<UiMoreGamesIconsPanel>();
    return {panel, initializer};
}

} // namespace BlockPuzzle::ResultScreenMoreGames
