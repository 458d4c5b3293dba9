/*
 * Fills a pool by copying templates into inactive children and keeping their handles in one list.
 * Waking empties that list first, while later pooling calls append to it, so a caller that wants a
 * fresh set must clear the list itself. The item draw and the shuffle share one random engine, so
 * reseeding affects both.
 */
#include "game/presentation/Effects/ObjectPooler.h"

#include "Plinth/Debug.h"

#include <utility>

namespace BlockPuzzle {

ObjectPooler::ObjectPooler(Def def)
    : poolEverything(def.poolEverything),
      shuffleList(def.shuffleList),
      itemsToPool(std::move(def.itemsToPool)),
      _random(std::random_device{}()) {}

void ObjectPooler::Awake() {
    pooledObjects.clear();
    if (poolEverything && !itemsToPool.empty()) {
        PoolAll();
    } else {
        Plinth::Debug::LogWarning("No items to pool");
    }
    if (shuffleList && !pooledObjects.empty()) {
        ShufflePooledObjectsList();
    } else {
        Plinth::Debug::LogWarning("Can't shuffle list because there are no pooled objects");
    }
}

void ObjectPooler::PoolAll() {
    for (const PoolItem& item : itemsToPool) {
        Pool(item);
    }
}

void ObjectPooler::PickSpecificAndPool(int item) {
    if (item < 0 || static_cast<std::size_t>(item) >= itemsToPool.size()) {
        Plinth::Debug::LogErrorFormat("ObjectPooler: no pool item {0} (there are {1}); nothing pooled", item,
                                      itemsToPool.size());
        return;
    }
    Pool(itemsToPool[static_cast<std::size_t>(item)]);
}

void ObjectPooler::PickRandomAndPool() {
    if (itemsToPool.empty()) {
        return;
    }
    std::uniform_int_distribution<std::size_t> pick(0, itemsToPool.size() - 1);
    Pool(itemsToPool[pick(_random)]);
}

void ObjectPooler::ShufflePooledObjectsList() {
    if (pooledObjects.empty()) {
        return;
    }
    // The early return above keeps size() - 1 from wrapping on an empty list. With three copies,
    // the swap partners are drawn from 0 to 2, then 1 to 2, then 2 alone.
    const std::size_t last = pooledObjects.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        std::uniform_int_distribution<std::size_t> pick(i, last);
        std::swap(pooledObjects[i], pooledObjects[pick(_random)]);
    }
}

void ObjectPooler::Pool(const PoolItem& item) {
    if (!item.objectToPool) {
        return;
    }
    for (std::int32_t i = 0; i < item.maxAmountToPool; ++i) {
        Engine::GameObject* copy = item.objectToPool(GetGameObject());
        // A template that yields null ends this item's copies; those already made stay pooled.
        if (copy == nullptr) {
            return;
        }
        // Being inactive is what marks a copy as free for GetPooledObject.
        copy->SetActive(false);
        pooledObjects.push_back(copy->GetHandle());
    }
}

} // namespace BlockPuzzle
