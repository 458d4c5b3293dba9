#pragma once
// A scene object: a name, an active flag, a layer, a Transform, a parent and children,
// and components. Every GameObject is owned by the current engine context's scene.
//
// Handles and lifetime: Destroy() marks the object, its children and all their components
// at once (their handles stop resolving) and queues them; the end-of-frame flush calls
// OnDisable/OnDestroy children-first and frees them. Raw pointers stay valid until that
// flush, never across frames. Ending the engine context destroys every object.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class SceneGraph;

class GameObject final : public Object {
public:
    /// Creates an active object, a root of the active scene or a child of `parent`.
    /// Null (logged) without a current engine context or under a destroyed parent.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    ~GameObject() override;

    const std::string& GetName() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Activation runs OnEnable parent-first, deactivation OnDisable children-first.
    /// Refused (asserts in debug) from a hook while this object or one of its
    /// ancestors is itself being activated or deactivated.
    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    /// Active, and so is every ancestor.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    Transform* GetTransform() { return &_transform; }
    const Transform* GetTransform() const { return &_transform; }

    GameObject* GetParent() const { return _parent; }
    /// Moves this object under `parent` (null: to the scene root), last among its
    /// children. With `worldPositionStays` the world position, rotation and scale are
    /// kept. Refused (false, logged) for a cycle or a destroyed object; queued (true)
    /// during an activation or destruction walk.
    bool SetParent(GameObject* parent, bool worldPositionStays = true);
    /// The children in order. Copy before walking it if the walk may reparent or create.
    const std::vector<GameObject*>& GetChildren() const { return _children; }
    std::size_t GetChildCount() const { return _children.size(); }
    GameObject* GetChild(std::size_t index) const { return index < _children.size() ? _children[index] : nullptr; }
    /// True when `ancestor` is this object or one of its parents.
    bool IsChildOf(const GameObject* ancestor) const;

    /// The position among its parent's children (or among the scene's roots); later
    /// siblings draw in front on a canvas and are hit first. -1 without a context.
    int GetSiblingIndex() const;
    /// Moves it to `index` among its siblings (clamped to the first and last place), the
    /// others keeping their order. Refused (false, logged) for a destroyed object; queued
    /// (true) during an activation or destruction walk, like SetParent.
    bool SetSiblingIndex(int index);
    bool SetAsFirstSibling() { return SetSiblingIndex(0); }
    bool SetAsLastSibling();

    /// Attaches a new T constructed from `args`. Awake and OnEnable run at once when the
    /// object is active. Null (logged) when this object is destroyed or no context is current.
    /// The result belongs to the object; a pointer, valid until the object is flushed.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        if (!BeginAddComponent(GetTypeName<T>())) {
            return nullptr;
        }
        std::unique_ptr<T> component;
        try {
            component = std::make_unique<T>(std::forward<Args>(args)...);
        } catch (...) {
            AbortAddComponent();
            throw;
        }
        T* raw = component.get();
        FinishAddComponent(std::move(component));
        return raw;
    }

    /// The first attached component of type T (destroyed ones included until the flush).
    template <class T>
    T* GetComponent() const {
        for (Component* c : _components) {
            if (auto* t = dynamic_cast<T*>(c)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (Component* c : _components) {
            if (auto* t = dynamic_cast<T*>(c)) {
                found.push_back(t);
            }
        }
        return found;
    }
    /// Depth-first over this object and its descendants; inactive objects are skipped
    /// unless `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (GameObject* child : _children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    /// This object's component of type T, else the nearest ancestor's.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->_parent) {
            if (T* found = o->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    /// Every attached component, in the order they were added.
    const std::vector<Component*>& GetAllComponents() const { return _components; }

    Handle<GameObject> GetHandle() const { return Handle<GameObject>(const_cast<GameObject*>(this)); }

    /// Whether this object's root was marked by DontDestroyOnLoad.
    bool IsKeptAcrossLoads() const;

private:
    friend class SceneGraph;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject* object);

    explicit GameObject(std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        for (Component* c : _components) {
            if (auto* t = dynamic_cast<T*>(c)) {
                found.push_back(t);
            }
        }
        for (GameObject* child : _children) {
            child->CollectInChildren<T>(found, includeInactive);
        }
    }

    bool BeginAddComponent(const std::string& typeName);
    void AbortAddComponent();
    void FinishAddComponent(std::unique_ptr<Component> component);

    std::string _name;
    Transform _transform;
    GameObject* _parent = nullptr;          ///< null for a root object
    std::vector<GameObject*> _children;     ///< owned by the scene, ordered
    std::vector<Component*> _components;    ///< owned by the scene, in the order added
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;        ///< maintained by the activation walks
    bool _keptAcrossLoads = false;          ///< DontDestroyOnLoad on this (root) object
    bool _finalized = false;                ///< OnDisable/OnDestroy of its destruction sent
};

/// Marks `object` and everything attached to or below it for destruction at the end of
/// the frame; its handles stop resolving now. Null, destroyed or twice: harmless.
void Destroy(GameObject* object);
/// Marks one component for destruction at the end of the frame.
void Destroy(Component* component);

/// Keeps the root object `object` (and its children) across SceneManager::LoadScene. A
/// child is refused with a log line: detach it first (SetParent(nullptr)).
void DontDestroyOnLoad(GameObject* object);

namespace Detail {
/// Every live (not destroyed) component of the current context, in creation order.
std::vector<Component*> GetLiveComponents();
} // namespace Detail

/// The first live component of type T; objects inactive in the hierarchy are skipped
/// unless `includeInactive`. Null when none or no context is current.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Component* c : Detail::GetLiveComponents()) {
        if (auto* t = dynamic_cast<T*>(c)) {
            if (includeInactive || c->GetGameObject()->IsActiveInHierarchy()) {
                return t;
            }
        }
    }
    return nullptr;
}

/// Every live component of type T, in creation order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Component* c : Detail::GetLiveComponents()) {
        if (auto* t = dynamic_cast<T*>(c)) {
            if (includeInactive || c->GetGameObject()->IsActiveInHierarchy()) {
                found.push_back(t);
            }
        }
    }
    return found;
}

} // namespace Engine
