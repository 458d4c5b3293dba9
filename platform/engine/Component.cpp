/*
 * Links a component to its owner and passes its requests on to the scene graph and the routine
 * runner. The constructor claims the owner prepared for it, and the later calls for name,
 * transform and active state read through that owner. Enabling and routine calls look up the
 * current engine state first; without one, enabling and stopping do nothing.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Internal/Misuse.h"
#include "platform/engine/Log.h"

namespace Engine {

Component::Component() {
    // False means no owner was waiting, as happens when a component is constructed outside
    // AddComponent.
    if (!SceneGraph::TakePending(*this)) {
        Detail::ReportMisuse("a component was constructed directly; create components with "
                             "GameObject::AddComponent<T>()");
    }
}

Component::~Component() = default;

Transform* Component::GetTransform() const { return _gameObject->GetTransform(); }

const std::string& Component::GetName() const { return _gameObject->GetName(); }

void Component::SetEnabled(bool enabled) {
    if (EngineState* state = CurrentState()) {
        // The flag is left to the graph rather than set here, because OnEnable and OnDisable have
        // to follow the change.
        state->Graph.SetEnabled(*this, enabled);
    }
}

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject->IsActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    EngineState* state = CurrentState();
    if (state == nullptr || IsDestroyed()) {
        WriteLog(LogType::Error,
                 "StartRoutine on \"" + GetName() + "\" refused: the component is destroyed", "engine", _gameObject);
        return {};
    }
    // Only the object's state counts here: a disabled component on an active object may still
    // start a routine.
    if (!_gameObject->IsActiveInHierarchy()) {
        WriteLog(LogType::Error,
                 "StartRoutine refused: \"" + GetName() +
                     "\" is inactive; activate it first or start the routine from an active object",
                 "engine", _gameObject);
        return {};
    }
    return state->Routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (EngineState* state = CurrentState()) {
        state->Routines.Stop(*this, handle);
    }
}

void Component::StopAllRoutines() {
    if (EngineState* state = CurrentState()) {
        state->Routines.StopAllFor(*this);
    }
}

} // namespace Engine
