/*
 * Checks two scene helpers on objects made in a fresh engine context: one fetches a component or
 * adds it when absent, the other searches a tree by name. Both accept a null object and return
 * null.
 */
#include "Plinth/SceneObjectExtensions.h"

#include <gtest/gtest.h>

#include "PlinthTestSupport.h"

namespace {

using Plinth::SceneObjectExtensions;

class Marker : public Engine::Component {};

class SceneObjectExtensionsTest : public PlinthTest::EngineTest {};

TEST_F(SceneObjectExtensionsTest, GetOrAddComponentAddsOnlyOnce) {
    Engine::GameObject* object = Engine::GameObject::Create("holder");
    Marker* first = SceneObjectExtensions::GetOrAddComponent<Marker>(object);
    ASSERT_NE(first, nullptr);
    // The same pointer and a count of 1 together show that the second call found the component
    // instead of adding another.
    EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<Marker>(object), first);
    EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<Marker>(nullptr), nullptr);
}

TEST_F(SceneObjectExtensionsTest, FindChildByNameSearchesActiveObjectsDepthFirst) {
    Engine::GameObject* root = Engine::GameObject::Create("Panel");
    Engine::GameObject* a = Engine::GameObject::Create("A", root);
    Engine::GameObject* deep = Engine::GameObject::Create("Button", a);
    // Shares its name with the object under A but sits one level higher. A breadth-first search
    // would return this one; depth-first goes through A first and returns deep.
    Engine::GameObject* b = Engine::GameObject::Create("Button", root);
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden", root);
    Engine::GameObject* underHidden = Engine::GameObject::Create("Inner", hidden);
    hidden->SetActive(false);

    EXPECT_EQ(SceneObjectExtensions::FindChildByName(root, "Panel"), root) << "the object itself comes first";
    EXPECT_EQ(SceneObjectExtensions::FindChildByName(root, "Button"), deep);
    EXPECT_EQ(SceneObjectExtensions::FindChildByName(b, "Button"), b);
    EXPECT_EQ(SceneObjectExtensions::FindChildByName(root, "Hidden"), nullptr);
    // Inner was never deactivated itself; its inactive parent is enough to keep it out of the
    // search.
    EXPECT_EQ(SceneObjectExtensions::FindChildByName(root, "Inner"), nullptr);
    EXPECT_EQ(SceneObjectExtensions::FindChildByName(root, "button"), nullptr) << "names match exactly";
    EXPECT_EQ(SceneObjectExtensions::FindChildByName(root, ""), nullptr);
    EXPECT_EQ(SceneObjectExtensions::FindChildByName(nullptr, "A"), nullptr);
    (void)underHidden;
}

} // namespace
