#include "platform/engine/Renderer.h"

#include "platform/engine/Internal/EngineState.h"

namespace Engine {

Renderer::Renderer() {
    if (EngineState* state = CurrentState()) {
        state->Systems.Renderers.Add(this, _registryIndex);
    }
}

Renderer::~Renderer() {
    // No context during the last teardown of the object table: nothing left to leave.
    if (EngineState* state = CurrentState()) {
        state->Systems.Renderers.Remove(this, [](Renderer* r) -> std::size_t& { return r->_registryIndex; });
    }
}

} // namespace Engine
