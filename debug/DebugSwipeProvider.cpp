#include "debug/DebugSwipeProvider.h"

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace Plinth::Debugging {

SwipeDirection DebugSwipeProvider::DirectionOf(Engine::Vector2 start, Engine::Vector2 end) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    if (std::fabs(dx) > std::fabs(dy)) {
        return dx > 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
    }
    return dy > 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
}

void DebugSwipeProvider::Update() {
    if (Engine::Input::GetPointerDown()) {
        const Engine::Vector2 at = Engine::Input::GetPointerPosition();
        startTime = Engine::Time::GetTime();
        startPos = {at.x, at.y, 0.0f};
    }
    if (Engine::Input::GetPointerUp()) {
        const Engine::Vector2 at = Engine::Input::GetPointerPosition();
        endTime = Engine::Time::GetTime();
        endPos = {at.x, at.y, 0.0f};
        swipeDistance = std::hypot(endPos.x - startPos.x, endPos.y - startPos.y, endPos.z - startPos.z);
        swipeTime = endTime - startTime;
    }
}

} // namespace Plinth::Debugging
