#pragma once
// Raises PointerDowned when a press goes down on its object (a UI element or a world
// collider). Scene component; main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/PointerHandlers.h"

namespace Plinth {

class PointerDownHandler : public Engine::Component, public Engine::IPointerDownHandler {
public:
    Engine::Event<> PointerDowned;

    void OnPointerDown(const Engine::PointerEventData& data) override;
};

} // namespace Plinth
