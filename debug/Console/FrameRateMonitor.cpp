/*
 * Builds a small text panel in code and keeps it showing a frame rate averaged over windows of
 * unscaled time. Create assembles the object, gives the component handles to its panel and text,
 * and switches it on last. From then on Update counts frames until a window is full, writes the
 * new reading through FormatReading and starts the next window from zero.
 */
#include "debug/Console/FrameRateMonitor.h"

#include "debug/Console/FrameMonitorCustomPositioning.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Plinth::Modules::InGameConsole {

namespace UI = Engine::UI;

FrameRateMonitor* FrameRateMonitor::Create() {
    Engine::GameObject* root = Engine::GameObject::Create("FrameRateMonitor");
    if (root == nullptr) {
        return nullptr;
    }
    Engine::DontDestroyOnLoad(root);
    // Kept inactive while it is put together, so the components start running only after their
    // handles are set.
    root->SetActive(false);
    auto* canvas = root->AddComponent<UI::Canvas>();
    canvas->SetSortingOrder(SortingOrder);

    // Sized once from the screen's width, as a phone's monitor keeps one size for the run.
    const float font = std::max(12.0f, std::round(static_cast<float>(Engine::Screen::GetWidth()) * 0.025f));
    Engine::GameObject* panel = Engine::GameObject::Create("Panel", root);
    UI::RectTransform* rect = UI::GetRectTransform(panel);
    rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    // The panel's size follows the font: a 1080 pixel wide screen gives a font of 27 and a panel
    // of 243 by 43.2. Narrow screens stop at a font of 12.
    rect->SetSizeDelta({font * 9.0f, font * 1.6f});
    auto* background = panel->AddComponent<UI::Image>();
    background->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    // Neither the panel nor its text takes touches, so the game beneath still gets them.
    background->SetRaycastTarget(false);

    Engine::GameObject* label = Engine::GameObject::Create("Text", panel);
    UI::RectTransform* labelRect = UI::GetRectTransform(label);
    labelRect->Stretch();
    labelRect->SetOffsetMin({font * 0.4f, 0.0f});
    auto* text = label->AddComponent<UI::Text>();
    text->SetFontSize(font);
    text->SetFontStyle(Engine::FontStyle::Bold);
    text->SetColor({0.38f, 1.0f, 0.45f, 1.0f});
    text->SetAlignment(UI::TextAnchor::MiddleLeft);
    text->SetHorizontalOverflow(UI::HorizontalWrapMode::Overflow);
    text->SetRichText(false);
    text->SetRaycastTarget(false);
    text->SetText(FormatReading(0.0f));

    auto* monitor = root->AddComponent<FrameRateMonitor>();
    monitor->_panel = Engine::Handle<UI::RectTransform>(rect);
    monitor->_text = Engine::Handle<UI::Text>(text);
    root->AddComponent<FrameMonitorCustomPositioning>()->SetRectToAdjust(rect);
    root->SetActive(true);
    return monitor;
}

UI::RectTransform* FrameRateMonitor::GetPanel() const { return _panel.Get(); }

std::string FrameRateMonitor::FormatReading(float framesPerSecond) {
    char buffer[48];
    // Covers the zero held before the first measurement, which the division below could not take.
    if (framesPerSecond <= 0.0f) {
        std::snprintf(buffer, sizeof buffer, "FPS --");
    } else {
        // A reading of 50 gives "FPS 50  20.0 ms".
        std::snprintf(buffer, sizeof buffer, "FPS %.0f  %.1f ms", static_cast<double>(framesPerSecond),
                      1000.0 / static_cast<double>(framesPerSecond));
    }
    return buffer;
}

void FrameRateMonitor::Update() {
    _elapsed += Engine::Time::GetUnscaledDeltaTime();
    ++_frames;
    if (_elapsed < UpdateInterval) {
        return;
    }
    // Divides by the time really elapsed, not by the interval, as the last frame overshoots it: 31
    // frames in 0.52 s give about 59.6.
    _framesPerSecond = static_cast<float>(_frames) / _elapsed;
    _elapsed = 0.0f;
    _frames = 0;
    // The text is drawn again only when the reading changes.
    if (auto* text = _text.Get()) {
        text->SetText(FormatReading(_framesPerSecond));
    }
}

} // namespace Plinth::Modules::InGameConsole
