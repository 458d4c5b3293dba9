#include "Plinth/Modules/CrossPromo/AFeaturedIconHandler.h"

#include "Plinth/Modules/CrossPromo/CrossPromo.h"
#include "Plinth/Modules/CrossPromo/CrossPromoAnalyticsHelper.h"
#include "Plinth/Modules/CrossPromo/CrossPromoClickRouting.h"
#include "Plinth/Modules/CrossPromo/PackageId.h"
#include "platform/engine/ui/Image.h"

namespace Plinth::Modules::CrossPromo {

std::optional<std::string> AFeaturedIconHandler::IconSpritePath(const GameEntry& entry) {
    if (!PackageId::IsValidResourceName(entry.IconName)) {
        return std::nullopt; // a name with separators could leave the icons' folder
    }
    return "CrossPromo/Icons/" + entry.IconName;
}

void AFeaturedIconHandler::RefreshIcon() {
    Engine::UI::Image* image = Image.Get();
    CrossPromo* module = CrossPromo::Instance();
    if (image == nullptr || module == nullptr || !module->IsReady() || module->GetEntries().empty()) {
        return;
    }
    // A hidden icon (its button is not offered) is not seen, so it counts nothing.
    if (!GetGameObject()->IsActiveSelf()) {
        return;
    }
    // The screen refreshes on enable and the icon on start; in one showing that is one
    // impression and one step of the rotation.
    if (_shownThisShowing) {
        return;
    }
    const std::optional<GameEntry> next = module->NextEntry();
    if (!next) {
        return;
    }
    _shownThisShowing = true;
    _currentEntry = *next;
    if (const Engine::Sprite icon = CrossPromoClickRouting::IconSprite(_currentEntry)) {
        image->SetSprite(icon);
    }
    CrossPromoAnalyticsHelper::DispatchResourceImpression(*this, _currentEntry.Id, _currentEntry.TrackId);
}

} // namespace Plinth::Modules::CrossPromo
