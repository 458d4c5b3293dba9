#pragma once
// A small pool of scene objects made from templates: each item's template is copied a fixed
// number of times as inactive children of the pooler. An inactive copy is free, an active
// one is in use; nothing is made when a copy is asked for, so a caller finds none when all
// are busy. Main thread only.
#include "game/presentation/Skins/SkinPack.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <cstdint>
#include <random>
#include <vector>

namespace BlockPuzzle {

/// One item of a pool: a template and how many copies of it to make.
struct ObjectPoolItem {
    ObjectTemplate objectToPool;      ///< makes one copy under the given parent
    std::int32_t maxAmountToPool = 0; ///< copies to make
};

/// What a pooler does when it wakes; read by the constructor and not kept.
struct ObjectPoolerDef {
    bool poolEverything = false; ///< PoolAll at wake-up
    bool shuffleList = false;    ///< then shuffle the copies
    std::vector<ObjectPoolItem> itemsToPool;
};

class ObjectPooler : public Engine::Component {
public:
    using PoolItem = ObjectPoolItem;
    using Def = ObjectPoolerDef;

    explicit ObjectPooler(Def def = {});

    /// Every item in order: its maxAmountToPool inactive copies, appended.
    void PoolAll();
    /// The copies of item `item`, appended; an index outside the items does nothing.
    void PickSpecificAndPool(int item);
    /// The copies of an item drawn uniformly; nothing without items.
    void PickRandomAndPool();
    /// A uniform shuffle of the copies.
    void ShufflePooledObjectsList();

    /// The component T of the first free copy in list order; null when every copy is in use.
    /// A pointer for this frame.
    template <class T>
    T* GetPooledObject() const {
        for (const Engine::Handle<Engine::GameObject>& handle : pooledObjects) {
            Engine::GameObject* object = handle.Get();
            if (object != nullptr && !object->IsActiveSelf()) {
                return object->GetComponent<T>();
            }
        }
        return nullptr;
    }

    const std::vector<PoolItem>& GetItemsToPool() const { return itemsToPool; }
    /// The copies handed out, in order. Handles of destroyed copies read as absent.
    std::vector<Engine::Handle<Engine::GameObject>>& GetPooledObjects() { return pooledObjects; }
    const std::vector<Engine::Handle<Engine::GameObject>>& GetPooledObjects() const { return pooledObjects; }

    /// Reseeds the item draw and the shuffle (tests).
    void SetRandomSeed(std::uint32_t seed) { _random.seed(seed); }

protected:
    void Awake() override;

private:
    void Pool(const PoolItem& item);

    bool poolEverything = false;
    bool shuffleList = false;
    std::vector<PoolItem> itemsToPool;
    std::vector<Engine::Handle<Engine::GameObject>> pooledObjects;
    std::mt19937 _random;
};

} // namespace BlockPuzzle
