#pragma once
// Opens the links of a rich text: a click on the text opens the link under the pointer
// (its <link> id) as a URL with the engine's URL opener; a click beside the links does
// nothing. Put it on the object of the text. Scene component; main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/UiEvents.h"

namespace Engine::UI {
class Text;
}

namespace Plinth {

class SimpleOpenHyperlinks final : public Engine::Component, public Engine::UI::IUiClickHandler {
public:
    void OnPointerClick(const Engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::UI::Text> text; ///< the rich text of this object
};

} // namespace Plinth
