#pragma once
// The ads page's "Mrec" view: show the medium rectangle at a test position (moved in steps
// of 10 pixels, applied on the next show), in the middle of the screen or at an edge, hide
// it, lift its bans, and read its statistics, events, ad unit id and bans. When the page
// closes it hides the menu's MREC placeholder. Main thread only.
#include "debug/Pages/Ads/AAdsDebugPageData.h"
#include "platform/engine/Handle.h"

namespace Plinth::Debugging {
class TextControl;
}

namespace Plinth::Modules::Advertisement::DebugPages {

class MrecAdDebugPageDebugData final : public AAdsDebugPageData {
public:
    static constexpr int MoveStep = 10;

    using AAdsDebugPageData::AAdsDebugPageData;

    std::string Name() const override { return "Mrec"; }
    void PopulatePage() override;
    /// Writes the test position into "Mrec Tests".
    void Update() override;
    void OnDisable() override;
    std::string CommonlyNeededInfo() override;

    std::string GetEvents();
    static std::string GetAdUnitIds();
    int GetX() const { return _x; }
    int GetY() const { return _y; }

private:
    void ShowAtTestPosition() const;

    int _x = 0;
    int _y = 0;
    Engine::Handle<Debugging::TextControl> _textControl;
};

} // namespace Plinth::Modules::Advertisement::DebugPages
