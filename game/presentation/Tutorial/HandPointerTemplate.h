#pragma once
// The tutorial's pointing hand: a white glove (the picture "Tutorial/hand", pivot on the
// fingertip) about one and a half cells tall, drawn in front of the board and the pool.
// The template the scene gives the tutorial controller makes a new inactive hand at the
// scene root each time, sized from the board's cell at that moment. Main thread only.
#include "platform/engine/Handle.h"

#include <functional>

namespace Engine {
class GameObject;
}

namespace BlockPuzzle {

class BoardView;

namespace HandPointerTemplate {

/// Height of the hand in board cells.
inline constexpr float HeightInCells = 1.5f;
/// Above the held block and the board's squares at the same depth.
inline constexpr int SortingOrder = 100;

/// A new inactive hand sized for cells of `cellSize` world units; null without a context.
Engine::GameObject* CreateHandPointer(float cellSize);
/// The template for TutorialController::HandPointerTemplate; follows `board`'s cell size
/// (one unit when the board is gone).
std::function<Engine::GameObject*()> MakeTemplate(Engine::Handle<BoardView> board);

} // namespace HandPointerTemplate
} // namespace BlockPuzzle
