/*
 * Forwards scene-graph changes on objects and components to the current context's SceneGraph,
 * which does the actual work. Calls that change the scene mostly pass through StateForCall first,
 * so a refused call is reported and returns null or false, or does nothing. Simple queries walk
 * the parent links directly or ask the graph without reporting.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Internal/Misuse.h"

#include <limits>

namespace Engine {

namespace {
// Returns null after reporting when no context is current or the caller is off the main thread;
// `what` becomes the start of the message.
EngineState* StateForCall(const char* what) {
    EngineState* state = CurrentState();
    if (state == nullptr) {
        Detail::ReportMisuse(std::string(what) + " refused: no engine context is current; create an EngineContext first");
        return nullptr;
    }
    if (!Detail::IsMainThread()) {
        Detail::ReportMisuse(std::string(what) +
                             " refused: called off the main thread; queue it to the main thread instead");
        return nullptr;
    }
    return state;
}
} // namespace

// _parent, _children and the flags are declared after _transform, so they are not yet initialised
// when the Transform receives *this.
GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    EngineState* state = StateForCall("GameObject::Create");
    return state != nullptr ? state->Graph.CreateObject(std::move(name), parent) : nullptr;
}

void GameObject::SetActive(bool active) {
    if (EngineState* state = StateForCall("SetActive")) {
        state->Graph.SetActive(*this, active);
    }
}

bool GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    EngineState* state = StateForCall("SetParent");
    return state != nullptr && state->Graph.SetParent(*this, parent, worldPositionStays);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    // Starts at this object, so an object counts as its own child; a null ancestor gives false
    // because the loop ends before comparing null.
    for (const GameObject* o = this; o != nullptr; o = o->_parent) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

int GameObject::GetSiblingIndex() const {
    EngineState* state = CurrentState();
    return state != nullptr ? state->Graph.GetSiblingIndex(*this) : -1;
}

bool GameObject::SetSiblingIndex(int index) {
    EngineState* state = StateForCall("SetSiblingIndex");
    return state != nullptr && state->Graph.SetSiblingIndex(*this, index);
}

bool GameObject::SetAsLastSibling() {
    // Past the end is clamped to the last place, whatever the count is when applied.
    return SetSiblingIndex(std::numeric_limits<int>::max());
}

// Only the root's flag counts: for a grandchild the walk climbs two parents and reads the flag
// there, so reparenting can change the answer.
bool GameObject::IsKeptAcrossLoads() const {
    const GameObject* root = this;
    while (root->_parent != nullptr) {
        root = root->_parent;
    }
    return root->_keptAcrossLoads;
}

bool GameObject::BeginAddComponent(const std::string& typeName) {
    EngineState* state = StateForCall("AddComponent");
    return state != nullptr && state->Graph.BeginAddComponent(*this, typeName);
}

void GameObject::AbortAddComponent() {
    if (EngineState* state = CurrentState()) {
        state->Graph.AbortAddComponent();
    }
}

// AddComponent calls this only after BeginAddComponent returned true, which needs a current
// context, hence no null check here.
void GameObject::FinishAddComponent(std::unique_ptr<Component> component) {
    CurrentState()->Graph.FinishAddComponent(*this, std::move(component));
}

void Destroy(GameObject* object) {
    // Tested before StateForCall, so destroying null stays silent even without a context.
    if (object == nullptr) {
        return;
    }
    if (EngineState* state = StateForCall("Destroy")) {
        state->Graph.Destroy(*object);
    }
}

void Destroy(Component* component) {
    if (component == nullptr) {
        return;
    }
    if (EngineState* state = StateForCall("Destroy")) {
        state->Graph.Destroy(*component);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) {
        return;
    }
    if (EngineState* state = StateForCall("DontDestroyOnLoad")) {
        state->Graph.DontDestroyOnLoad(*object);
    }
}

namespace Detail {
std::vector<Component*> GetLiveComponents() {
    EngineState* state = CurrentState();
    return state != nullptr ? state->Graph.GetLiveComponents() : std::vector<Component*>{};
}
} // namespace Detail

} // namespace Engine
