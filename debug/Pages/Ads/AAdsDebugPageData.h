#pragma once
// One data view of the ads page: the controls it adds when the page switches to it, a
// status summary the page shows above every view, and the steps the page runs each frame
// and when it closes. Views share the page's scratch text, clearing it before each text
// they compose. Main thread only.
#include "debug/Pages/Ads/AdsDebugPageCommons.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace Plinth::Debugging {
class DebugMenuPage;
class DebugMenuSystem;
} // namespace Plinth::Debugging

namespace Plinth::Modules::Advertisement::DebugPages {

class AAdsDebugPageData {
public:
    /// All four outlive the view (the page owns the view).
    AAdsDebugPageData(AdsDebugPageCommons& commons, Debugging::DebugMenuPage& page,
                      Debugging::DebugMenuSystem* menuSystem, std::string& stringBuilder)
        : Page(page), MenuSystem(menuSystem), StringBuilder(stringBuilder), Commons(commons) {}
    virtual ~AAdsDebugPageData() = default;
    AAdsDebugPageData(const AAdsDebugPageData&) = delete;
    AAdsDebugPageData& operator=(const AAdsDebugPageData&) = delete;

    virtual std::string Name() const = 0;
    /// Adds the view's controls to the page.
    virtual void PopulatePage() = 0;
    /// Each frame while the page shows.
    virtual void Update() {}
    /// When the page closes.
    virtual void OnDisable() {}
    /// A short summary shown above every view; empty in the base.
    virtual std::string CommonlyNeededInfo() { return {}; }

protected:
    /// The status line of a missing ads module or mediation, or null when both are there.
    const char* MissingAdsStatus() const;
    /// One "name: value" line per counter after the lines already in the scratch text.
    std::string& AppendCounters(std::initializer_list<std::pair<const char*, std::int32_t>> counters);
    /// The gray "<Type> Impressions", "<Type> Desired Impressions", "<Type> Show Ratio" lines.
    std::string StatsOf(BraskAdType type);

    Debugging::DebugMenuPage& Page;
    Debugging::DebugMenuSystem* MenuSystem; ///< the run's menu; may be null in a bare page
    std::string& StringBuilder;
    AdsDebugPageCommons& Commons;
};

} // namespace Plinth::Modules::Advertisement::DebugPages
