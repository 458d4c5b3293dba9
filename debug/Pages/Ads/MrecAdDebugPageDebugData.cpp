/*
 * Drives the medium rectangle from the debug menu and reports on it. The move buttons change only
 * a stored position, Update prints that position, and ShowAtTestPosition hands it to the wrapper,
 * so a move reaches the ad at the next press of the custom show button. The other placement
 * buttons ignore the stored position and leave it as it is.
 */
#include "debug/Pages/Ads/MrecAdDebugPageDebugData.h"

#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/StringFormat.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"
#include "debug/DebugMenuControls.h"
#include "debug/DebugMenuPage.h"
#include "debug/DebugMenuSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Plinth::Modules::Advertisement::DebugPages {

namespace {

using Debugging::DebugAction;

// Wraps a step on the wrapper into a button action. The wrapper is looked up when the button is
// pressed, so a button made before ads were set up works afterwards, and a press without a wrapper
// does nothing. The step is copied into the action because it must outlive this call.
template <class Step>
DebugAction OnMrec(const char* method, Step step) {
    return DebugAction(method, [step] {
        if (Wrappers::MrecAd* mrec = Ads::Mrec()) {
            step(*mrec);
        }
    });
}

} // namespace

// Checks from the outside in: module, then unit, then load state. The first return protects the
// mediation call after it, the second protects the unit.
std::string MrecAdDebugPageDebugData::CommonlyNeededInfo() {
    if (const char* missing = MissingAdsStatus()) {
        return Debugging::DebugColorHelper::Gray(missing);
    }
    const auto unit = Commons.Mediation()->GetMediumRect();
    if (unit == nullptr) {
        return Debugging::DebugColorHelper::Gray("STATUS: MRec Ad not initialized");
    }
    StringBuilder.clear();
    const bool loaded = unit->IsLoaded();
    UiUtility::AppendValue(StringBuilder, "MRec Loaded", loaded);
    if (loaded) {
        const std::string adapter = unit->GetLatestAdResponseInfo();
        UiUtility::AppendValue(StringBuilder, "MRec info",
                               "Adapter: " + (adapter.empty() ? std::string("N/A") : AdsDebugPageCommons::StripNamespace(adapter)));
    }
    const Ads* ads = AdsDebugPageCommons::AdsInstance();
    // Visibility is asked of the ads module and not of the unit, and is listed whether or not an
    // ad is loaded. Without a module it reads as not visible.
    UiUtility::AppendValue(StringBuilder, "MRec Visible", ads != nullptr && ads->IsMrecVisible());
    return Debugging::DebugColorHelper::Gray(StringBuilder);
}

void MrecAdDebugPageDebugData::ShowAtTestPosition() const {
    if (Wrappers::MrecAd* mrec = Ads::Mrec()) {
        mrec->Show(_x, _y, true);
    }
}

void MrecAdDebugPageDebugData::PopulatePage() {
    Page.AddButton("Show mrec at custom x,y", DebugAction("ShowAtTestPosition", [this] { ShowAtTestPosition(); }), true);
    Page.AddButton("Hide mrec", OnMrec("Hide", [](Wrappers::MrecAd& mrec) { mrec.Hide(); }), true);
    Page.AddButton("Show MRec Top Centered", OnMrec("ShowOnTop", [](Wrappers::MrecAd& mrec) { mrec.ShowOnTop(); }), true);
    Page.AddButton("Show MRec Bottom Centered",
                   OnMrec("ShowOnBottom", [](Wrappers::MrecAd& mrec) { mrec.ShowOnBottom(); }), true);
    Page.AddButton("Remove all Mrec visibility bans",
                   DebugAction("RemoveAllBans", [] { AdVisibilityBanManager::RemoveAllBans(BraskAdType::MediumRect); }));
    // Added with an empty text and kept as a handle, because Update fills in the position.
    _textControl = Engine::Handle<Debugging::TextControl>(Page.AddLongText("Mrec Tests", std::string()));
    Page.AddButton("Show mrec on middle of screen with pixels", OnMrec("Show", [](Wrappers::MrecAd& mrec) {
                       // Integer division drops a half pixel: a width of 1081 gives x = 540.
                       mrec.Show(Engine::Screen::GetWidth() / 2, Engine::Screen::GetHeight() / 2, true);
                   }));
    // Up adds to y and right adds to x. Nothing limits the range: from the start at 0, three
    // presses up give y = 30 and one press left gives x = -10.
    Page.AddButton("Move mrec up", DebugAction("MoveUp", [this] { _y += MoveStep; }), true);
    Page.AddButton("Move mrec down", DebugAction("MoveDown", [this] { _y -= MoveStep; }), true);
    Page.AddButton("Move mrec left", DebugAction("MoveLeft", [this] { _x -= MoveStep; }), true);
    Page.AddButton("Move mrec right", DebugAction("MoveRight", [this] { _x += MoveStep; }), true);
    Page.AddLongText("Stats", [this] { return StatsOf(BraskAdType::MediumRect); });
    Page.AddLongText("Events", [this] { return GetEvents(); });
    Page.AddLongText("Current Ad Unit Ids", [] { return GetAdUnitIds(); });
    Page.AddLongText("Ad Bans", [this] { return Commons.GetAdBans(BraskAdType::MediumRect, StringBuilder); });
}

// Until PopulatePage has run the handle is empty and nothing is written. After one press right and
// one press down the text is "x: 10 y: -10".
void MrecAdDebugPageDebugData::Update() {
    Debugging::TextControl* control = _textControl.Get();
    Engine::UI::Text* value = control != nullptr ? control->ValueText.Get() : nullptr;
    if (value != nullptr) {
        value->SetText(Format("x: {0} y: {1}", _x, _y));
    }
}

// Deactivates only the menu's placeholder object. The ad itself is not hidden here, so one that is
// showing is left to the "Hide mrec" button. Both the menu system and the placeholder may be
// absent.
void MrecAdDebugPageDebugData::OnDisable() {
    Engine::UI::RectTransform* placeholder = MenuSystem != nullptr ? MenuSystem->MrecPlaceholder.Get() : nullptr;
    if (placeholder != nullptr) {
        placeholder->GetGameObject()->SetActive(false);
    }
}

// Needs no ads module, since the counts are kept by the event hub.
std::string MrecAdDebugPageDebugData::GetEvents() {
    const EventManager& hub = EventManager::Instance();
    StringBuilder.clear();
    return AppendCounters({{"impressionMrec", hub.GetImpressionMrec()}, {"clickMrec", hub.GetClickMrec()}});
}

// A missing module gives a message, a missing wrapper gives the label with an empty id.
std::string MrecAdDebugPageDebugData::GetAdUnitIds() {
    if (AdsDebugPageCommons::AdsInstance() == nullptr) {
        return "Ads Instance is null";
    }
    const Wrappers::MrecAd* mrec = Ads::Mrec();
    return "<b>ID of MediumRect</b> " + (mrec != nullptr ? mrec->GetAdUnitId() : std::string());
}

} // namespace Plinth::Modules::Advertisement::DebugPages
