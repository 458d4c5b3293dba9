#pragma once
// Opens the link of a rich text that the player clicks: the link under the pointer, as a
// web address through the engine's URL opener (which opens only web and mail links).
// Put it on the object of the text. Scene component; main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/UiEvents.h"

namespace Engine::UI {
class Text;
}

namespace Plinth {

class SimpleOpenHyperlinks : public Engine::Component, public Engine::UI::IUiClickHandler {
public:
    void OnPointerClick(const Engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::UI::Text> _text;
};

} // namespace Plinth
