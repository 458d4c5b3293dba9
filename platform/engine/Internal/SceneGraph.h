#pragma once
// The scene of a context: root objects, the component list in creation order, the
// lifecycle walks (activation parent-first, deactivation and destruction children-first),
// the Start queue, the destroy queue and the reparenting queued during walks.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Internal/ObjectTable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class EngineState;

class SceneGraph {
public:
    explicit SceneGraph(EngineState& state) : _state(state) {}
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    GameObject* CreateObject(std::string name, GameObject* parent);
    bool BeginAddComponent(GameObject& object, const std::string& typeName);
    void AbortAddComponent();
    void FinishAddComponent(GameObject& object, std::unique_ptr<Component> component);
    /// The owner and slot of the component being constructed (Component's constructor).
    static bool TakePending(Component& component);

    void SetActive(GameObject& object, bool active);
    bool SetParent(GameObject& object, GameObject* parent, bool worldPositionStays);
    int GetSiblingIndex(const GameObject& object) const;
    bool SetSiblingIndex(GameObject& object, int index);
    void SetEnabled(Component& component, bool enabled);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    /// OnDisable/OnDestroy of everything marked, children-first, then frees it all.
    void FlushDestroyed();
    /// Marks every root not kept across loads and flushes (scene load).
    void DestroyUnkept();
    /// Destroys everything (context end); objects created meanwhile are destroyed too.
    void DestroyAll();

    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    std::vector<Component*> GetLiveComponents() const;
    /// Bumped by every change of which objects and components are there, active, enabled,
    /// where and in which order; caches of the hierarchy (the UI's) rebuild when it moves.
    std::uint64_t GetStructureVersion() const { return _structureVersion; }
    const std::vector<GameObject*>& GetRoots() const { return _roots; }

private:
    template <class Fn>
    void CallHook(Component& component, const char* hookName, Fn&& fn);
    template <class Fn>
    void Broadcast(const char* hookName, Fn&& fn);

    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    static void CollectActivePostOrder(GameObject& object, std::vector<GameObject*>& out);
    void SendEnable(Component& component);
    void SendDisable(Component& component);
    void QueueStart(Component& component);
    void MarkTree(GameObject& object);
    void MarkComponent(Component& component);
    void FinalizeTree(GameObject& object, std::vector<Object*>& toFree);
    void FinalizeComponent(Component& component, std::vector<Object*>& toFree);
    /// Frees everything listed; returns the live parents that lost a child.
    std::vector<Handle<GameObject>> FreeAll(std::vector<Object*>& toFree);
    void NotifyChildrenChanged(GameObject* parent);
    void Detach(GameObject& object);
    void Attach(GameObject& object, GameObject* parent);
    bool IsInActivationWalk(const GameObject& object) const;
    void RunPerFrame(void (Component::*hook)(), const char* hookName);
    void CompactComponents();
    void EndWalk();

    struct WalkScope {
        WalkScope(SceneGraph& graph, GameObject* activationRoot);
        ~WalkScope();
        SceneGraph& Graph;
        bool IsActivation;
    };

    /// A reparenting or a sibling move asked for during a walk, applied in order at its end.
    struct PendingParent {
        Handle<GameObject> Child;
        Handle<GameObject> Parent; ///< null handle: to the root
        bool ToRoot = false;
        bool WorldPositionStays = true;
        bool IsSiblingMove = false; ///< then only SiblingIndex counts
        int SiblingIndex = 0;
    };

    EngineState& _state;
    std::vector<GameObject*> _roots;
    std::vector<Component*> _components;      ///< creation order; null where freed until compacted
    std::size_t _freedComponents = 0;
    int _componentWalkDepth = 0;              ///< per-frame walks in progress (no compaction)
    int _walkDepth = 0;                       ///< activation or destruction walks in progress
    std::vector<GameObject*> _activationRoots;
    std::vector<PendingParent> _pendingParents;
    std::vector<Handle<Component>> _startQueue;
    std::vector<Object*> _destroyQueue;       ///< marked tops: GameObjects or single components
    std::vector<SlotReservation> _addStack;   ///< reservations of AddComponent calls in progress
    bool _flushing = false;
    std::uint64_t _structureVersion = 1;
};

} // namespace Engine
