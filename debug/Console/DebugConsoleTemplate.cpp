/*
 * Builds the console's object tree in code: a full-screen window with toolbar and list, a small
 * popup, and the rows of the list. Load hands out Build as a template. Build makes the tree
 * inactive, gathers handles to its parts, gives them to the manager component and only then
 * activates the root. Rows are not made here but through the ItemTemplate function, which calls
 * BuildItem and follows the same inactive-then-active order. The small helpers do the layout, in
 * units of a canvas 1080 wide.
 */
#include "debug/Console/DebugConsoleTemplate.h"

#include "debug/Console/InGameDebugLogItemCustom.h"
#include "debug/Console/InGameDebugLogManagerCustom.h"
#include "debug/Console/InGameDebugPopupCustom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

#include <array>
#include <string>

namespace Plinth::Modules::InGameConsole {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
namespace UI = Engine::UI;

constexpr Color WindowColor{0.07f, 0.08f, 0.10f, 0.96f};
constexpr Color BarColor{0.11f, 0.12f, 0.15f, 1.0f};
constexpr Color ButtonColor{0.22f, 0.25f, 0.31f, 1.0f};
constexpr Color ButtonTextColor{0.92f, 0.94f, 0.97f, 1.0f};
constexpr Color FieldColor{0.16f, 0.18f, 0.22f, 1.0f};
constexpr Color SourceColor{0.58f, 0.62f, 0.68f, 1.0f};
// Indexed by level. The toggles and the popup's counts use the same index, and their loops run to
// 3, so the size must stay in step with them.
constexpr std::array<Color, 3> LevelColors{Color{0.85f, 0.87f, 0.90f, 1.0f}, Color{1.0f, 0.84f, 0.31f, 1.0f},
                                           Color{1.0f, 0.42f, 0.38f, 1.0f}};
// Also the list's top inset, so the list starts where the bar ends. The lower row of controls
// reaches 186 down (110 plus 76), which leaves 14 below it.
constexpr float ToolbarHeight = 200.0f;

/// An element anchored at `anchor` of its parent (its pivot there too), `position` from it.
UI::RectTransform* Place(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    UI::RectTransform* rect = UI::GetRectTransform(object);
    rect->SetAnchors(anchor, anchor);
    // With the pivot on the anchor, `position` is the gap between matching corners. For anchor (1,
    // 1), position (-16, -16) puts the top right corner 16 in from the parent's right edge and 16
    // below its top, whatever the size.
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

/// An element stretched over its parent less the given insets (left, bottom, right, top).
UI::RectTransform* Fill(GameObject* parent, const std::string& name, float left, float bottom, float right, float top) {
    GameObject* object = GameObject::Create(name, parent);
    UI::RectTransform* rect = UI::GetRectTransform(object);
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({left, bottom});
    // The maximum offset is measured from the parent's top right corner, so insets are negated:
    // right 300 and top 8 become (-300, -8).
    rect->SetOffsetMax({-right, -top});
    return rect;
}

UI::Text* AddText(GameObject* object, const std::string& text, float size, Color color, UI::TextAnchor alignment,
                  Engine::FontStyle style = Engine::FontStyle::Normal) {
    auto* label = object->AddComponent<UI::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(style);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Labels do not take touches, so a press on a button's text reaches the button under it.
    label->SetRaycastTarget(false);
    return label;
}

// Leaves the image able to take touches, which buttons and the list area need. Callers that add a
// mere mark turn that off themselves.
UI::Image* AddImage(GameObject* object, Color color) {
    auto* image = object->AddComponent<UI::Image>();
    image->SetColor(color);
    return image;
}

/// A button of `size` with a centred label; returns the button, the label through `label`.
UI::Button* MakeButton(GameObject* parent, const std::string& name, const std::string& text, Vector2 anchor,
                       Vector2 position, Vector2 size, float fontSize, UI::Text** label = nullptr) {
    UI::RectTransform* rect = Place(parent, name, anchor, position, size);
    AddImage(rect->GetGameObject(), ButtonColor);
    auto* button = rect->GetGameObject()->AddComponent<UI::Button>();
    // The label is a child of its own, stretched over the button with 4 units free at each side.
    UI::Text* text_ = AddText(Fill(rect->GetGameObject(), "Text", 4.0f, 0.0f, 4.0f, 0.0f)->GetGameObject(), text,
                              fontSize, ButtonTextColor, UI::TextAnchor::MiddleCenter, Engine::FontStyle::Bold);
    // A label wider than its box runs over the edge instead of breaking into a second line.
    text_->SetHorizontalOverflow(UI::HorizontalWrapMode::Overflow);
    // Most callers leave this null; the row's suppress button asks for its label, to hand it on to
    // the item.
    if (label != nullptr) {
        *label = text_;
    }
    return button;
}

/// A level filter: a button-like toggle whose coloured bar shows while the level is shown.
UI::Toggle* MakeLevelToggle(GameObject* parent, std::size_t level, float x, UI::Text** label) {
    // The level gives the object its name and its colour, so it must be below 3. Unlike in
    // MakeButton, `label` is written without a check and must not be null.
    UI::RectTransform* rect = Place(parent, "LevelToggle" + std::to_string(level), {0.0f, 1.0f}, {x, -110.0f},
                                    {210.0f, 76.0f});
    AddImage(rect->GetGameObject(), ButtonColor);
    auto* toggle = rect->GetGameObject()->AddComponent<UI::Toggle>();
    // As wide as the toggle and 8 high, along its bottom edge. The label below has a bottom inset
    // of 8 to stay clear of it.
    UI::RectTransform* bar = Place(rect->GetGameObject(), "Checkmark", {0.0f, 0.0f}, {0.0f, 0.0f}, {210.0f, 8.0f});
    UI::Image* mark = AddImage(bar->GetGameObject(), LevelColors[level]);
    mark->SetRaycastTarget(false);
    // Ties the bar to the toggle's state, so it is seen only while the toggle is on.
    toggle->SetGraphic(mark);
    // All levels start as shown. Setting this without notifying raises no change event while the
    // console is half built.
    toggle->SetIsOnWithoutNotify(true);
    *label = AddText(Fill(rect->GetGameObject(), "Label", 6.0f, 8.0f, 6.0f, 0.0f)->GetGameObject(), "", 28.0f,
                     LevelColors[level], UI::TextAnchor::MiddleCenter, Engine::FontStyle::Bold);
    (*label)->SetHorizontalOverflow(UI::HorizontalWrapMode::Overflow);
    return toggle;
}

// Fills what the toggles leave free. The last toggle ends at 16 + 2 * 222 + 210 = 670 and the
// field starts at 684; on a canvas 1080 wide it is 1080 - 16 - 684 = 380 wide. Its height, 186 -
// 110 = 76, matches the toggles.
UI::InputField* MakeSearchField(GameObject* toolbar) {
    UI::RectTransform* rect = UI::GetRectTransform(GameObject::Create("Search", toolbar));
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetOffsetMin({684.0f, -186.0f});
    rect->SetOffsetMax({-16.0f, -110.0f});
    AddImage(rect->GetGameObject(), FieldColor);
    auto* field = rect->GetGameObject()->AddComponent<UI::InputField>();
    field->SetCharacterLimit(80);
    field->SetCaretColor(ButtonTextColor);
    field->SetCaretWidth(2.0f);
    UI::Text* text = AddText(Fill(rect->GetGameObject(), "Text", 14.0f, 0.0f, 14.0f, 0.0f)->GetGameObject(), "", 28.0f,
                             ButtonTextColor, UI::TextAnchor::MiddleLeft);
    // Typed markup is shown as the plain characters it is made of, so the field shows just what is
    // searched for.
    text->SetRichText(false);
    UI::Text* placeholder = AddText(Fill(rect->GetGameObject(), "Placeholder", 14.0f, 0.0f, 14.0f, 0.0f)->GetGameObject(),
                                    "Search", 28.0f, SourceColor, UI::TextAnchor::MiddleLeft, Engine::FontStyle::Italic);
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    return field;
}

InGameDebugPopupCustom* MakePopup(GameObject* root) {
    UI::RectTransform* rect = Place(root, "DebugLogPopup", {0.0f, 0.0f}, {0.0f, 0.0f}, {230.0f, 110.0f});
    GameObject* object = rect->GetGameObject();
    AddImage(object, {0.09f, 0.10f, 0.13f, 0.92f});
    auto* group = object->AddComponent<UI::CanvasGroup>();
    // The whole popup is one button; the close button is a child with its own.
    object->AddComponent<UI::Button>();
    InGameDebugPopupParts parts;
    parts.Group = Engine::Handle<UI::CanvasGroup>(group);
    // One count per level, side by side: the cells start at 10, 75 and 140, and the last ends at
    // 205 of the popup's 230.
    for (std::size_t i = 0; i < 3; ++i) {
        UI::RectTransform* cell =
            Place(object, "Count" + std::to_string(i), {0.0f, 0.0f}, {10.0f + 65.0f * static_cast<float>(i), 10.0f},
                  {65.0f, 90.0f});
        UI::Text* count = AddText(cell->GetGameObject(), "0", 34.0f, LevelColors[i], UI::TextAnchor::MiddleCenter,
                                  Engine::FontStyle::Bold);
        count->SetHorizontalOverflow(UI::HorizontalWrapMode::Overflow);
        parts.CountLabels[i] = Engine::Handle<UI::Text>(count);
    }
    // Added after the group, the button and the labels exist, so its parts can be set at once. The
    // close button is made later and passed on its own.
    auto* popup = object->AddComponent<InGameDebugPopupCustom>();
    popup->SetParts(parts);
    UI::Button* close = MakeButton(object, "CloseButton", "x", {1.0f, 1.0f}, {-4.0f, -4.0f}, {40.0f, 40.0f}, 26.0f);
    popup->SetCloseButton(close);
    return popup;
}

} // namespace

// Only the exact resource name gives a template; for others the result is empty and the caller has
// to test it. The returned function captures nothing, so it can be kept and called at any time.
Engine::UI::UiTemplate DebugConsoleTemplate::Load(std::string_view name) {
    if (name == ResourceName) {
        return [](GameObject* parent) { return Build(parent); };
    }
    return {};
}

GameObject* DebugConsoleTemplate::Build(GameObject* parent) {
    GameObject* root = GameObject::Create("IngameDebugConsole", parent);
    if (root == nullptr) {
        return nullptr;
    }
    // Built inactive: every part is handed to the manager before it wakes.
    root->SetActive(false);
    auto* canvas = root->AddComponent<UI::Canvas>();
    canvas->SetSortingOrder(SortingOrder);
    auto* scaler = root->AddComponent<UI::CanvasScaler>();
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    // A match of 0 scales by width alone, so the canvas stays 1080 units wide and only its height
    // varies with the screen. The fixed horizontal positions in the toolbar rely on this.
    scaler->SetMatchWidthOrHeight(0.0f);

    InGameDebugLogManagerParts parts;
    GameObject* window = Fill(root, "DebugLogWindow", 0.0f, 0.0f, 0.0f, 0.0f)->GetGameObject();
    AddImage(window, WindowColor);
    parts.LogWindow = window->GetHandle();

    GameObject* toolbar = GameObject::Create("Toolbar", window);
    UI::RectTransform* barRect = UI::GetRectTransform(toolbar);
    barRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    barRect->SetPivot({0.5f, 1.0f});
    barRect->SetAnchoredPosition({0.0f, 0.0f});
    // With the anchors at both sides, a width delta of 0 means the full width of the window; the
    // height is absolute.
    barRect->SetSizeDelta({0.0f, ToolbarHeight});
    AddImage(toolbar, BarColor);
    AddText(Place(toolbar, "Title", {0.0f, 1.0f}, {24.0f, -14.0f}, {400.0f, 80.0f})->GetGameObject(), "Console", 44.0f,
            ButtonTextColor, UI::TextAnchor::MiddleLeft, Engine::FontStyle::Bold);
    // The offset of 236 is the Close button's 16 plus its width of 200 plus a gap of 20.
    parts.ClearButton = Engine::Handle<UI::Button>(
        MakeButton(toolbar, "ClearButton", "Clear", {1.0f, 1.0f}, {-236.0f, -16.0f}, {200.0f, 76.0f}, 30.0f));
    parts.CloseButton = Engine::Handle<UI::Button>(
        MakeButton(toolbar, "CloseButton", "Close", {1.0f, 1.0f}, {-16.0f, -16.0f}, {200.0f, 76.0f}, 30.0f));
    // The step of 222 leaves 12 between toggles 210 wide: they start at 16, 238 and 460. Toggle
    // and label are stored under the same index.
    for (std::size_t i = 0; i < 3; ++i) {
        UI::Text* label = nullptr;
        parts.LevelToggles[i] =
            Engine::Handle<UI::Toggle>(MakeLevelToggle(toolbar, i, 16.0f + 222.0f * static_cast<float>(i), &label));
        parts.LevelLabels[i] = Engine::Handle<UI::Text>(label);
    }
    parts.SearchField = Engine::Handle<UI::InputField>(MakeSearchField(toolbar));

    UI::RectTransform* list = Fill(window, "LogItemsContainer", 0.0f, 0.0f, 0.0f, ToolbarHeight);
    // Clips rows that are scrolled partly out of the list, so they do not draw over the toolbar.
    list->GetGameObject()->AddComponent<UI::RectMask>();
    // Clear but hit, so a drag on the list's empty part scrolls it too.
    AddImage(list->GetGameObject(), {0.0f, 0.0f, 0.0f, 0.0f});
    parts.ListArea = Engine::Handle<UI::RectTransform>(list);
    // The manager gets a function and not a finished row, so it can make as many rows as it needs.
    parts.ItemTemplate = [](GameObject* parent) { return BuildItem(parent); };
    // BuildItem sizes its rows with the same constant, so the manager's spacing and the rows' real
    // height agree.
    parts.RowHeight = RowHeight;

    // The handle is of the base type, so the manager works with the custom popup through that
    // interface.
    parts.Popup = Engine::Handle<InGameDebugPopup>(MakePopup(root));

    auto* manager = root->AddComponent<InGameDebugLogManagerCustom>();
    // The parts are moved out here, so nothing may read them after this line.
    manager->SetParts(std::move(parts));
    root->SetActive(true);
    return root;
}

// Makes one empty row across the full width of its parent, hung from the top edge. Its texts are
// blank and its mark has the first level's colour until the item is given an entry. Returns null
// if the object cannot be made.
GameObject* DebugConsoleTemplate::BuildItem(GameObject* parent) {
    GameObject* row = GameObject::Create("DebugLogItem", parent);
    if (row == nullptr) {
        return nullptr;
    }
    row->SetActive(false);
    UI::RectTransform* rect = UI::GetRectTransform(row);
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({0.0f, RowHeight});
    InGameDebugLogItemParts parts;
    parts.Background = Engine::Handle<UI::Image>(AddImage(row, BarColor));
    UI::RectTransform* mark = UI::GetRectTransform(GameObject::Create("LevelMark", row));
    // A strip 10 wide along the left edge, as high as the row less 4 at the top and bottom.
    mark->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    mark->SetPivot({0.0f, 0.5f});
    mark->SetOffsetMin({0.0f, 4.0f});
    mark->SetOffsetMax({10.0f, -4.0f});
    UI::Image* markImage = AddImage(mark->GetGameObject(), LevelColors[0]);
    markImage->SetRaycastTarget(false);
    parts.LevelMark = Engine::Handle<UI::Image>(markImage);

    // The right inset of 300 keeps the text clear of the buttons, which reach 12 + 270 = 282 in
    // from the right edge. The left inset of 26 clears the level mark.
    UI::Text* message = AddText(Fill(row, "Message", 26.0f, 52.0f, 300.0f, 8.0f)->GetGameObject(), "", 28.0f,
                                LevelColors[0], UI::TextAnchor::UpperLeft);
    parts.Message = Engine::Handle<UI::Text>(message);
    UI::Text* source = AddText(Fill(row, "Source", 26.0f, 8.0f, 300.0f, 104.0f)->GetGameObject(), "", 22.0f,
                               SourceColor, UI::TextAnchor::MiddleLeft);
    // The source is shown character for character, even if it contains something that looks like
    // markup.
    source->SetRichText(false);
    parts.Source = Engine::Handle<UI::Text>(source);

    // The three buttons are stacked at 4, 54 and 104 from the top, each 42 high with 8 between.
    // The last ends at 146, so RowHeight must not be less than that.
    parts.CopyButton = Engine::Handle<UI::Button>(
        MakeButton(row, "CopyButton", "Copy", {1.0f, 1.0f}, {-12.0f, -4.0f}, {270.0f, 42.0f}, 22.0f));
    UI::Button* email = MakeButton(row, "EmailButton", "E-mail", {1.0f, 1.0f}, {-12.0f, -54.0f}, {270.0f, 42.0f}, 22.0f);
    UI::Text* suppressLabel = nullptr;
    // The label is kept as well, since the item receives it together with the button.
    UI::Button* suppress = MakeButton(row, "SuppressPopupButton", InGameDebugLogItemCustom::SuppressLabel, {1.0f, 1.0f},
                                      {-12.0f, -104.0f}, {270.0f, 42.0f}, 22.0f, &suppressLabel);

    auto* item = row->AddComponent<InGameDebugLogItemCustom>();
    // The shared parts and the custom ones are set in two calls, both before the row is activated,
    // so the item wakes with everything in place.
    item->SetParts(parts);
    item->SetCustomParts(suppress, suppressLabel, email);
    row->SetActive(true);
    return row;
}

} // namespace Plinth::Modules::InGameConsole
