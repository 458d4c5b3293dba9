/*
 * Turns the live children of the layout's object into items, in child order, when the component
 * wakes and when its child list changes. Each rebuild replaces the whole list: children are
 * collected first, then matched with their components. Weights are not stored with the items but
 * read from the elements when asked for.
 */
#include "Plinth/Utilities/SpriteLayout/SpriteLayout.h"

#include "Plinth/Utilities/SpriteLayout/SpriteLayoutElement.h"
#include "Plinth/Utilities/SpriteTransform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace Plinth::Utilities {

void SpriteLayout::Awake() { UpdateItems(); }

void SpriteLayout::OnTransformChildrenChanged() { UpdateItems(); }

void SpriteLayout::UpdateItems() { items = CreateItems(GetAllChilderen(*GetTransform())); }

std::vector<Engine::GameObject*> SpriteLayout::GetAllChilderen(const Engine::Transform& transform) {
    std::vector<Engine::GameObject*> children;
    for (Engine::GameObject* child : transform.GetGameObject().GetChildren()) {
        if (!child->IsDestroyed()) {
            children.push_back(child);
        }
    }
    return children;
}

std::vector<SpriteLayout::Item> SpriteLayout::CreateItems(const std::vector<Engine::GameObject*>& objects) {
    std::vector<Item> created;
    for (Engine::GameObject* object : objects) {
        auto* renderer = object != nullptr ? object->GetComponent<Engine::SpriteRenderer>() : nullptr;
        if (renderer == nullptr || renderer->IsDestroyed()) {
            continue;
        }
        auto* transform = object->GetComponent<SpriteTransform>();
        if (transform != nullptr) {
            transform->SetEnabled(false); // the layout places this child from now on
        }
        // Only the renderer is required here; transform and element may be null, and the child
        // still gets its item.
        created.push_back({Engine::MakeHandle(renderer), Engine::MakeHandle(transform),
                           Engine::MakeHandle(object->GetComponent<SpriteLayoutElement>())});
    }
    return created;
}

std::vector<float> SpriteLayout::GetWeights(const std::vector<Item>& items) {
    std::vector<float> weights;
    weights.reserve(items.size());
    for (const Item& item : items) {
        // Read through the handle on each call, so a changed SizeWeight counts without a rebuild,
        // and an element destroyed since the last one falls back to 1.
        const SpriteLayoutElement* element = item.Element.Get();
        weights.push_back(element != nullptr ? element->SizeWeight : 1.0f);
    }
    return weights;
}

} // namespace Plinth::Utilities
