#pragma once
// Two adapters of a grid layout group on the same object, checked every frame:
// FlexibleColumnsGridLayoutAdapter fixes the number of columns to what fits the grid's
// width (between its minimum and maximum, never fewer than one); NarrowScreenGridLayoutAdapter
// switches the cells and spacing between a normal and a narrow set when the screen's
// aspect crosses 9:17. Scene components; main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

#include <optional>

namespace Engine::UI {
class GridLayoutGroup;
}

namespace Plinth {

class FlexibleColumnsGridLayoutAdapter : public Engine::Component {
public:
    int MinColumnsCount = 1;
    int MaxColumnsCount = 10;

protected:
    void Update() override;

private:
    Engine::Handle<Engine::UI::GridLayoutGroup> grid;
    bool _looked = false;
    float lastColumnsCount = 0.0f;
};

class NarrowScreenGridLayoutAdapter : public Engine::Component {
public:
    /// Width ÷ height at or below which the screen counts as narrow (9 ÷ 17).
    static constexpr float NarrowAspectEdge = 0.5294118f;

    struct Config {
        Engine::Vector2 CellSize;
        Engine::Vector2 Spacing;
    };
    std::optional<Config> Normal;
    std::optional<Config> Narrow;

protected:
    void Update() override;

private:
    Engine::Handle<Engine::UI::GridLayoutGroup> grid;
    bool _looked = false;
    float lastAspect = 0.0f;
};

} // namespace Plinth
