#pragma once
// Measures the primary pointer's swipes over the menu: where and when it went down and up,
// the distance and the time between. The thresholds are kept but nothing compares them yet
// and Swipe is never raised; DirectionOf is the rule a caller would use. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

#include <cstdint>

namespace Plinth::Debugging {

enum class SwipeDirection : std::uint8_t { Up = 0, Down = 1, Right = 2, Left = 3 };

class DebugSwipeProvider : public Engine::Component {
public:
    static inline Engine::Event<SwipeDirection> Swipe;

    float maxTime = 0.5f;      ///< seconds
    float minSwipeDist = 200.0f; ///< screen pixels

    /// The larger of the horizontal and vertical movement decides.
    static SwipeDirection DirectionOf(Engine::Vector2 start, Engine::Vector2 end);

    float GetSwipeDistance() const { return swipeDistance; }
    float GetSwipeTime() const { return swipeTime; }

protected:
    void Update() override;

private:
    float startTime = 0.0f;
    float endTime = 0.0f;
    Engine::Vector3 startPos;
    Engine::Vector3 endPos;
    float swipeDistance = 0.0f;
    float swipeTime = 0.0f;
};

} // namespace Plinth::Debugging
