/*
 * Keeps the tree of game objects with their components and decides when component hooks run. A new
 * component gets a slot in ObjectTable, then Awake and OnEnable once its object is active, with
 * Start queued for RunStarts; RunUpdates and RunLateUpdates serve components that are started and
 * enabled. Destroy marks at once, while FlushDestroyed later runs OnDisable and OnDestroy and
 * frees the memory. Hooks may call back into the graph, so a WalkScope postpones hierarchy changes
 * until the outermost walk ends, and flags are set before the hook they guard.
 */
#include "platform/engine/Internal/SceneGraph.h"

#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Internal/Misuse.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Engine {

namespace {
// The component being constructed by AddComponent; taken by Component's constructor.
struct PendingComponent {
    GameObject* Owner = nullptr;
    SlotReservation Slot;
    bool Waiting = false;
};
// One entry per thread is enough: the base constructor takes it before the body of a derived
// constructor can add another component, and _addStack keeps nested additions apart.
thread_local PendingComponent t_pending;
} // namespace

// ---- walks -------------------------------------------------------------------------

SceneGraph::WalkScope::WalkScope(SceneGraph& graph, GameObject* activationRoot)
    : Graph(graph), IsActivation(activationRoot != nullptr) {
    ++Graph._walkDepth;
    if (IsActivation) {
        Graph._activationRoots.push_back(activationRoot);
    }
}

SceneGraph::WalkScope::~WalkScope() {
    if (IsActivation) {
        Graph._activationRoots.pop_back();
    }
    if (--Graph._walkDepth == 0) {
        Graph.EndWalk();
    }
}

// Runs at depth 0, so the SetParent and SetSiblingIndex calls here take effect instead of being
// queued again. They repeat their checks: if A under B and B under A were both queued, the first
// is applied and the second is refused as a cycle.
void SceneGraph::EndWalk() {
    // Reparenting asked for during the walk is applied now, in the order it was asked.
    while (!_pendingParents.empty() && _walkDepth == 0) {
        // Moved out because hooks run by SetParent may queue further moves; those land in the
        // emptied member and are taken by a nested EndWalk or the next turn of the loop.
        auto pending = std::move(_pendingParents);
        _pendingParents.clear();
        for (const auto& p : pending) {
            GameObject* child = p.Child.Get();
            if (p.IsSiblingMove) {
                if (child != nullptr) {
                    SetSiblingIndex(*child, p.SiblingIndex);
                }
                continue;
            }
            GameObject* parent = p.Parent.Get();
            if (child == nullptr || (!p.ToRoot && parent == nullptr)) {
                continue; // destroyed meanwhile
            }
            SetParent(*child, p.ToRoot ? nullptr : parent, p.WorldPositionStays);
        }
    }
}

// RunPerFrame and Broadcast lower _componentWalkDepth with a plain statement after their loops, so
// they rely on hook exceptions ending here. The log names the hook after its component type, such
// as Door.OnEnable.
template <class Fn>
void SceneGraph::CallHook(Component& component, const char* hookName, Fn&& fn) {
    // A throwing hook is logged and the walk goes on, so one faulty component cannot
    // stop the others from being enabled, updated or destroyed.
    try {
        fn();
    } catch (const std::exception& e) {
        Detail::LogCallbackException(e.what(), std::string(GetTypeName(typeid(component))) + "." + hookName,
                                     component.GetGameObject());
    } catch (...) {
        Detail::LogCallbackException("unknown exception", std::string(GetTypeName(typeid(component))) + "." + hookName,
                                     component.GetGameObject());
    }
}

// ---- creation ------------------------------------------------------------------------

GameObject* SceneGraph::CreateObject(std::string name, GameObject* parent) {
    if (parent != nullptr && parent->IsDestroyed()) {
        Detail::ReportMisuse("GameObject::Create(\"" + name + "\") refused: the parent \"" + parent->GetName() +
                             "\" is destroyed; create it under a live parent or at the root");
        return nullptr;
    }
    const SlotReservation slot = _state.Objects.Reserve();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    _state.Objects.Install(slot, std::move(owned));
    Attach(*object, parent);
    ++_structureVersion;
    // Set directly, without Activate: components added later are woken by FinishAddComponent when
    // this flag is true.
    object->_activeInHierarchy = parent == nullptr || parent->_activeInHierarchy;
    NotifyChildrenChanged(parent);
    return object;
}

// First step of adding a component. True obliges the caller to construct it and then call
// FinishAddComponent, or AbortAddComponent if the constructor throws. The slot is noted twice:
// t_pending hands it to the constructor and _addStack keeps it for the last step. If A's
// constructor adds B, the stack holds A then B, and B finishes first.
bool SceneGraph::BeginAddComponent(GameObject& object, const std::string& typeName) {
    if (object.IsDestroyed()) {
        Detail::ReportMisuse("AddComponent<" + typeName + "> refused: \"" + object.GetName() +
                                 "\" is destroyed; add components to a live object",
                             &object);
        return false;
    }
    const SlotReservation slot = _state.Objects.Reserve();
    _addStack.push_back(slot);
    t_pending = {&object, slot, true};
    return true;
}

void SceneGraph::AbortAddComponent() {
    // The constructor threw; its slot was never filled.
    t_pending.Waiting = false;
    _state.Objects.Release(_addStack.back());
    _addStack.pop_back();
}

// False means the component is being constructed outside AddComponent and gets neither owner nor
// slot. Waiting is cleared so that a second component cannot claim the same slot. Slot and serial
// are set here, yet ObjectTable::Resolve returns null for them until FinishAddComponent installs
// the object.
bool SceneGraph::TakePending(Component& component) {
    if (!t_pending.Waiting) {
        return false;
    }
    t_pending.Waiting = false;
    component._gameObject = t_pending.Owner;
    ObjectTable::Stamp(component, t_pending.Slot);
    return true;
}

void SceneGraph::FinishAddComponent(GameObject& object, std::unique_ptr<Component> component) {
    Component& c = *component;
    const SlotReservation slot = _addStack.back();
    _addStack.pop_back();
    _state.Objects.Install(slot, std::move(component));
    c._listIndex = _components.size();
    _components.push_back(&c);
    object._components.push_back(&c);
    ++_structureVersion;
    // Under an inactive object Awake is left to the first Activate. _awoken is set before the
    // call, so an activation started from inside Awake does not run it twice.
    if (object._activeInHierarchy) {
        c._awoken = true;
        CallHook(c, "Awake", [&] { c.Awake(); });
        SendEnable(c);
    }
}

// ---- activation -----------------------------------------------------------------------

void SceneGraph::SendEnable(Component& c) {
    if (c.IsDestroyed() || !c._enabled || c._enableSent || !c._gameObject->_activeInHierarchy) {
        return;
    }
    // Pairs the hooks: OnDisable is sent just once for an OnEnable that went out, whether the
    // object or the component was switched off. Setting it first also stops a nested SendEnable
    // from inside the hook.
    c._enableSent = true;
    CallHook(c, "OnEnable", [&] { c.OnEnable(); });
    QueueStart(c);
}

void SceneGraph::SendDisable(Component& c) {
    if (!c._enableSent) {
        return;
    }
    c._enableSent = false;
    CallHook(c, "OnDisable", [&] { c.OnDisable(); });
}

// Keeps at most one queue entry per component, and adds none after Start has run. RunStarts clears
// _startQueued, so a component that was disabled before its Start is queued again by its next
// OnEnable.
void SceneGraph::QueueStart(Component& c) {
    if (!c._started && !c._startQueued) {
        c._startQueued = true;
        _startQueue.push_back(MakeHandle(&c));
    }
}

// Wakes an object before its children, so a parent's Awake and OnEnable run ahead of those below
// it; Deactivate goes the other way. A child whose _activeSelf is false ends the descent into its
// subtree.
void SceneGraph::Activate(GameObject& object) {
    // Re-checked for every object: a hook earlier in the walk may have changed it.
    if (!object._activeSelf || object.IsDestroyed() || object._activeInHierarchy ||
        (object._parent != nullptr && !object._parent->_activeInHierarchy)) {
        return;
    }
    object._activeInHierarchy = true;
    // Copied: a hook may add components or children; new ones get their calls on their own.
    const std::vector<Component*> components = object._components;
    for (Component* c : components) {
        // A hook may switch the object off halfway, which SetActive allows for objects below the
        // root of the walk; the components left over then wait for the next activation.
        if (c->IsDestroyed() || !object._activeInHierarchy) {
            continue;
        }
        if (!c->_awoken) {
            c->_awoken = true;
            CallHook(*c, "Awake", [&] { c->Awake(); });
        }
        SendEnable(*c);
    }
    const std::vector<GameObject*> children = object._children;
    for (GameObject* child : children) {
        if (child->_parent == &object) {
            Activate(*child);
        }
    }
}

// Lists children before their parent and leaves out inactive subtrees: an active R holding active
// A and B gives A, B, R. No hook runs here, so the child lists can be walked without a copy.
void SceneGraph::CollectActivePostOrder(GameObject& object, std::vector<GameObject*>& out) {
    if (!object._activeInHierarchy) {
        return;
    }
    for (GameObject* child : object._children) {
        CollectActivePostOrder(*child, out);
    }
    out.push_back(&object);
}

void SceneGraph::Deactivate(GameObject& object) {
    // The whole subtree reads inactive before the first OnDisable, so a hook that
    // activates something inside it only sets its flag.
    std::vector<GameObject*> order;
    CollectActivePostOrder(object, order);
    for (GameObject* g : order) {
        g->_activeInHierarchy = false;
    }
    for (GameObject* g : order) {
        const std::vector<Component*> components = g->_components;
        for (Component* c : components) {
            if (g->_activeInHierarchy) {
                break; // activated again by a hook; its components keep their state
            }
            // SetEnabled does not stop routines, so they are stopped here for disabled components
            // too, which SendDisable passes over.
            _state.Routines.StopAllFor(*c);
            SendDisable(*c);
        }
    }
}

// Looks upwards from the root of each open activation walk. With a walk on B, whose parent is A, a
// change to A is refused while a change to a child of B is not.
bool SceneGraph::IsInActivationWalk(const GameObject& object) const {
    for (const GameObject* root : _activationRoots) {
        if (root->IsChildOf(&object)) {
            return true;
        }
    }
    return false;
}

void SceneGraph::SetActive(GameObject& object, bool active) {
    if (object.IsDestroyed() || object._activeSelf == active) {
        return;
    }
    if (IsInActivationWalk(object)) {
        Detail::ReportMisuse(std::string("SetActive(") + (active ? "true" : "false") + ") on \"" +
                                 object.GetName() +
                                 "\" refused: it (or an object under it) is being activated or deactivated; "
                                 "do it after this change, e.g. with Engine::CallLater(0, ...)",
                             &object);
        return;
    }
    object._activeSelf = active;
    ++_structureVersion;
    const bool parentActive = object._parent == nullptr || object._parent->_activeInHierarchy;
    const bool nowActive = active && parentActive;
    // Under an inactive parent the flag alone changes: SetActive(true) gives nowActive false,
    // equal to the current state, and Activate picks the object up when the parent comes on.
    if (nowActive == object._activeInHierarchy) {
        return;
    }
    WalkScope walk(*this, &object);
    if (nowActive) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

// On an inactive object SendEnable returns without a hook, and Activate makes up for it later. No
// WalkScope is opened here, so a SetParent called from the hook is applied at once unless an outer
// walk is open.
void SceneGraph::SetEnabled(Component& c, bool enabled) {
    if (c.IsDestroyed() || c._enabled == enabled) {
        return;
    }
    c._enabled = enabled;
    ++_structureVersion;
    if (enabled) {
        SendEnable(c);
    } else {
        SendDisable(c);
    }
}

// ---- hierarchy --------------------------------------------------------------------------

void SceneGraph::Detach(GameObject& object) {
    auto& siblings = object._parent != nullptr ? object._parent->_children : _roots;
    auto it = std::find(siblings.begin(), siblings.end(), &object);
    if (it != siblings.end()) {
        siblings.erase(it);
    }
    object._parent = nullptr;
}

// Appends, so a new or moved object becomes the last sibling. It does not take the object out of
// an earlier list; SetParent calls Detach first for that.
void SceneGraph::Attach(GameObject& object, GameObject* parent) {
    object._parent = parent;
    (parent != nullptr ? parent->_children : _roots).push_back(&object);
}

// True means the move was made, was not needed, or was queued for the end of the walk, where it
// can still be refused. A null parent stands for the root level. The checks come before the
// queueing, so a caller inside a walk learns at once of a move that is already impossible.
bool SceneGraph::SetParent(GameObject& object, GameObject* parent, bool worldPositionStays) {
    if (object.IsDestroyed()) {
        return false;
    }
    if (parent != nullptr && parent->IsDestroyed()) {
        WriteLog(LogType::Error,
                 "SetParent of \"" + object.GetName() + "\" refused: the new parent \"" + parent->GetName() +
                     "\" is destroyed",
                 "engine", &object);
        return false;
    }
    if (parent != nullptr && parent->IsChildOf(&object)) {
        Detail::ReportMisuse("SetParent of \"" + object.GetName() + "\" under \"" + parent->GetName() +
                                 "\" refused: it would make a cycle; pick a parent outside its own hierarchy",
                             &object);
        return false;
    }
    if (_walkDepth > 0) {
        // Changing the hierarchy under a walk would skip or repeat objects; applied when it ends.
        _pendingParents.push_back({MakeHandle(&object), MakeHandle(parent), parent == nullptr, worldPositionStays});
        return true;
    }
    if (object._parent == parent) {
        return true;
    }
    GameObject* const oldParent = object._parent;
    Transform& t = object._transform;
    // World values are taken while the old parent is still in place; once it changes, the same
    // local values give another place in the world.
    const Vector3 worldPosition = t.GetPosition();
    const float worldRotation = t.GetRotation();
    const Vector3 worldScale = t.GetLossyScale();
    const bool wasKept = object.IsKeptAcrossLoads();

    Detach(object);
    Attach(object, parent);
    ++_structureVersion;
    // A root keeps the load rule of the hierarchy it left; a child follows its new root.
    object._keptAcrossLoads = parent == nullptr && wasKept;

    if (worldPositionStays) {
        if (parent == nullptr) {
            t.SetLocalPosition(worldPosition);
            t.SetLocalRotation(worldRotation);
            t.SetLocalScale(worldScale);
        } else {
            const Transform& p = parent->_transform;
            const Vector3 parentScale = p.GetLossyScale();
            // A parent scale of 0 has no inverse, so that axis gets 0 instead of a division by
            // zero. A world scale of 6 under a parent scale of 2 becomes 3, and a world rotation
            // of 90 under a parent at 30 becomes 60.
            auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
            t.SetLocalPosition(p.InverseTransformPoint(worldPosition));
            t.SetLocalRotation(worldRotation - p.GetRotation());
            t.SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                             divide(worldScale.z, parentScale.z)});
        }
    }

    // Moving between an active and an inactive parent switches the subtree without touching
    // _activeSelf. The walk closes before the notifications below, so moves queued by its hooks
    // are applied first.
    const bool nowActive = object._activeSelf && (parent == nullptr || parent->_activeInHierarchy);
    if (nowActive != object._activeInHierarchy) {
        WalkScope walk(*this, &object);
        if (nowActive) {
            Activate(object);
        } else {
            Deactivate(object);
        }
    }
    // Told once the move has settled, activation included.
    NotifyChildrenChanged(oldParent);
    NotifyChildrenChanged(parent);
    return true;
}

int SceneGraph::GetSiblingIndex(const GameObject& object) const {
    const auto& siblings = object._parent != nullptr ? object._parent->_children : _roots;
    const auto it = std::find(siblings.begin(), siblings.end(), &object);
    return it != siblings.end() ? static_cast<int>(it - siblings.begin()) : -1;
}

bool SceneGraph::SetSiblingIndex(GameObject& object, int index) {
    if (object.IsDestroyed()) {
        WriteLog(LogType::Error,
                 "SetSiblingIndex of \"" + object.GetName() + "\" refused: it is destroyed; order only live objects",
                 "engine", &object);
        return false;
    }
    if (_walkDepth > 0) {
        // Reordering children under a walk would skip or repeat objects; applied when it ends.
        PendingParent move;
        // Parent stays unset, as EndWalk reads IsSiblingMove first. The index is stored unclamped
        // and fitted to the sibling list as it stands when the move is applied.
        move.Child = MakeHandle(&object);
        move.IsSiblingMove = true;
        move.SiblingIndex = index;
        _pendingParents.push_back(move);
        return true;
    }
    auto& siblings = object._parent != nullptr ? object._parent->_children : _roots;
    const auto it = std::find(siblings.begin(), siblings.end(), &object);
    if (it == siblings.end()) {
        return false;
    }
    const auto from = static_cast<std::size_t>(it - siblings.begin());
    // Indices out of range are clamped: with 4 siblings, 10 becomes 3 and -1 becomes 0. The list
    // holds at least the object itself, so the upper bound is not negative.
    const auto to = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size()) - 1));
    if (from == to) {
        return true;
    }
    // The index is the final place, counted after the removal: moving A to 2 in A B C D first
    // leaves B C D, and the insertion gives B C A D.
    siblings.erase(it);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), &object);
    ++_structureVersion;
    return true;
}

// Accepts null, which stands for the root level or a parent destroyed meanwhile. Disabled
// components are told too, provided their Awake was called.
void SceneGraph::NotifyChildrenChanged(GameObject* parent) {
    if (parent == nullptr || parent->IsDestroyed()) {
        return;
    }
    // Copied: a hook may add components to the parent.
    const std::vector<Component*> components = parent->_components;
    for (Component* c : components) {
        if (c->IsDestroyed() || !c->_awoken) {
            continue;
        }
        CallHook(*c, "OnTransformChildrenChanged", [c] { c->OnTransformChildrenChanged(); });
    }
}

void SceneGraph::DontDestroyOnLoad(GameObject& object) {
    if (object.IsDestroyed()) {
        return;
    }
    if (object._parent != nullptr) {
        WriteLog(LogType::Warning,
                 "DontDestroyOnLoad only works for root objects; \"" + object.GetName() +
                     "\" has a parent: detach it first with SetParent(nullptr)",
                 "engine", &object);
        return;
    }
    object._keptAcrossLoads = true;
}

// ---- per frame ----------------------------------------------------------------------------

void SceneGraph::RunStarts() {
    // Components enabled by a Start are started in the same pass, before any Update.
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        // Read by index, since a Start may append to the queue and move its storage. The handle
        // gives null for a component destroyed after it was queued.
        Component* c = _startQueue[i].Get();
        if (c == nullptr) {
            continue;
        }
        c->_startQueued = false;
        if (c->_started || !c->_enableSent) {
            continue;
        }
        c->_started = true;
        CallHook(*c, "Start", [c] { c->Start(); });
    }
    _startQueue.clear();
}

// Calls the hook in the order the components were added, which CompactComponents preserves. The
// conditions are read right before the call, so a component disabled or destroyed by an earlier
// hook of the same pass is skipped.
void SceneGraph::RunPerFrame(void (Component::*hook)(), const char* hookName) {
    // While this is above 0, CompactComponents leaves the list alone, so a flush from within a
    // hook cannot shift entries under the index; freed ones turn into null.
    ++_componentWalkDepth;
    // Components added during the walk are appended past `count` and wait for next frame.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c == nullptr || c->IsDestroyed() || !c->_started || !c->_enableSent) {
            continue;
        }
        CallHook(*c, hookName, [c, hook] { (c->*hook)(); });
    }
    --_componentWalkDepth;
}

void SceneGraph::RunUpdates() { RunPerFrame(&Component::Update, "Update"); }
void SceneGraph::RunLateUpdates() { RunPerFrame(&Component::LateUpdate, "LateUpdate"); }

// Unlike RunPerFrame this asks for Awake alone, so disabled or not yet started components hear of
// focus, pause and quit as well.
template <class Fn>
void SceneGraph::Broadcast(const char* hookName, Fn&& fn) {
    ++_componentWalkDepth;
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c == nullptr || c->IsDestroyed() || !c->_awoken) {
            continue;
        }
        CallHook(*c, hookName, [&] { fn(*c); });
    }
    --_componentWalkDepth;
}

void SceneGraph::BroadcastFocus(bool hasFocus) {
    Broadcast("OnApplicationFocus", [hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}
void SceneGraph::BroadcastPause(bool paused) {
    Broadcast("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}
void SceneGraph::BroadcastQuit() {
    Broadcast("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

std::vector<Component*> SceneGraph::GetLiveComponents() const {
    std::vector<Component*> live;
    live.reserve(_components.size() - _freedComponents);
    for (Component* c : _components) {
        if (c != nullptr && !c->IsDestroyed()) {
            live.push_back(c);
        }
    }
    return live;
}

// Closes the gaps left by FreeAll. _listIndex is rewritten along with the entry because FreeAll
// finds entries by it: A, null, B becomes A, B, and B's index goes from 2 to 1.
void SceneGraph::CompactComponents() {
    if (_componentWalkDepth > 0 || _freedComponents == 0) {
        return;
    }
    std::size_t out = 0;
    for (Component* c : _components) {
        if (c != nullptr) {
            c->_listIndex = out;
            _components[out++] = c;
        }
    }
    _components.resize(out);
    _freedComponents = 0;
}

// ---- destruction ----------------------------------------------------------------------------

void SceneGraph::MarkComponent(Component& c) {
    // From here on ObjectTable::Resolve returns null for the component, while its memory stays
    // until FreeAll. The hooks are left to FinalizeComponent.
    c._destroyed = true;
    ++_structureVersion;
    _state.Routines.StopAllFor(c);
}

void SceneGraph::MarkTree(GameObject& object) {
    object._destroyed = true;
    ++_structureVersion;
    for (Component* c : object._components) {
        if (!c->IsDestroyed()) {
            MarkComponent(*c);
        }
    }
    for (GameObject* child : object._children) {
        MarkTree(*child);
    }
}

void SceneGraph::Destroy(GameObject& object) {
    if (object.IsDestroyed()) {
        return;
    }
    MarkTree(object);
    // The top object alone is queued, since FinalizeTree reaches the rest. The queue holds raw
    // pointers because a marked object no longer resolves by slot and serial; FreeAll runs once
    // the queue is empty.
    _destroyQueue.push_back(&object);
}

void SceneGraph::Destroy(Component& component) {
    if (component.IsDestroyed()) {
        return;
    }
    MarkComponent(component);
    _destroyQueue.push_back(&component);
}

void SceneGraph::FinalizeComponent(Component& c, std::vector<Object*>& toFree) {
    if (c._finalized) {
        return; // destroyed alone, then again with its object
    }
    // Set before the hooks so that the component enters toFree once; a second entry would free it
    // twice.
    c._finalized = true;
    SendDisable(c);
    // A component on an object that was not yet active has had no Awake, and so gets no OnDestroy
    // either.
    if (c._awoken) {
        CallHook(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    toFree.push_back(&c);
}

void SceneGraph::FinalizeTree(GameObject& object, std::vector<Object*>& toFree) {
    if (object._finalized) {
        return; // destroyed alone, then again with its parent
    }
    object._finalized = true;
    // Going through the children first also puts them ahead of their parent in toFree, an order
    // FreeAll depends on when it reads _parent.
    const std::vector<GameObject*> children = object._children;
    for (GameObject* child : children) {
        FinalizeTree(*child, toFree);
    }
    object._activeInHierarchy = false;
    const std::vector<Component*> components = object._components;
    for (Component* c : components) {
        FinalizeComponent(*c, toFree);
    }
    toFree.push_back(&object);
}

std::vector<Handle<GameObject>> SceneGraph::FreeAll(std::vector<Object*>& toFree) {
    // Freed only after every OnDisable/OnDestroy of this flush ran, so a hook may still
    // touch another dying object through a raw pointer it kept. Sorted before freeing:
    // a freed object can no longer tell what it was.
    std::vector<Component*> components;
    std::vector<GameObject*> objects;
    for (Object* o : toFree) {
        if (auto* c = dynamic_cast<Component*>(o)) {
            components.push_back(c);
        } else if (auto* g = dynamic_cast<GameObject*>(o)) {
            objects.push_back(g);
        }
    }
    toFree.clear();
    ++_structureVersion; // caches may hold pointers to what is freed here
    // Components go before objects because the owner's list is edited here. The entry in
    // _components becomes null instead of being erased, which keeps the other _listIndex values
    // valid.
    for (Component* c : components) {
        auto& list = c->_gameObject->_components;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        _components[c->_listIndex] = nullptr;
        ++_freedComponents;
        _state.Objects.Free(c);
    }
    std::vector<Handle<GameObject>> parents;
    for (GameObject* g : objects) {
        // Children are listed before their parent, so the parent is still there.
        GameObject* parent = g->_parent;
        Detach(*g);
        _state.Objects.Free(g);
        // Dying parents are left out, and a parent that lost three children is listed once.
        // Handles are returned because a hook run for one parent may destroy the next.
        if (parent != nullptr && !parent->IsDestroyed()) {
            const Handle<GameObject> handle = MakeHandle(parent);
            if (std::find(parents.begin(), parents.end(), handle) == parents.end()) {
                parents.push_back(handle);
            }
        }
    }
    return parents;
}

void SceneGraph::FlushDestroyed() {
    // A flush asked for by a hook of the running flush ends here; what it wanted gone stays in
    // _destroyQueue for the outer loop or the next flush.
    if (_flushing || _destroyQueue.empty()) {
        CompactComponents();
        return;
    }
    _flushing = true;
    std::vector<Object*> toFree;
    {
        // With no activation root this scope does not make SetActive refuse calls from the hooks,
        // but hierarchy changes wait until it closes, after the dead objects are freed.
        WalkScope walk(*this, nullptr);
        // Hooks may destroy more; those are finalized in the next round of this flush.
        while (!_destroyQueue.empty()) {
            auto queue = std::move(_destroyQueue);
            _destroyQueue.clear();
            for (Object* o : queue) {
                if (auto* g = dynamic_cast<GameObject*>(o)) {
                    FinalizeTree(*g, toFree);
                } else if (auto* c = dynamic_cast<Component*>(o)) {
                    FinalizeComponent(*c, toFree);
                }
            }
        }
        // Parents hear of lost children only now, so their hooks see just the children that
        // remain; what those hooks destroy waits for the next flush.
        for (const Handle<GameObject>& parent : FreeAll(toFree)) {
            NotifyChildrenChanged(parent.Get());
        }
    }
    _flushing = false;
    CompactComponents();
}

void SceneGraph::DestroyUnkept() {
    const std::vector<GameObject*> roots = _roots;
    for (GameObject* root : roots) {
        // The flag is tested on roots alone, so a kept root saves its whole subtree.
        if (!root->_keptAcrossLoads) {
            Destroy(*root);
        }
    }
    FlushDestroyed();
}

void SceneGraph::DestroyAll() {
    // Hooks at shutdown may create objects; a few rounds catch them, then the rest is
    // freed without hooks so shutdown always ends.
    constexpr int MaxRounds = 8;
    // Kept roots go too. If hooks create a new root in each round, the 8 rounds run out and what
    // remains falls to the code below.
    for (int round = 0; round < MaxRounds && !_roots.empty(); ++round) {
        const std::vector<GameObject*> roots = _roots;
        for (GameObject* root : roots) {
            Destroy(*root);
        }
        FlushDestroyed();
    }
    if (!_roots.empty()) {
        WriteLog(LogType::Warning,
                 "objects kept being created while the engine context ended; freed without OnDestroy", "engine");
        std::vector<Object*> toFree;
        std::vector<GameObject*> stack = _roots;
        std::vector<GameObject*> order;
        // For R holding A and B, with C under A, order becomes R, B, A, C; its reverse C, A, B, R
        // has children ahead of their parents, as FreeAll needs.
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            order.push_back(g);
            for (GameObject* child : g->_children) {
                stack.push_back(child);
            }
        }
        // Parents were pushed before children: reverse so children are freed first.
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            (*it)->_destroyed = true;
            for (Component* c : (*it)->_components) {
                c->_destroyed = true;
                c->_awoken = false;
                c->_enableSent = false;
                toFree.push_back(c);
            }
        }
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            toFree.push_back(*it);
        }
        FreeAll(toFree);
    }
    // Dropped because the queue holds raw pointers, which may name objects freed above.
    _destroyQueue.clear();
    _startQueue.clear();
    _pendingParents.clear();
    CompactComponents();
}

} // namespace Engine
