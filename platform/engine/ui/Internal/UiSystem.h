#pragma once
// The UI's per-frame steps, called by the engine's frame: pointer routing (UI first) in
// step 2b and layout plus drawing after the world in step 12.
#include "platform/engine/Math.h"

namespace Engine {
class EngineState;
class GameObject;
struct DrawList;
} // namespace Engine

namespace Engine::UI::Detail {

/// Brings the flattened canvas trees up to date with the scene and places every element.
void Refresh(EngineState& state);
/// Lays out every active root canvas and adds the canvases' quads to `frame`, lowest
/// sorting order first.
void LayoutAndDraw(EngineState& state, DrawList& frame);
/// The object of the topmost graphic that takes a press at `screenPoint`, or null.
GameObject* HitTest(EngineState& state, Vector2 screenPoint);

/// A new press: true when the UI takes it (then the world must not see the pointer).
bool PointerDown(EngineState& state, int pointerId, Vector2 position);
void PointerMove(EngineState& state, int pointerId, Vector2 position);
void PointerUp(EngineState& state, int pointerId, Vector2 position);
/// The platform took the pointer away: no release, no click; a drag ends.
void PointerCancel(EngineState& state, int pointerId);
/// Drags of the held UI pointers, once a frame after the frame's events.
void StepDrags(EngineState& state);

} // namespace Engine::UI::Detail
