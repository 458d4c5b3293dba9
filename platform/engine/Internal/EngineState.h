#pragma once
// Everything one engine context holds, for the engine's own sources.
#include "platform/engine/Device.h"
#include "platform/engine/Event.h"
#include "platform/engine/Internal/DelayedCalls.h"
#include "platform/engine/Internal/FrameClock.h"
#include "platform/engine/Internal/InputState.h"
#include "platform/engine/Internal/ObjectTable.h"
#include "platform/engine/Internal/RoutineRunner.h"
#include "platform/engine/Internal/SceneGraph.h"
#include "platform/engine/Internal/SceneRegistry.h"
#include "platform/engine/Internal/SceneSystems.h"
#include "platform/engine/ui/Internal/UiState.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace Engine {

class IPreferenceStore;

class EngineState {
public:
    EngineState() : Routines(Clock), Graph(*this) {}

    std::filesystem::path DataFolder;
    std::thread::id MainThread = std::this_thread::get_id();
    ObjectTable Objects;
    FrameClock Clock;
    InputState Input;
    SceneRegistry Scenes;
    DelayedCallQueue DelayedCalls;
    RoutineRunner Routines;
    SceneGraph Graph;
    std::unique_ptr<IDevice> Device;
    std::shared_ptr<IPreferenceStore> Prefs;
    std::function<void(float, float)> TweenHook;
    std::vector<Subscription> AppSubscriptions;
    std::vector<DeviceEvent> EventBuffer;
    SceneSystems Systems; ///< renderers, colliders, cameras, particles, pointer targets, the draw list
    UI::UiState Ui;       ///< canvases, their flattened trees, UI pointers and the selection
    bool InFrame = false;
    bool FramesWaitForOutsideWork = false; ///< see EngineContextDef
};

/// The current context's state, or null.
EngineState* CurrentState();

} // namespace Engine
