#pragma once
// The component on every square object a block view or a cell view shows. A preview
// square is the half-transparent one that shows where a dragged block would land.
#include "platform/engine/Component.h"

namespace BlockPuzzle {

class Square : public Engine::Component {
public:
    bool IsPreview = false;
};

} // namespace BlockPuzzle
