// The items of a sprite layout: which children they come from, what they hold, and that
// they follow the children as they join and leave.
#include "Plinth/Utilities/SpriteLayout/SpriteLayout.h"
#include "Plinth/Utilities/SpriteLayout/SpriteLayoutElement.h"
#include "Plinth/Utilities/SpriteTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "support/EngineTestContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Plinth::Utilities::SpriteLayout;
using Plinth::Utilities::SpriteLayoutElement;
using Plinth::Utilities::SpriteTransform;
using ::testing::ElementsAre;

// The base alone: it keeps items and moves nothing.
class PlainLayout : public SpriteLayout {};

// Builds finished sprite children and turns items into names, so that a test can compare a
// layout's items, in order, with a short list.
class SpriteLayoutTest : public ::testing::Test {
protected:
    // A child with a renderer showing a 1 by 1 sprite, made at the root and then parented,
    // the way a finished child joins a layout.
    static Engine::GameObject* MakeSpriteChild(const std::string& name, Engine::GameObject* parent) {
        Engine::GameObject* child = Engine::GameObject::Create(name);
        auto sprite = std::make_shared<Engine::SpriteAsset>();
        sprite->Region = {0.0f, 0.0f, 100.0f, 100.0f};
        child->AddComponent<Engine::SpriteRenderer>()->SetSprite(sprite);
        // Without a parent the child stays at the root, for tests that hand objects to CreateItems
        // directly.
        if (parent != nullptr) {
            child->SetParent(parent);
        }
        return child;
    }

    // An item holds a handle whose Get gives null once the renderer is destroyed. Such an item is
    // listed as <gone> and not skipped, so tests can tell a dead item from a removed one.
    static std::vector<std::string> NamesOf(const std::vector<SpriteLayout::Item>& items) {
        std::vector<std::string> names;
        for (const SpriteLayout::Item& item : items) {
            const Engine::SpriteRenderer* renderer = item.Sprite.Get();
            names.push_back(renderer != nullptr ? renderer->GetName() : "<gone>");
        }
        return names;
    }

    BpTest::EngineTestContext _engine;
};

TEST_F(SpriteLayoutTest, AllChildrenAreTheDirectChildrenInOrder) {
    Engine::GameObject* parent = Engine::GameObject::Create("row");
    Engine::GameObject* a = Engine::GameObject::Create("a", parent);
    Engine::GameObject* b = Engine::GameObject::Create("b", parent);
    // Switching b off before the first check shows that the list goes by parenthood and not by
    // activity.
    b->SetActive(false);
    Engine::GameObject* c = Engine::GameObject::Create("c", parent);
    Engine::GameObject::Create("grandchild", a);
    EXPECT_THAT(SpriteLayout::GetAllChilderen(*parent->GetTransform()), ElementsAre(a, b, c))
        << "inactive children count, grandchildren do not";

    // No frame runs between this and the check, so the list must leave out a child that is marked
    // for destruction but not yet freed.
    Engine::Destroy(b);
    EXPECT_THAT(SpriteLayout::GetAllChilderen(*parent->GetTransform()), ElementsAre(a, c))
        << "a destroyed child is gone before the flush frees it";
    EXPECT_TRUE(SpriteLayout::GetAllChilderen(*c->GetTransform()).empty());
}

TEST_F(SpriteLayoutTest, ItemsAreMadeFromObjectsWithASpriteRendererOnly) {
    Engine::GameObject* plain = MakeSpriteChild("plain", nullptr);
    Engine::GameObject* bare = Engine::GameObject::Create("bare");
    Engine::GameObject* dressed = MakeSpriteChild("dressed", nullptr);
    dressed->GetTransform()->SetPosition({7.0f, 8.0f, 9.0f});
    // Added before CreateItems is called, since that call switches it off: otherwise it and the
    // layout would both set the object's position.
    auto* anchored = dressed->AddComponent<SpriteTransform>();
    auto* element = dressed->AddComponent<SpriteLayoutElement>();
    element->SizeWeight = 2.5f;

    const std::vector<SpriteLayout::Item> items = SpriteLayout::CreateItems({plain, bare, dressed});
    // bare has no renderer and is dropped, so dressed moves up to index 1; the order of the others
    // is kept.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Sprite.Get(), plain->GetComponent<Engine::SpriteRenderer>());
    // Both components are optional, and an object without them leaves null handles in its item,
    // which readers have to check.
    EXPECT_TRUE(items[0].Transform.IsNull());
    EXPECT_TRUE(items[0].Element.IsNull());
    EXPECT_EQ(items[1].Sprite.Get(), dressed->GetComponent<Engine::SpriteRenderer>());
    EXPECT_EQ(items[1].Transform.Get(), anchored);
    EXPECT_EQ(items[1].Element.Get(), element);
    // An item without an element weighs 1, so plain children get equal shares; dressed brings its
    // own 2.5.
    EXPECT_THAT(SpriteLayout::GetWeights(items), ElementsAre(1.0f, 2.5f));
    EXPECT_TRUE(SpriteLayout::GetWeights({}).empty());

    // Switched off, the SpriteTransform no longer moves its object.
    EXPECT_FALSE(anchored->IsEnabled());
    // Runs a frame in which an enabled SpriteTransform would have a chance to move its object away
    // from (7, 8, 9).
    _engine.Step();
    EXPECT_EQ(dressed->GetTransform()->GetPosition(), (Engine::Vector3{7.0f, 8.0f, 9.0f}));
}

TEST_F(SpriteLayoutTest, TheItemsFollowTheChildrenAsTheyJoinAndLeave) {
    Engine::GameObject* row = Engine::GameObject::Create("row");
    Engine::GameObject* a = MakeSpriteChild("a", row);
    Engine::GameObject::Create("label", row); // no renderer: no item
    MakeSpriteChild("b", row);
    auto* layout = row->AddComponent<PlainLayout>();
    EXPECT_THAT(NamesOf(layout->GetItems()), ElementsAre("a", "b")) << "made when the layout wakes";

    // Neither this join nor the unparenting below is followed by a frame, so the items must be
    // updated by the change of children itself.
    Engine::GameObject* c = MakeSpriteChild("c", row);
    EXPECT_THAT(NamesOf(layout->GetItems()), ElementsAre("a", "b", "c"));
    a->SetParent(nullptr);
    EXPECT_THAT(NamesOf(layout->GetItems()), ElementsAre("b", "c"));

    // Destroying differs from unparenting: the item keeps its slot with a dead handle until the
    // frame ends, so code that walks the items in between has to allow for a null sprite.
    Engine::Destroy(c);
    EXPECT_THAT(NamesOf(layout->GetItems()), ElementsAre("b", "<gone>")) << "until the end-of-frame flush";
    // The flush at the end of this frame frees c, and its item goes with it.
    _engine.Step();
    EXPECT_THAT(NamesOf(layout->GetItems()), ElementsAre("b"));
}

TEST_F(SpriteLayoutTest, ALayoutOnAnInactiveObjectTakesItsChildrenWhenItWakes) {
    Engine::GameObject* row = Engine::GameObject::Create("row");
    // Switched off before the component is added, so the layout is not woken by being added.
    row->SetActive(false);
    auto* layout = row->AddComponent<PlainLayout>();
    // Joins while the layout is still asleep and is not recorded; waking collects the children
    // present at that moment, so it is not lost.
    MakeSpriteChild("a", row);
    EXPECT_TRUE(layout->GetItems().empty()) << "not awake yet";
    row->SetActive(true);
    EXPECT_THAT(NamesOf(layout->GetItems()), ElementsAre("a"));

    // Once awake it keeps following them, active or not.
    row->SetActive(false);
    // The object is inactive again, as in the first part, but the layout has been awake once and
    // so takes b at once.
    MakeSpriteChild("b", row);
    EXPECT_THAT(NamesOf(layout->GetItems()), ElementsAre("a", "b"));
}

} // namespace
