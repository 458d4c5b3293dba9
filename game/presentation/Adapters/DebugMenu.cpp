/*
 * Turns the generator's DebugInfo into nine strings and shows them in a panel built from code.
 * Create makes the labels and binds them to the handles, Lines formats the texts, and UpdateInfo
 * writes one into the other. The three are tied together only by position: line i of Lines goes to
 * entry i of both field tables, so a new or moved line needs the same change in all three places,
 * and in LineCount.
 */
#include "game/presentation/Adapters/DebugMenu.h"

#include "Plinth/StringFormat.h"
#include "debug/DebugColorHelper.h"
#include "game/presentation/Screens/ScreenParts.h"
#include "game/rules/BlockSetGenerator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFactory.h"

#include <string>

namespace BlockPuzzle {

namespace {

using Plinth::Debugging::DebugColorHelper;

// An unbound handle gives null here and its line is skipped, so a partly built panel can still be
// updated.
void SetText(const Engine::Handle<Engine::UI::Text>& field, std::string text) {
    if (Engine::UI::Text* label = field.Get()) {
        label->SetText(std::move(text));
    }
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

} // namespace

// The result is coloured by the words found in it. The search is case sensitive, hence two
// spellings of each word; a text with none of them, an empty one included, comes out white.
std::array<std::string, DebugMenu::LineCount> DebugMenu::Lines(const DebugInfo& info) {
    const std::string& result = info.generationResult;
    std::string coloured;
    // "Unsolvable" also contains "solvable": it is tested first.
    if (Contains(result, "Unsolvable") || Contains(result, "unsolvable")) {
        coloured = DebugColorHelper::Red(result);
    } else if (Contains(result, "Solvable") || Contains(result, "solvable")) {
        coloured = DebugColorHelper::Green(result);
    } else {
        coloured = DebugColorHelper::White(result);
    }
    // The forced-loss entry stays in the array as an empty string when no request is pending, so
    // the later lines keep their index. Without a remote variation the last line ends after its
    // colon.
    return {info.difficultyLevelName,
            info.isForcedLossRequired ? DebugColorHelper::Red("Forced Loss Request Pending") : "",
            Plinth::Format("Forced Loss Chance: {0}", info.forcedLossChance),
            Plinth::Format("Solvable Block Set Chance: {0}", info.solvableBlockSetChance),
            Plinth::Format("Random for Forced Loss: {0}", info.randomNumberForForcedLoss),
            Plinth::Format("Random for Solvable Block Set: {0}", info.randomNumberForSolvableBlockSet),
            std::move(coloured),
            Plinth::Format("BFS chance: {0}", info.bfsChance),
            Plinth::Format("Remote Config Group: {0}", info.remoteConfigVariation.value_or(""))};
}

void DebugMenu::UpdateInfo(const DebugInfo& info) {
    std::array<std::string, LineCount> lines = Lines(info);
    const Engine::Handle<Engine::UI::Text>* fields[LineCount] = {
        &DifficultyLevelName,       &IsForcedLossRequired,     &ForcedLossChance,
        &SolvableBlockSetChance,    &RandomNumberForForcedLoss, &RandomNumberForSolvableBlockSet,
        &GenerationResult,          &BFSChance,                 &RemoteConfigVariation};
    for (int i = 0; i < LineCount; ++i) {
        SetText(*fields[i], std::move(lines[static_cast<std::size_t>(i)]));
    }
}

// Gives null also when the panel image cannot be made. A label that fails only leaves its own
// handle unset; the other lines still work.
DebugMenu* DebugMenu::Create(Engine::GameObject* canvasRoot) {
    if (canvasRoot == nullptr) {
        return nullptr;
    }
    using Engine::UI::UiFactory;
    constexpr float Width = 640.0f;
    constexpr float LineHeight = 38.0f;
    Engine::UI::Image* panel = UiFactory::CreateImage(canvasRoot, "DebugMenu", Engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
    if (panel == nullptr) {
        return nullptr;
    }
    Engine::UI::RectTransform* rect = panel->GetRectTransform();
    // Anchors and pivot are all the top left corner, so the position counts from the canvas's
    // corner: 20 to the right and 300 down. The height is 38 * 9 + 20 = 362.
    rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetSizeDelta({Width, LineHeight * LineCount + 20.0f});
    rect->SetAnchoredPosition({20.0f, -300.0f});
    // The panel image lies over the board and must not catch the touches meant for it.
    panel->SetRaycastTarget(false);
    Engine::GameObject* root = panel->GetGameObject();
    auto* menu = root->AddComponent<DebugMenu>();
    Engine::Handle<Engine::UI::Text>* fields[LineCount] = {
        &menu->DifficultyLevelName,       &menu->IsForcedLossRequired, &menu->ForcedLossChance,
        &menu->SolvableBlockSetChance,    &menu->RandomNumberForForcedLoss,
        &menu->RandomNumberForSolvableBlockSet, &menu->GenerationResult, &menu->BFSChance,
        &menu->RemoteConfigVariation};
    const float top = (LineHeight * LineCount) / 2.0f;
    for (int i = 0; i < LineCount; ++i) {
        const Engine::Vector2 at{0.0f, top - LineHeight * (static_cast<float>(i) + 0.5f)};
        Engine::UI::Text* text = ScreenParts::CreateLabel(root, "Line" + std::to_string(i), "", 26.0f,
                                                          {Width - 30.0f, LineHeight}, at, Engine::Color::White(),
                                                          Engine::UI::TextAnchor::MiddleLeft);
        if (text != nullptr) {
            // The colours from Lines travel inside the strings, so the label has to read markup.
            text->SetRichText(true);
            *fields[i] = Engine::Handle<Engine::UI::Text>(text);
        }
    }
    root->SetActive(false);
    return menu;
}

} // namespace BlockPuzzle
