#pragma once
// An overlay for testers that lists, for each ad unit the ads module holds (footer, MREC,
// interstitial, rewarded), its class, when it last asked for, received and failed to get an
// ad, its loading state and the status lines of its timers, redrawn every frame. It sits on
// its own object with a screen-space canvas above everything else; the ads page's timer
// switch creates it once and shows or hides it.
//
// It never creates the ads module. Each unit is looked up when the wrapper holds a unit the
// overlay has not seen; a unit it cannot read (no loading state, or no retry timer it
// knows) is logged once and skipped until the wrapper holds another one. A re-initialization
// of the ads module drops everything found, so recreated units show on the next frame.
// Main thread only.
#include "Plinth/Time/DateTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine::UI {
class Text;
}
namespace Plinth::Modules::Advertisement::Common {
class AdTimer;
}
namespace Plinth::Modules::Advertisement::Mediation::Api {
class ILoadingStateContainer;
}

namespace Plinth::Modules::Advertisement::Mediation {

class TimerDebugger final : public Engine::Component {
public:
    static constexpr int SortingOrder = 30000;
    static constexpr float TopMargin = 40.0f;
    static constexpr float MaxFontSize = 40.0f;

    /// "Never" for DateTime::MinValue(); otherwise ":{0:0}s" with the whole seconds from
    /// `date` to `now` (so "Last Loaded: " reads "Last Loaded: :12s").
    static std::string FormatDate(const Time::DateTime& date, const Time::DateTime& now);
    static std::string FormatDate(const Time::DateTime& date) { return FormatDate(date, Time::DateTime::Now()); }

    /// The text the overlay shows now (also what the last frame wrote).
    std::string BuildText();
    /// The overlay's text block; null before the component woke.
    Engine::UI::Text* GetText() const;
    /// Whether the handler of the ads module's re-initialization is in place.
    bool IsHooked() const { return _isHooked; }

    /// What the overlay found of one format's unit; kept while the wrapper holds that unit.
    struct Found {
        std::weak_ptr<const void> Unit;  ///< the unit it was found on; expired or another: look again
        bool Seen = false;               ///< a lookup ran for Unit
        const Api::ILoadingStateContainer* Container = nullptr; ///< null: the unit is not shown
        std::function<const Common::AdTimer*()> RefreshTimer;   ///< empty: no refresh timer
        std::function<const Common::AdTimer*()> TryAgainTimer;  ///< empty: none found
        std::string ClassName;
    };

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Hook();
    void ForgetAll();
    void FindFooter(Found& found);
    void FindMrec(Found& found);
    void FindInterstitial(Found& found);
    void FindRewarded(Found& found);
    void AppendBlock(const Found& found, const Time::DateTime& now);

    Found _footer;
    Found _mrec;
    Found _interstitial;
    Found _rewarded;
    Engine::Handle<Engine::UI::Text> _text;
    std::string _stringBuilder;
    bool _isHooked = false;
    Engine::Subscription _reinitialized; ///< kept for the overlay's life
};

} // namespace Plinth::Modules::Advertisement::Mediation
