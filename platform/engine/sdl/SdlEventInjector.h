#pragma once
// Synthetic input for the SDL device: real SDL events pushed onto SDL's queue, so they
// travel the same road as a person's (the device's next poll translates them). For tests
// and scripted runs. Coordinates are window pixels from the top-left, as SDL reports them.
// Each call returns false when no SDL device is running.
#include "platform/engine/Input.h"

namespace Engine::SdlEventInjector {

bool PushMouseButton(bool down, int x, int y);
bool PushMouseMotion(int x, int y);
/// The left button pressed or released, or the mouse moved, at a point in the engine's
/// screen points (from the bottom-left, y up), as a person's mouse would report it.
bool PushPointer(PointerPhase phase, Vector2 screenPoint);
bool PushKey(Key key, bool down);
/// Characters typed (UTF-8, at most 31 bytes), as text input delivers them.
bool PushText(const char* text);
bool PushFocus(bool gained);
bool PushMinimized(bool minimized);
bool PushWindowClose();
bool PushQuit();

} // namespace Engine::SdlEventInjector
