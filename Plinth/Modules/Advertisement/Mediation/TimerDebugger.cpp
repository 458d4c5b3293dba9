/*
 * Builds the ad timer overlay and rewrites its text every frame. Update calls BuildText, which
 * looks up the current unit of the four wrappers, caches what it found in a Found, and appends a
 * block for each one whose Container is set. The cached containers and timer getters are raw
 * pointers into units the wrappers own, so the lookups must run before any block is written. A
 * re-initialization of the ads module empties all four caches.
 */
#include "Plinth/Modules/Advertisement/Mediation/TimerDebugger.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/LoadingState.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AAdmobBanner.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobInterstitial.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobRewarded.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyInterstitial.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyRewarded.h"
#include "Plinth/Modules/Advertisement/Timer/AdTimer.h"
#include "Plinth/StringFormat.h"
#include "Plinth/TypeName.h"
#include "Plinth/UiUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <type_traits>

namespace Plinth::Modules::Advertisement::Mediation {

namespace {

using Api::ILoadingStateContainer;
using Api::LoadingState;
namespace Units = Implementation::Units;

/// Both point to the same live object.
bool IsSameUnit(const std::weak_ptr<const void>& seen, const std::shared_ptr<const void>& current) {
    // Compares ownership instead of addresses: neither side ordering before the other means they
    // share one control block. This holds across casts to different base types, and a new unit
    // placed at a freed unit's address is not mistaken for the old one.
    return !seen.expired() && !seen.owner_before(current) && !current.owner_before(seen);
}

/// The full-screen unit's retry timer, for the kinds that keep one.
template <class Real, class Inert, class Unit>
std::function<const Common::AdTimer*()> FullScreenTryAgainTimer(const Unit* unit) {
    // The getter captures a bare pointer and does not keep the unit alive. It may be called only
    // while the wrapper still holds that unit.
    if (const auto* real = dynamic_cast<const Real*>(unit)) {
        return [real] { return &real->GetTryAgainTimer(); };
    }
    if (const auto* inert = dynamic_cast<const Inert*>(unit)) {
        return [inert] { return &inert->GetTryAgainTimer(); };
    }
    // An empty function tells TakeFullScreenUnit that the unit is of neither kind.
    return {};
}

// The wrapper's current unit when it is one the overlay has not looked up yet, with `found`
// reset to it; null when there is none (found forgotten) or it is the unit already looked up.
template <class Wrapper>
auto TakeNewUnit(TimerDebugger::Found& found, const Wrapper* wrapper) {
    using Unit = typename std::remove_cvref_t<decltype(wrapper->GetUnit())>::element_type;
    const std::shared_ptr<Unit> unit = wrapper != nullptr ? wrapper->GetUnit() : nullptr;
    if (unit == nullptr) {
        // Clearing also drops the raw pointers into the former unit, and its block disappears from
        // the text.
        found = {};
        return static_cast<const Unit*>(nullptr);
    }
    // A unit that was looked up and found unreadable also counts as seen, so its error is not
    // logged again on every frame.
    if (found.Seen && IsSameUnit(found.Unit, unit)) {
        return static_cast<const Unit*>(nullptr);
    }
    // Reset first, because the lookup may stop early and must not leave the previous unit's
    // container or timers behind.
    found = {};
    found.Unit = unit;
    found.Seen = true;
    // The wrapper keeps the unit alive for the lookup that follows.
    return static_cast<const Unit*>(unit.get());
}

// Only a real banner keeps timers; the inert one of a format that is not allowed shows
// nothing. The footer is shown with its refresh timer; an MREC has none.
template <class Unit>
void TakeBannerUnit(TimerDebugger::Found& found, const Unit& unit, bool withRefreshTimer) {
    const auto* banner = dynamic_cast<const Units::AAdmobBanner*>(&unit);
    if (banner == nullptr) {
        return;
    }
    found.Container = banner;
    found.ClassName = banner->GetClassName();
    if (withRefreshTimer) {
        // The timer is asked for at each redraw instead of being stored, as the banner may answer
        // null; AppendBlock checks for that.
        found.RefreshTimer = [banner] { return banner->GetRefreshTimer(); };
    }
    found.TryAgainTimer = [banner] { return banner->GetTryAgainTimer(); };
}

// A full-screen unit is shown with its retry timer; a kind that keeps none is logged once
// (the wrapper's next unit is looked up afresh) and not shown.
template <class Real, class Inert, class Unit>
void TakeFullScreenUnit(TimerDebugger::Found& found, const Unit& unit) {
    // A cast across to a sibling base: the unit interface itself does not offer the loading state,
    // the concrete class inherits it separately.
    const auto* container = dynamic_cast<const ILoadingStateContainer*>(&unit);
    if (container == nullptr) {
        return;
    }
    found.TryAgainTimer = FullScreenTryAgainTimer<Real, Inert>(&unit);
    if (!found.TryAgainTimer) {
        Debug::LogErrorFormat("Field {0} on object of type {1} not found", "_tryAgainTimer", FullTypeNameOf(unit));
        return;
    }
    // Set only once a retry timer is known, because a non-null Container is what makes BuildText
    // show the unit.
    found.Container = container;
    found.ClassName = SimpleTypeNameOf(unit);
}

std::string AgeOf(const Api::LoadingStateTimes& times, LoadingState state, const Time::DateTime& now) {
    const auto at = times.find(state);
    // A state missing from the map is treated like one never entered, and both read "Never".
    return TimerDebugger::FormatDate(at != times.end() ? at->second : Time::DateTime::MinValue(), now);
}

} // namespace

std::string TimerDebugger::FormatDate(const Time::DateTime& date, const Time::DateTime& now) {
    if (date == Time::DateTime::MinValue()) {
        return "Never";
    }
    // Rounds to the nearest second, halves away from zero: 12.4 s gives ":12s" and 12.5 s gives
    // ":13s". A date after `now` gives a negative count, such as ":-3s".
    const double seconds = std::chrono::duration<double>(now - date).count();
    return Format(":{0}s", static_cast<long long>(std::llround(seconds)));
}

// Builds canvas, background and text, each the parent of the next. If the background or text
// object cannot be created, _text stays empty and Update writes nothing.
void TimerDebugger::Awake() {
    Engine::GameObject* object = GetGameObject();
    object->SetName("TimerDebugger");
    auto* canvas = object->AddComponent<Engine::UI::Canvas>();
    if (canvas != nullptr) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(SortingOrder);
        // Sized as the game's screens are, so the text keeps its size from phone to tablet.
        auto* scaler = object->AddComponent<Engine::UI::CanvasScaler>();
        scaler->SetReferenceResolution({1080.0f, 1920.0f});
        scaler->SetMatchWidthOrHeight(0.0f);
    }

    Engine::GameObject* background = Engine::GameObject::Create("TextBackground", object);
    if (background == nullptr) {
        return;
    }
    Engine::UI::RectTransform* backgroundRect = Engine::UI::GetRectTransform(background);
    // Stretched along the top edge with the pivot at its top, so the panel starts TopMargin below
    // the edge and grows downwards as blocks are added.
    backgroundRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    backgroundRect->SetPivot({0.5f, 1.0f});
    backgroundRect->SetSizeDelta({0.0f, 0.0f});
    backgroundRect->SetAnchoredPosition({0.0f, -TopMargin});
    auto* image = background->AddComponent<Engine::UI::Image>();
    image->SetColor({0.0f, 0.0f, 0.0f, 0.35f});
    // Neither the panel nor the text takes touches, so the screen beneath stays usable.
    image->SetRaycastTarget(false);
    auto* layout = background->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetPadding({16.0f, 16.0f, 8.0f, 8.0f});
    // The height set above is zero; the fitter takes it from the text's preferred height, which
    // the layout group passes up with its padding.
    background->AddComponent<Engine::UI::ContentSizeFitter>()->SetVerticalFit(
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize);

    Engine::GameObject* textObject = Engine::GameObject::Create("Text", background);
    if (textObject == nullptr) {
        return;
    }
    auto* text = textObject->AddComponent<Engine::UI::Text>();
    text->SetFontSize(MaxFontSize);
    text->SetBestFit(true);
    text->SetBestFitSizes(10.0f, MaxFontSize);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    // Needed for the bold headings that BuildText and AppendBlock write.
    text->SetRichText(true);
    text->SetRaycastTarget(false);
    text->SetColor(Engine::Color::White());
    _text = Engine::Handle<Engine::UI::Text>(text);
}

Engine::UI::Text* TimerDebugger::GetText() const { return _text.Get(); }

void TimerDebugger::OnEnable() { Hook(); }

// Called on enable and again from every BuildText; the flag keeps it to one subscription.
void TimerDebugger::Hook() {
    if (_isHooked) {
        return;
    }
    // Until the ads module exists there is nothing to listen to; the next frame tries again.
    Ads* ads = Ads::UnsafeInstance();
    if (ads == nullptr) {
        return;
    }
    _isHooked = true;
    // The handler captures `this`, so the subscription is held in a member and ends with the
    // overlay.
    _reinitialized = ads->OnAdsReinitialized.Subscribe([this](const Ads::AdsPermissions&) { ForgetAll(); });
}

// Clears the Seen flags too, so the next BuildText looks every unit up afresh, even one the
// wrapper did not replace.
void TimerDebugger::ForgetAll() {
    _footer = {};
    _mrec = {};
    _interstitial = {};
    _rewarded = {};
}

void TimerDebugger::FindFooter(Found& found) {
    // Null here means there is nothing to look up: the cache was either just cleared or is still
    // valid.
    if (const auto* unit = TakeNewUnit(found, Ads::Footer())) {
        TakeBannerUnit(found, *unit, true);
    }
}

void TimerDebugger::FindMrec(Found& found) {
    if (const auto* unit = TakeNewUnit(found, Ads::Mrec())) {
        TakeBannerUnit(found, *unit, false);
    }
}

void TimerDebugger::FindInterstitial(Found& found) {
    if (const auto* unit = TakeNewUnit(found, Ads::Interstitial())) {
        TakeFullScreenUnit<Units::AdmobInterstitial, Units::Empty::EmptyInterstitial>(found, *unit);
    }
}

void TimerDebugger::FindRewarded(Found& found) {
    if (const auto* unit = TakeNewUnit(found, Ads::Rewarded())) {
        TakeFullScreenUnit<Units::AdmobRewarded, Units::Empty::EmptyRewarded>(found, *unit);
    }
}

// Requires a non-null Container, looked up in the same BuildText call.
void TimerDebugger::AppendBlock(const Found& found, const Time::DateTime& now) {
    const Api::LoadingStateTimes& times = found.Container->GetLastTimesMap();
    _stringBuilder.append(UiUtility::Bold(found.ClassName)).append("\n");
    _stringBuilder.append("Last Load request: ").append(AgeOf(times, LoadingState::Requested, now)).append("\n");
    _stringBuilder.append("Last Loaded: ").append(AgeOf(times, LoadingState::Loaded, now)).append("\n");
    _stringBuilder.append("Last Failed: ").append(AgeOf(times, LoadingState::Failed, now)).append("\n");
    _stringBuilder.append(Format("Loading State: {0}", Api::ToString(found.Container->GetLoadingState()))).append("\n");
    if (found.RefreshTimer) {
        if (const Common::AdTimer* refresh = found.RefreshTimer()) {
            _stringBuilder.append(refresh->ToString()).append("\n");
        }
    }
    const Common::AdTimer* tryAgain = found.TryAgainTimer ? found.TryAgainTimer() : nullptr;
    // The line break is written even without a timer, whereas a missing refresh timer adds no line
    // at all.
    _stringBuilder.append(tryAgain != nullptr ? tryAgain->ToString() : std::string()).append("\n");
    _stringBuilder.append("\n");
}

// Besides returning the text this hooks the handler and refreshes the caches, so it also works
// when called outside Update.
std::string TimerDebugger::BuildText() {
    Hook();
    FindFooter(_footer);
    FindMrec(_mrec);
    FindInterstitial(_interstitial);
    FindRewarded(_rewarded);

    // One time for all blocks, so their ages can be compared with each other.
    const Time::DateTime now = Time::DateTime::Now();
    // The buffer is a member that AppendBlock adds to; without clearing it, each frame's text
    // would follow the last.
    _stringBuilder.clear();
    _stringBuilder.append(UiUtility::Bold("Ad Timers")).append("\n\n");
    bool any = false;
    for (const Found* found : {&_footer, &_mrec, &_interstitial, &_rewarded}) {
        if (found->Container != nullptr) {
            AppendBlock(*found, now);
            any = true;
        }
    }
    if (!any) {
        _stringBuilder.append("TimerDebugger doesn't support the currently loaded classes.");
    }
    return _stringBuilder;
}

void TimerDebugger::Update() {
    // Built before the text block is checked, so lookups go on even when there is no block to
    // write to.
    const std::string text = BuildText();
    if (Engine::UI::Text* block = _text.Get()) {
        block->SetText(text);
    }
}

} // namespace Plinth::Modules::Advertisement::Mediation
