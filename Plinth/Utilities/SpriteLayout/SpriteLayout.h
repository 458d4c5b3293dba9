#pragma once
// The base of the sprite layouts: keeps one item per direct child that has a sprite
// renderer, rebuilt when the component wakes and whenever a child joins or leaves. A child
// is taken as it is when it joins, so give it its renderer before parenting it here.
// Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <vector>

namespace Engine {
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace Plinth::Utilities {

class SpriteLayoutElement;
class SpriteTransform;

class SpriteLayout : public Engine::Component {
public:
    /// One laid-out child. Handles: a destroyed child's read as absent.
    struct Item {
        Engine::Handle<Engine::SpriteRenderer> Sprite;
        Engine::Handle<SpriteTransform> Transform;     ///< null when the child has none
        Engine::Handle<SpriteLayoutElement> Element;   ///< null when the child has none
    };

    const std::vector<Item>& GetItems() const { return items; }

    /// Rebuilds the items from the current children.
    virtual void UpdateItems();

    /// The direct children's objects in child order (destroyed ones, still listed until the
    /// end-of-frame flush, are left out). Pointers for this frame.
    static std::vector<Engine::GameObject*> GetAllChilderen(const Engine::Transform& transform);
    /// One item per object with a sprite renderer, in order; the others are skipped. The
    /// object's SpriteTransform, if any, is switched off so that it stops moving the child.
    static std::vector<Item> CreateItems(const std::vector<Engine::GameObject*>& objects);
    /// Each item's SizeWeight, or 1 for an item without an element.
    static std::vector<float> GetWeights(const std::vector<Item>& items);

protected:
    SpriteLayout() = default; // a base only: add a concrete layout

    void Awake() override;
    void OnTransformChildrenChanged() override;

    std::vector<Item> items;
};

} // namespace Plinth::Utilities
