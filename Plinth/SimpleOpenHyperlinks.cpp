#include "Plinth/SimpleOpenHyperlinks.h"

#include "platform/engine/DesktopServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Plinth {

void SimpleOpenHyperlinks::Awake() {
    _text = Engine::Handle<Engine::UI::Text>(GetGameObject()->GetComponent<Engine::UI::Text>());
}

void SimpleOpenHyperlinks::OnPointerClick(const Engine::PointerEventData& data) {
    const Engine::UI::Text* text = _text.Get();
    if (text == nullptr) {
        return;
    }
    const std::string link = text->GetLinkAt(data.Position);
    if (!link.empty()) {
        (void)Engine::ExternalUrl::Open(link);
    }
}

} // namespace Plinth
