#include "Plinth/SimpleOpenHyperlinks.h"

#include "platform/engine/DesktopServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Plinth {

void SimpleOpenHyperlinks::Awake() { text = Engine::MakeHandle(GetGameObject()->GetComponent<Engine::UI::Text>()); }

void SimpleOpenHyperlinks::OnPointerClick(const Engine::PointerEventData& data) {
    const Engine::UI::Text* richText = text.Get();
    if (richText == nullptr) {
        return;
    }
    const std::string link = richText->GetLinkAt(data.Position);
    if (!link.empty()) {
        // The opener refuses anything but http, https and mail links, with a log line.
        Engine::ExternalUrl::Open(link);
    }
}

} // namespace Plinth
