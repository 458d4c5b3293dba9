#pragma once
// A scene object template: makes a new object under `parent` (null: the scene root) and
// returns it, or null. The caller places it.
#include <functional>

namespace Engine {
class GameObject;
}

namespace BlockPuzzle {

using ObjectTemplate = std::function<Engine::GameObject*(Engine::GameObject* parent)>;

} // namespace BlockPuzzle
