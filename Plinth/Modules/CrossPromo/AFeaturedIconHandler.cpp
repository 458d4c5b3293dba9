#include "Plinth/Modules/CrossPromo/AFeaturedIconHandler.h"

#include "Plinth/ModuleStatus.h"
#include "Plinth/Modules/CrossPromo/CrossPromo.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Image.h"

namespace Plinth::Modules::CrossPromo {

std::string AFeaturedIconHandler::IconSpritePath(const GameEntry& entry) { return "CrossPromo/Icons/" + entry.IconName; }

void AFeaturedIconHandler::RefreshIcon() {
    Engine::UI::Image* image = Image.Get();
    const CrossPromo* module = CrossPromo::Instance();
    if (image == nullptr || module == nullptr || module->GetStatus() != ModuleStatus::Ready ||
        module->GetEntries().empty()) {
        return;
    }
    const auto& entries = module->GetEntries();
    const GameEntry& entry = entries[_next % entries.size()];
    _next = (_next + 1) % entries.size();
    const std::string path = IconSpritePath(entry);
    if (Engine::Resources::HasSprite(path)) {
        image->SetSprite(Engine::Resources::LoadSprite(path));
    }
    OnIconImpression.Raise(entry);
}

} // namespace Plinth::Modules::CrossPromo
