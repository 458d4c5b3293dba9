#pragma once
// The ads page's "Footer" view: show, hide and place the footer banner, lift its bans, and
// read its events, ad unit id and bans. Main thread only.
#include "debug/Pages/Ads/AAdsDebugPageData.h"

namespace Plinth::Modules::Advertisement::DebugPages {

class FooterAdDebugPageData final : public AAdsDebugPageData {
public:
    using AAdsDebugPageData::AAdsDebugPageData;

    std::string Name() const override { return "Footer"; }
    void PopulatePage() override;
    std::string CommonlyNeededInfo() override;

    std::string GetEvents();
    static std::string GetAdUnitIds();
};

} // namespace Plinth::Modules::Advertisement::DebugPages
