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

void SetText(const Engine::Handle<Engine::UI::Text>& field, std::string text) {
    if (Engine::UI::Text* label = field.Get()) {
        label->SetText(std::move(text));
    }
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

} // namespace

void DebugMenu::UpdateInfo(const DebugInfo& info) {
    SetText(DifficultyLevelName, info.difficultyLevelName);
    SetText(IsForcedLossRequired, info.isForcedLossRequired ? DebugColorHelper::Red("Forced Loss Request Pending") : "");
    SetText(ForcedLossChance, Plinth::Format("Forced Loss Chance: {0}", info.forcedLossChance));
    SetText(SolvableBlockSetChance, Plinth::Format("Solvable Block Set Chance: {0}", info.solvableBlockSetChance));
    SetText(RandomNumberForForcedLoss, Plinth::Format("Random for Forced Loss: {0}", info.randomNumberForForcedLoss));
    SetText(RandomNumberForSolvableBlockSet,
            Plinth::Format("Random for Solvable Block Set: {0}", info.randomNumberForSolvableBlockSet));
    SetText(BFSChance, Plinth::Format("BFS chance: {0}", info.bfsChance));
    SetText(RemoteConfigVariation, Plinth::Format("Remote Config Group: {0}", info.remoteConfigVariation.value_or("")));
    const std::string& result = info.generationResult;
    // "Unsolvable" also contains "solvable": it is tested first.
    if (Contains(result, "Unsolvable") || Contains(result, "unsolvable")) {
        SetText(GenerationResult, DebugColorHelper::Red(result));
    } else if (Contains(result, "Solvable") || Contains(result, "solvable")) {
        SetText(GenerationResult, DebugColorHelper::Green(result));
    } else {
        SetText(GenerationResult, DebugColorHelper::White(result));
    }
}

DebugMenu* DebugMenu::Create(Engine::GameObject* canvasRoot) {
    if (canvasRoot == nullptr) {
        return nullptr;
    }
    using Engine::UI::UiFactory;
    constexpr float Width = 640.0f;
    constexpr float LineHeight = 38.0f;
    constexpr int Lines = 9;
    Engine::UI::Image* panel = UiFactory::CreateImage(canvasRoot, "DebugMenu", Engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
    if (panel == nullptr) {
        return nullptr;
    }
    Engine::UI::RectTransform* rect = panel->GetRectTransform();
    rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetSizeDelta({Width, LineHeight * Lines + 20.0f});
    rect->SetAnchoredPosition({20.0f, -300.0f});
    panel->SetRaycastTarget(false);
    Engine::GameObject* root = panel->GetGameObject();
    auto* menu = root->AddComponent<DebugMenu>();
    Engine::Handle<Engine::UI::Text>* fields[Lines] = {
        &menu->DifficultyLevelName,       &menu->IsForcedLossRequired, &menu->ForcedLossChance,
        &menu->SolvableBlockSetChance,    &menu->RandomNumberForForcedLoss,
        &menu->RandomNumberForSolvableBlockSet, &menu->GenerationResult, &menu->BFSChance,
        &menu->RemoteConfigVariation};
    const float top = (LineHeight * Lines) / 2.0f;
    for (int i = 0; i < Lines; ++i) {
        const Engine::Vector2 at{0.0f, top - LineHeight * (static_cast<float>(i) + 0.5f)};
        Engine::UI::Text* text = ScreenParts::CreateLabel(root, "Line" + std::to_string(i), "", 26.0f,
                                                          {Width - 30.0f, LineHeight}, at, Engine::Color::White(),
                                                          Engine::UI::TextAnchor::MiddleLeft);
        if (text != nullptr) {
            text->SetRichText(true);
            *fields[i] = Engine::Handle<Engine::UI::Text>(text);
        }
    }
    root->SetActive(false);
    return menu;
}

} // namespace BlockPuzzle
