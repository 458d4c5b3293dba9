// The debug menu's look: a dark full-screen sheet over the game with a header (tab strip
// button, title, close button), a scrolling page of rows and a tab strip that drops down
// under the header. Rows are laid out by the page's vertical layout group and size
// themselves to their texts.
#include "debug/DebugMenuTemplates.h"

#include "debug/DebugMenuContentsResizer.h"
#include "debug/DebugMenuControls.h"
#include "debug/DebugMenuPage.h"
#include "debug/DebugMenuSystem.h"
#include "debug/DebugMenuTab.h"
#include "debug/DebugSwipeProvider.h"
#include "debug/Internal/DebugMenuSkeleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiFactory.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"

namespace Plinth::Debugging {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using namespace Engine::UI;

// Above every screen and popup of the game; below the dropdown lists it opens.
constexpr int MenuSortingOrder = 20000;
// The sizes below are in units of this portrait canvas, and the width of the tab cells is worked
// out from its x.
constexpr Vector2 ReferenceResolution{1080.0f, 1920.0f};
constexpr float HeaderHeight = 130.0f;
// A minimum for page rows, which may grow taller, but the exact height of tab cells and dropdown
// items.
constexpr float RowHeight = 84.0f;
// Used both as the grid's column count and in the cell width, so the two cannot drift apart.
constexpr int TabColumns = 3;
constexpr float FontSize = 34.0f;
constexpr float Padding = 24.0f;

const Color SheetColour{0.07f, 0.08f, 0.11f, 1.0f};
const Color HeaderColour{0.13f, 0.15f, 0.21f, 1.0f};
const Color RowColour{1.0f, 1.0f, 1.0f, 0.06f};
const Color ButtonColour{0.22f, 0.36f, 0.62f, 1.0f};
const Color ToggleOffColour{0.30f, 0.32f, 0.38f, 1.0f};
const Color ToggleOnColour{0.38f, 0.85f, 0.45f, 1.0f};
const Color LabelColour{0.78f, 0.80f, 0.86f, 1.0f};

// Returns null when the object cannot be made, so callers check before placing the text. Rich text
// is on, which means markup inside a shown string is interpreted and not printed.
Text* MakeText(GameObject* parent, const std::string& name, float size, TextAnchor alignment,
               Color colour = Color::White()) {
    GameObject* object = GameObject::Create(name, parent);
    if (object == nullptr) {
        return nullptr;
    }
    auto* text = object->AddComponent<Text>();
    text->SetFontSize(size);
    text->SetAlignment(alignment);
    text->SetColor(colour);
    text->SetRichText(true);
    // Labels take no presses, so a press on a caption goes to the button, toggle or dropdown it
    // belongs to.
    text->SetRaycastTarget(false);
    return text;
}

// The anchors are shares of the parent and the offsets are distances from them. A positive minimum
// and a negative maximum both move the edge inwards: anchors 0 to 1 with offsets 24 and -24 leave
// a margin of 24 on each side.
void Fill(RectTransform* rect, Vector2 min, Vector2 max, Vector2 offsetMin = {}, Vector2 offsetMax = {}) {
    rect->SetAnchors(min, max);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
}

// A row the page's layout sizes: full width, at least `height` tall.
GameObject* MakeRow(GameObject* parent, const std::string& name, float height, Color background = RowColour) {
    Image* image = UiFactory::CreateImage(parent, name, background);
    if (image == nullptr) {
        return nullptr;
    }
    // The background is only a tint; presses are for the controls placed on the row.
    image->SetRaycastTarget(false);
    auto* element = image->GetGameObject()->AddComponent<LayoutElement>();
    // Only a minimum is set, so the page's layout can still give the row more height when its text
    // needs it.
    element->SetMinHeight(height);
    element->SetFlexibleWidth(1.0f);
    return image->GetGameObject();
}

// A label filling a part of its row, `from` and `to` as shares of the row's width.
Text* MakeRowText(GameObject* row, const std::string& name, float from, float to, TextAnchor alignment,
                  Color colour) {
    Text* text = MakeText(row, name, FontSize, alignment, colour);
    if (text != nullptr) {
        // Each text is inset within its own share. In a row 1032 wide, a label from 0 to 0.45 runs
        // from 24 to 440.4 and a value from 0.45 to 1 runs from 488.4 to 1008, which keeps 48
        // between them.
        Fill(text->GetRectTransform(), {from, 0.0f}, {to, 1.0f}, {Padding, TextControl::TextInset},
             {-Padding, -TextControl::TextInset});
    }
    return text;
}

// `label` may be null when the caller does not need the caption's text. Otherwise it receives the
// text, which can be null even though the button was made; when the button itself fails it is left
// untouched.
Button* MakeButton(GameObject* parent, const std::string& name, const std::string& caption, Text** label) {
    Button* button = UiFactory::CreateButton(parent, name, Engine::Sprite{}, ButtonColour);
    if (button == nullptr) {
        return nullptr;
    }
    Text* text = MakeText(button->GetGameObject(), "Label", FontSize, TextAnchor::MiddleCenter);
    if (text != nullptr) {
        text->GetRectTransform()->Stretch();
        text->SetText(caption);
        text->SetFontStyle(Engine::FontStyle::Bold);
    }
    if (label != nullptr) {
        *label = text;
    }
    return button;
}

// Builds one of two shapes under the same TextControl: label and value side by side, or stacked in
// a layout group for long values.
GameObject* TextRow(GameObject* parent, bool longText) {
    GameObject* row = MakeRow(parent, longText ? "LongText" : "TextItem", RowHeight);
    if (row == nullptr) {
        return nullptr;
    }
    auto* control = row->AddComponent<TextControl>();
    if (longText) {
        // The label on its own line, the value below it in as many lines as it needs.
        auto* group = row->AddComponent<VerticalLayoutGroup>();
        group->SetPadding({Padding, Padding, 12.0f, 12.0f});
        group->SetSpacing(4.0f);
        // Keeps spare height from being shared out between the two texts, so the value stays right
        // below its label.
        group->SetChildForceExpandHeight(false);
        Text* label = MakeText(row, "Label", FontSize, TextAnchor::UpperLeft, LabelColour);
        Text* value = MakeText(row, "Value", FontSize * 0.85f, TextAnchor::UpperLeft);
        control->LabelText = Engine::Handle<Text>(label);
        control->ValueText = Engine::Handle<Text>(value);
        return row;
    }
    // The texts of this shape are placed by anchors and no layout group on the row measures them,
    // so the control is told to grow the row. The stacked shape gets its height from its group
    // instead.
    control->GrowsWithText = true;
    control->LabelText = Engine::Handle<Text>(MakeRowText(row, "Label", 0.0f, 0.45f, TextAnchor::MiddleLeft, LabelColour));
    Text* value = MakeRowText(row, "Value", 0.45f, 1.0f, TextAnchor::MiddleRight, Color::White());
    control->ValueText = Engine::Handle<Text>(value);
    return row;
}

// The row is the button itself, so presses and holds land on the control's own object.
GameObject* ButtonRow(GameObject* parent, bool repeat) {
    Text* label = nullptr;
    Button* button = MakeButton(parent, repeat ? "RepeatButtonItem" : "ButtonItem", "", &label);
    if (button == nullptr) {
        return nullptr;
    }
    GameObject* row = button->GetGameObject();
    auto* element = row->AddComponent<LayoutElement>();
    element->SetMinHeight(RowHeight);
    element->SetFlexibleWidth(1.0f);
    // The two controls take the same button and label; which one is attached decides whether the
    // row acts as a plain or a repeating button.
    if (repeat) {
        auto* control = row->AddComponent<RepeatButtonControl>();
        control->Button = Engine::Handle<Button>(button);
        control->LabelText = Engine::Handle<Text>(label);
    } else {
        auto* control = row->AddComponent<ButtonControl>();
        control->Button = Engine::Handle<Button>(button);
        control->LabelText = Engine::Handle<Text>(label);
    }
    return row;
}

GameObject* ToggleRow(GameObject* parent) {
    GameObject* row = MakeRow(parent, "ToggleItem", RowHeight);
    if (row == nullptr) {
        return nullptr;
    }
    auto* control = row->AddComponent<ToggleControl>();
    control->LabelText = Engine::Handle<Text>(MakeRowText(row, "Label", 0.0f, 0.8f, TextAnchor::MiddleLeft, Color::White()));
    // If the toggle cannot be made, the row is still returned with its label, and the control's
    // toggle handle stays empty.
    Toggle* toggle = UiFactory::CreateToggle(row, "Toggle", Engine::Sprite{}, Engine::Sprite{}, false);
    if (toggle != nullptr) {
        RectTransform* rect = GetRectTransform(toggle->GetGameObject());
        // Both anchors and the pivot sit at the middle of the right edge, so the width is measured
        // leftwards. With 110 units and a padding of 24, the toggle covers 134 to 24 units from
        // the edge, clear of the label's 80 percent in a full-width row.
        rect->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
        rect->SetPivot({1.0f, 0.5f});
        rect->SetSizeDelta({110.0f, 56.0f});
        rect->SetAnchoredPosition({-Padding, 0.0f});
        if (auto* background = toggle->GetGameObject()->GetComponent<Image>()) {
            background->SetColor(ToggleOffColour);
        }
        for (Image* image : toggle->GetGameObject()->GetComponentsInChildren<Image>(true)) {
            // The mark is found by its object's name, so this depends on the name CreateToggle
            // gives it. If no child matches, the mark keeps its default look.
            if (image->GetName() == "Checkmark") {
                image->SetColor(ToggleOnColour);
                image->GetRectTransform()->Stretch();
                // An inset of 6 on each side turns the 110 by 56 switch into a 98 by 44 fill, with
                // a rim of the off colour around it.
                image->GetRectTransform()->SetOffsetMin({6.0f, 6.0f});
                image->GetRectTransform()->SetOffsetMax({-6.0f, -6.0f});
            }
        }
        control->Toggle = Engine::Handle<Toggle>(toggle);
    }
    return row;
}

GameObject* StateRow(GameObject* parent) {
    GameObject* row = MakeRow(parent, "StateItem", RowHeight);
    if (row == nullptr) {
        return nullptr;
    }
    auto* control = row->AddComponent<StateControl>();
    control->labelText = Engine::Handle<Text>(MakeRowText(row, "Label", 0.0f, 0.8f, TextAnchor::MiddleLeft, LabelColour));
    Image* lamp = UiFactory::CreateImage(row, "State", Color::White());
    if (lamp != nullptr) {
        RectTransform* rect = lamp->GetRectTransform();
        rect->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
        // Placed like the switch in ToggleRow: the 48 unit square covers 72 to 24 units from the
        // row's right edge.
        rect->SetPivot({1.0f, 0.5f});
        rect->SetSizeDelta({48.0f, 48.0f});
        rect->SetAnchoredPosition({-Padding, 0.0f});
        lamp->SetRaycastTarget(false);
        control->state = Engine::Handle<Image>(lamp);
    }
    return row;
}

// Returns an empty container. The layout group shares the width among whatever children are added
// to it later.
GameObject* DualButtonRow(GameObject* parent) {
    GameObject* row = GameObject::Create("DualButtonContainer", parent);
    if (row == nullptr) {
        return nullptr;
    }
    // The result is dropped, so the call matters for what it does to the row: PageObject uses the
    // same call to get a rectangle from an object made in the same way.
    GetRectTransform(row);
    auto* element = row->AddComponent<LayoutElement>();
    element->SetMinHeight(RowHeight);
    element->SetFlexibleWidth(1.0f);
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    // The gap is 12 units, so two equal buttons in a row 1032 wide get (1032 - 12) / 2 = 510 each.
    group->SetSpacing(Padding * 0.5f);
    group->SetChildForceExpandWidth(true);
    group->SetChildForceExpandHeight(true);
    return row;
}

GameObject* DropdownRow(GameObject* parent) {
    // The row is the dropdown itself, so its image keeps its raycast setting, unlike the
    // background made by MakeRow.
    Image* image = UiFactory::CreateImage(parent, "DropdownItem", ToggleOffColour);
    if (image == nullptr) {
        return nullptr;
    }
    GameObject* row = image->GetGameObject();
    auto* element = row->AddComponent<LayoutElement>();
    element->SetMinHeight(RowHeight);
    element->SetFlexibleWidth(1.0f);
    auto* dropdown = row->AddComponent<Dropdown>();
    Text* caption = MakeText(row, "Label", FontSize, TextAnchor::MiddleLeft);
    if (caption != nullptr) {
        Fill(caption->GetRectTransform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {Padding, 0.0f}, {-Padding, 0.0f});
        dropdown->SetCaptionText(caption);
    }
    Dropdown::ListStyle style;
    // Items of the open list get the height and font size of the closed row, so both look alike.
    style.ItemHeight = RowHeight;
    style.FontSize = FontSize;
    dropdown->SetListStyle(style);
    row->AddComponent<DropdownControl>();
    return row;
}

// Nests a masked viewport in the page and the growing content in the viewport, with the scrolling
// on the page object. Rows belong under the content, not under the returned object.
GameObject* PageObject(GameObject* parent) {
    GameObject* page = GameObject::Create("Page", parent);
    if (page == nullptr) {
        return nullptr;
    }
    GetRectTransform(page)->Stretch();
    Image* viewport = UiFactory::CreateImage(page, "Viewport", Color{0.0f, 0.0f, 0.0f, 0.0f});
    viewport->GetRectTransform()->Stretch();
    // Cuts off rows that are scrolled past the page's edges, which would otherwise be drawn over
    // the header.
    viewport->GetGameObject()->AddComponent<RectMask>();
    RectTransform* content = UiFactory::CreateRect(viewport->GetGameObject(), "PageContent");
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // With the pivot at the top, content that grows moves its lower edge down while the first row
    // stays in place. A centred pivot would push the rows out at both ends.
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0.0f, 0.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    auto* group = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({Padding, Padding, Padding, Padding});
    group->SetSpacing(10.0f);
    // A page with few rows leaves its free space empty; the rows are not stretched to fill it.
    group->SetChildForceExpandHeight(false);
    group->SetChildControlHeight(true);
    group->SetChildControlWidth(true);
    // The fitter replaces the zero height set above with what the rows need. Three rows of 84 give
    // 3 * 84 + 2 * 10 + 2 * 24 = 320.
    auto* fitter = content->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = page->AddComponent<ScrollRect>();
    scroll->SetViewport(viewport->GetRectTransform());
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // CreatePage reads this component to learn which rectangle to hand to the page.
    page->AddComponent<DebugMenuPageContent>()->PageContent = Engine::Handle<RectTransform>(content);
    return page;
}

GameObject* TabObject(GameObject* parent) {
    auto* toggle = UiFactory::CreateToggle(parent, "Tab", Engine::Sprite{}, Engine::Sprite{}, false);
    if (toggle == nullptr) {
        return nullptr;
    }
    GameObject* object = toggle->GetGameObject();
    if (auto* background = object->GetComponent<Image>()) {
        background->SetColor(HeaderColour);
    }
    for (Image* image : object->GetComponentsInChildren<Image>(true)) {
        if (image->GetName() == "Checkmark") {
            image->SetColor(ButtonColour);
            // Here the mark covers the whole tab, so the selected tab stands out as a filled block
            // and not by a small tick.
            image->GetRectTransform()->Stretch();
        }
    }
    auto* element = object->AddComponent<LayoutElement>();
    element->SetMinHeight(RowHeight);
    element->SetFlexibleWidth(1.0f);
    // CreatePage looks for this component on the returned object and drops the new page when it is
    // absent.
    auto* tab = object->AddComponent<DebugMenuTab>();
    tab->Toggle = Engine::Handle<Toggle>(toggle);
    Text* label = MakeText(object, "Label", FontSize, TextAnchor::MiddleCenter);
    if (label != nullptr) {
        Fill(label->GetRectTransform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {Padding * 0.5f, 0.0f}, {-Padding * 0.5f, 0.0f});
        // Long titles shrink from 34 down to 20.4 so that they fit the cell, which leaves 348 - 24
        // = 324 units for the text.
        label->SetBestFitSizes(FontSize * 0.6f, FontSize);
        label->SetBestFit(true);
    }
    tab->Text = Engine::Handle<Text>(label);
    return object;
}

} // namespace

// Each entry is a function that takes a parent and returns the new object, or null when its base
// object cannot be made. The lambdas only fix the flag that picks one of two shapes.
DebugMenuTemplates DebugMenuTemplates::Default() {
    DebugMenuTemplates templates;
    templates.PageTemplate = PageObject;
    templates.TabTemplate = TabObject;
    templates.ButtonItemTemplate = [](GameObject* parent) { return ButtonRow(parent, false); };
    templates.RepeatButtonItemTemplate = [](GameObject* parent) { return ButtonRow(parent, true); };
    templates.ToggleItemTemplate = ToggleRow;
    templates.TextItemTemplate = [](GameObject* parent) { return TextRow(parent, false); };
    templates.LongTextTemplate = [](GameObject* parent) { return TextRow(parent, true); };
    templates.StateTemplate = StateRow;
    templates.DualButtonContainerTemplate = DualButtonRow;
    templates.DropdownTemplate = DropdownRow;
    return templates;
}

// Fails only when there is no canvas, and then before a handle is set, so IsCreated stays false
// and a later Create can try again. On success the handles point into the new objects, and Create
// does the closing, hiding and subscribing.
bool BuildDebugMenuSkeleton(DebugMenuSystem& menu) {
    Canvas* canvas = UiFactory::CreateCanvas("DebugMenuSystem", MenuSortingOrder, ReferenceResolution, 0.0f);
    if (canvas == nullptr) {
        return false;
    }
    GameObject* root = canvas->GetGameObject();
    menu.Root = Engine::Handle<GameObject>(root);

    // The sheet takes every press, so the game behind it gets none while the menu is open.
    Image* content = UiFactory::CreateImage(root, "Content", SheetColour);
    content->GetRectTransform()->Stretch();
    menu.Content = Engine::Handle<GameObject>(content->GetGameObject());
    content->GetGameObject()->AddComponent<DebugMenuContentsResizer>();
    // On the root, this component stays active while the menu is closed; the resizer on the
    // content goes inactive with it.
    root->AddComponent<DebugSwipeProvider>();

    Image* header = UiFactory::CreateImage(content->GetGameObject(), "Header", HeaderColour);
    // Both vertical anchors are at the top edge, so the offsets alone give the height: from -130
    // to 0.
    Fill(header->GetRectTransform(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -HeaderHeight}, {0.0f, 0.0f});
    Button* tabs = MakeButton(header->GetGameObject(), "TabsButton", "Tabs", nullptr);
    // Spans 24 to 214 units from the left edge and keeps 16 free above and below, which makes a
    // button of 190 by 98.
    Fill(GetRectTransform(tabs->GetGameObject()), {0.0f, 0.0f}, {0.0f, 1.0f}, {Padding, 16.0f}, {Padding + 190.0f, -16.0f});
    menu.TabsButton = Engine::Handle<Button>(tabs);
    Button* close = MakeButton(header->GetGameObject(), "CloseButton", "Close", nullptr);
    // The mirror image of the tabs button, with the offsets counted back from the right edge.
    Fill(GetRectTransform(close->GetGameObject()), {1.0f, 0.0f}, {1.0f, 1.0f}, {-Padding - 190.0f, 16.0f}, {-Padding, -16.0f});
    menu.CloseButton = Engine::Handle<Button>(close);
    Text* title = MakeText(header->GetGameObject(), "Title", FontSize * 1.3f, TextAnchor::MiddleCenter);
    // Starts 238 units in from each side, 24 past the end of the buttons at 214, so at the
    // reference width the title has 604 units and stays centred on the sheet.
    Fill(title->GetRectTransform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {Padding * 2 + 190.0f, 0.0f}, {-Padding * 2 - 190.0f, 0.0f});
    title->SetFontStyle(Engine::FontStyle::Bold);
    menu.Title = Engine::Handle<Text>(title);

    RectTransform* pages = UiFactory::CreateRect(content->GetGameObject(), "Pages");
    // Takes the sheet below the header, so a change of HeaderHeight moves both together.
    Fill(pages, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, -HeaderHeight});
    menu.PagesRoot = Engine::Handle<GameObject>(pages->GetGameObject());

    // Room for a medium rectangle at the bottom, shown by the ad's debug view.
    RectTransform* mrec = UiFactory::CreateRect(content->GetGameObject(), "MrecPlaceholder", {900.0f, 750.0f});
    mrec->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    // Hung by its bottom centre 24 units above the sheet's lower edge. Create hides it as soon as
    // the skeleton is built.
    mrec->SetPivot({0.5f, 0.0f});
    mrec->SetAnchoredPosition({0.0f, Padding});
    menu.MrecPlaceholder = Engine::Handle<RectTransform>(mrec);

    // The strip drops down from the header over the page, its tabs in rows of three (every
    // page of the framework and the game fits on a phone's screen; more would scroll).
    Image* strip = UiFactory::CreateImage(content->GetGameObject(), "TabsContent", Color{0.10f, 0.11f, 0.15f, 0.98f});
    // The same area as the pages, so the header stays free and its Tabs button can close the strip
    // again.
    Fill(strip->GetRectTransform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, -HeaderHeight});
    Image* viewport = UiFactory::CreateImage(strip->GetGameObject(), "Viewport", Color{0.0f, 0.0f, 0.0f, 0.0f});
    viewport->GetRectTransform()->Stretch();
    viewport->GetGameObject()->AddComponent<RectMask>();
    RectTransform* tabsRoot = UiFactory::CreateRect(viewport->GetGameObject(), "TabsRoot");
    tabsRoot->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // Grows downwards from the top, like a page's content.
    tabsRoot->SetPivot({0.5f, 1.0f});
    tabsRoot->SetSizeDelta({0.0f, 0.0f});
    auto* group = tabsRoot->GetGameObject()->AddComponent<GridLayoutGroup>();
    group->SetPadding({12.0f, 12.0f, 12.0f, 12.0f});
    group->SetSpacing({6.0f, 6.0f});
    group->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    group->SetConstraintCount(TabColumns);
    // The width left after the side padding of 2 * 12 and two gaps of 6, split in three: (1080 -
    // 24 - 12) / 3 = 348. The 24 and the 6 repeat the padding and spacing set above and must
    // change with them, or the columns no longer fit the width.
    group->SetCellSize({(ReferenceResolution.x - 24.0f - 6.0f * (TabColumns - 1)) / TabColumns, RowHeight});
    // Gives the grid the height of its rows, which the scrolling needs: ten tabs fill four rows, 4
    // * 84 + 3 * 6 + 24 = 378.
    auto* fitter = tabsRoot->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = strip->GetGameObject()->AddComponent<ScrollRect>();
    scroll->SetViewport(viewport->GetRectTransform());
    scroll->SetContent(tabsRoot);
    scroll->SetHorizontal(false);
    // New tabs are parented to the grid, while SwitchTabs and CloseTabs show and hide the strip
    // around it, so the two handles must not be swapped.
    menu.TabsRoot = Engine::Handle<GameObject>(tabsRoot->GetGameObject());
    menu.TabsContent = Engine::Handle<GameObject>(strip->GetGameObject());
    return true;
}

} // namespace Plinth::Debugging
