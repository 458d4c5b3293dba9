#pragma once
// Stacks the direct children of its object in depth: child i gets the object's own z plus
// i steps, or minus i steps when PositiveDirection is false (later children then sit nearer
// the camera). Sorts when it wakes, when PositiveDirection changes and in the frame after
// the children change. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Plinth::Utilities {

class SpriteSorting : public Engine::Component {
public:
    /// Later children go further along z (true) or back toward the camera (false).
    bool PositiveDirection = false;
    /// World z between neighbouring children.
    static constexpr float Step = 0.1f;

    /// Sets every child's world z now (x and y stay) and remembers the direction.
    void Sort();
    /// `positions` with each z replaced: position i takes the own z +/- i steps.
    std::vector<Engine::Vector3> SortPositions(std::vector<Engine::Vector3> positions) const;

    /// The direction of the last sort; none before the first.
    std::optional<bool> GetCashedDirection() const { return cashedDirection; }
    /// A sort is due next frame because the children changed.
    bool IsDelayedSort() const { return delayedSort; }

protected:
    void Awake() override;
    void Update() override;
    void OnTransformChildrenChanged() override;

private:
    float DepthOf(std::size_t index) const;

    std::optional<bool> cashedDirection;
    bool delayedSort = false;
};

} // namespace Plinth::Utilities
