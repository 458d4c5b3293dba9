#pragma once
// The base of everything drawn in the world: sprites, world-space texts and particles.
// Each frame the frame loop draws every enabled renderer on an active object, back to
// front by the world z of its object (a smaller z is nearer the camera, so drawn later);
// equal z is ordered by sorting order (higher in front), then by creation (later in front).
#include "platform/engine/Component.h"

#include <cstddef>

namespace Engine {

class DrawListBuilder;

class Renderer : public Component {
public:
    ~Renderer() override;

    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

protected:
    Renderer();

private:
    friend class DrawListBuilder;
    /// Adds this renderer's quads for the frame, back to front.
    virtual void AppendQuads(DrawListBuilder& builder) = 0;

    int _sortingOrder = 0;
    std::size_t _registryIndex = 0; ///< position in the context's renderer list
};

} // namespace Engine
