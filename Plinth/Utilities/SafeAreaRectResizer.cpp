/*
 * Fits UI rectangles to the safe area and enlarges elements on phones with a notch. The resizers
 * share one ScreenWatch: Awake registers in it, OnDestroy leaves it, and the first entry polls the
 * screen in Update on behalf of the rest. Each resizer keeps its own target and canvas handles,
 * which Fit reads anew on every call.
 */
#include "Plinth/Utilities/SafeAreaRectResizer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>

namespace Plinth::Utilities {
namespace {

// The list holds plain pointers, so each resizer has to take itself out when it is destroyed. The
// Last values are what Update compares the screen with.
struct ScreenWatch {
    std::vector<SafeAreaRectResizer*> Resizers;
    Engine::Event<> Changed;
    Engine::ScreenOrientation LastOrientation = Engine::ScreenOrientation::LandscapeLeft;
    Engine::Vector2 LastResolution;
    Engine::Rect LastSafeArea;
};

ScreenWatch& Watch() {
    static ScreenWatch watch;
    return watch;
}

Engine::Vector2 Resolution() {
    return {static_cast<float>(Engine::Screen::GetWidth()), static_cast<float>(Engine::Screen::GetHeight())};
}

bool IsMobile() {
    const auto platform = Engine::Application::GetPlatform();
    return platform == Engine::RuntimePlatform::Android || platform == Engine::RuntimePlatform::IPhonePlayer;
}

} // namespace

Engine::Event<>& SafeAreaRectResizer::OnResolutionOrOrientationChanged() { return Watch().Changed; }

const std::vector<SafeAreaRectResizer*>& SafeAreaRectResizer::GetResizers() { return Watch().Resizers; }

void SafeAreaRectResizer::SetSafeAreaTransform(Engine::UI::RectTransform* rect) {
    _safeAreaTransform = Engine::Handle<Engine::UI::RectTransform>(rect);
    Fit();
}

Engine::UI::RectTransform* SafeAreaRectResizer::GetSafeAreaTransform() const { return _safeAreaTransform.Get(); }

void SafeAreaRectResizer::Awake() {
    ScreenWatch& watch = Watch();
    // A fresh set of resizers (the first ever, or the first after the last one went) takes
    // the screen as it is now as the last known one.
    if (watch.Resizers.empty()) {
        // Without this baseline the struct's initial values could pass for a screen change and
        // raise the event on the first Update.
        watch.LastOrientation = Engine::Application::GetOrientation();
        watch.LastResolution = Resolution();
        watch.LastSafeArea = Engine::Screen::GetSafeArea();
    }
    // Keeps a resizer from being listed, and so refitted, twice.
    if (std::find(watch.Resizers.begin(), watch.Resizers.end(), this) == watch.Resizers.end()) {
        watch.Resizers.push_back(this);
    }
    _canvas = Engine::Handle<Engine::UI::Canvas>(GetGameObject()->GetComponentInParent<Engine::UI::Canvas>());
    // A rectangle set before Awake wins over the search by name; otherwise the first matching
    // child is taken.
    if (!_safeAreaTransform.IsValid()) {
        for (Engine::GameObject* child : GetGameObject()->GetChildren()) {
            if (child->GetName() == "SafeArea") {
                _safeAreaTransform =
                    Engine::Handle<Engine::UI::RectTransform>(child->GetComponent<Engine::UI::RectTransform>());
                break;
            }
        }
    }
    Fit();
}

void SafeAreaRectResizer::Fit() {
    Engine::UI::RectTransform* rect = _safeAreaTransform.Get();
    if (rect == nullptr) {
        return;
    }
    const Engine::Rect safe = Engine::Screen::GetSafeArea();
    // The screen size stands in when there is no canvas or its rectangle has no area yet.
    Engine::Vector2 canvasSize = Resolution();
    if (const Engine::UI::Canvas* canvas = _canvas.Get()) {
        const Engine::Rect pixels = canvas->GetRectTransform()->GetWorldRect();
        if (pixels.width > 0.0f && pixels.height > 0.0f) {
            canvasSize = {pixels.width, pixels.height};
        }
    }
    // Both values are divisors below.
    if (canvasSize.x <= 0.0f || canvasSize.y <= 0.0f) {
        return;
    }
    // A safe area {0, 80, 1000, 1800} on a 1000 x 2000 canvas gives anchors (0, 0.04) and (1,
    // 0.94), since 80 / 2000 = 0.04 and 1880 / 2000 = 0.94.
    rect->SetAnchors({safe.x / canvasSize.x, safe.y / canvasSize.y},
                     {(safe.x + safe.width) / canvasSize.x, (safe.y + safe.height) / canvasSize.y});
}

void SafeAreaRectResizer::Update() {
    ScreenWatch& watch = Watch();
    // One poller is enough: a change is noticed once and then stored as the last known state. When
    // the first resizer goes, the next in the list takes over.
    if (watch.Resizers.empty() || watch.Resizers.front() != this) {
        return;
    }
    if (IsMobile() && Engine::Application::GetOrientation() != watch.LastOrientation) {
        watch.LastOrientation = Engine::Application::GetOrientation();
        // Stored before raising, so a rotation that also swaps width and height does not raise the
        // event again in the last check.
        watch.LastResolution = Resolution();
        watch.Changed.Raise();
    }
    if (const Engine::Rect safe = Engine::Screen::GetSafeArea(); !(safe == watch.LastSafeArea)) {
        watch.LastSafeArea = safe;
        // Copied: a fit may not add or remove resizers, but a handler of the event above may have.
        const std::vector<SafeAreaRectResizer*> resizers = watch.Resizers;
        for (SafeAreaRectResizer* resizer : resizers) {
            resizer->Fit();
        }
    }
    // Catches size changes that came without a new orientation, such as a resized window on a
    // desktop.
    if (Resolution() != watch.LastResolution) {
        watch.LastResolution = Resolution();
        watch.Changed.Raise();
    }
}

void SafeAreaRectResizer::OnDestroy() {
    auto& resizers = Watch().Resizers;
    resizers.erase(std::remove(resizers.begin(), resizers.end(), this), resizers.end());
}

bool ChangeHeightIfNotch::HasNotch() {
    if (Engine::Screen::IsTablet()) {
        return false;
    }
    // The cast drops the fraction, so a height of 1980.5 on a 2000 pixel screen counts as 1980 and
    // the shortfall of 20 is a notch.
    const int shortfall = Engine::Screen::GetHeight() - static_cast<int>(Engine::Screen::GetSafeArea().height);
    return shortfall >= 20 || !Engine::Screen::GetCutouts().empty();
}

void ChangeHeightIfNotch::Start() {
    Engine::UI::RectTransform* rect = GetGameObject()->GetComponent<Engine::UI::RectTransform>();
    if (rect == nullptr || !HasNotch()) {
        return;
    }
    const Engine::Vector2 offsetMax = rect->GetOffsetMax();
    rect->SetOffsetMax({offsetMax.x, offsetMax.y + Amount});
    // Read only after the offset is written, so whatever that step did to the size is kept and
    // Amount comes on top.
    const Engine::Vector2 size = rect->GetSizeDelta();
    rect->SetSizeDelta({size.x, size.y + Amount});
}

} // namespace Plinth::Utilities
