/*
 * Builds box colliders in an engine context and checks what rays and point picks find among them.
 * Each test gets its own fixture, places its boxes through AddBox, and mostly compares the name
 * HitName returns, where an empty string stands for a miss. The tests go from layer names and
 * masks to the nearest hit, then to the states that hide a collider, and last to transforms and
 * picking by depth.
 */
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so _engine is already there when the layer is
    // defined.
    PhysicsTest() : _cellLayer(LayerMask::DefineLayer("BoardCell")) {}

    BoxCollider* AddBox(const std::string& name, Vector3 position, int layer = 0, Vector3 size = {1, 1, 1}) {
        GameObject* o = GameObject::Create(name);
        o->GetTransform()->SetPosition(position);
        o->SetLayer(layer);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // A miss and an object without a name would look alike here, so each box in these tests needs
    // a name.
    std::string HitName(Vector3 origin, std::uint32_t mask, Vector3 direction = {0, 0, 1}, float length = 100.0f) {
        const auto hit = Physics::Raycast(origin, direction, length, mask);
        return hit ? hit->GetGameObject()->GetName() : "";
    }

    BpTest::EngineTestContext _engine;
    int _cellLayer;
};

TEST_F(PhysicsTest, LayersHaveNamesAndMasks) {
    EXPECT_GE(_cellLayer, 8);
    EXPECT_EQ(LayerMask::DefineLayer("BoardCell"), _cellLayer) << "the same name is the same layer";
    EXPECT_EQ(LayerMask::NameToLayer("BoardCell"), _cellLayer);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::LayerToName(_cellLayer), "BoardCell");
    // A 32-bit mask has bits 0 to 31, so 40 can't be a layer; the lookup must give an empty name.
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // The unknown name adds no bit. With _cellLayer at 8, for example, the mask is 1 + 256 = 257.
    EXPECT_EQ(LayerMask::GetMask({"Default", "BoardCell", "Nowhere"}), 1u | (1u << _cellLayer));
    ScopedLogMute mute;
    EXPECT_EQ(LayerMask::DefineLayer(""), -1);
}

TEST_F(PhysicsTest, TheNearestBoxOnTheAskedLayerIsHit) {
    const std::uint32_t cells = LayerMask::GetMask({"BoardCell"});
    AddBox("far cell", {0, 0, 10}, _cellLayer);
    AddBox("near cell", {0, 0, 0}, _cellLayer);
    AddBox("block", {0, 0, -20}, 0); // nearer, but on another layer
    AddBox("side cell", {3, 0, 0}, _cellLayer);

    const auto hit = Physics::Raycast({0.2f, -0.3f, -50}, {0, 0, 1}, 100.0f, cells);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->GetGameObject()->GetName(), "near cell");
    // The unit box spans z -0.5 to 0.5. From z -50 its near face is 49.5 away, so distance is
    // measured to the face and not to the centre.
    EXPECT_FLOAT_EQ(hit->Distance, 49.5f);
    EXPECT_FLOAT_EQ(hit->Point.z, -0.5f);
    EXPECT_EQ(HitName({0, 0, -50}, LayerMask::Everything), "block");
    // This box spans x 2.5 to 3.5, and the near cell ends at x 0.5, so 3.4 hits while 1.6 falls in
    // the gap.
    EXPECT_EQ(HitName({3.4f, 0.4f, -50}, cells), "side cell");
    EXPECT_EQ(HitName({1.6f, 0, -50}, cells), "") << "between the boxes";
    // A ray of 40 from z -50 ends at z -10, short of the face at -0.5.
    EXPECT_EQ(HitName({0, 0, -50}, cells, {0, 0, 1}, 40.0f), "") << "too short to reach";
    EXPECT_EQ(HitName({0, 0, -50}, cells, {0, 0, -1}), "") << "pointing away";
    EXPECT_EQ(HitName({0, 0, 5}, cells), "far cell") << "boxes behind the origin are not hit";
    EXPECT_EQ(HitName({0, 0, 0}, cells), "far cell") << "nor the box the ray starts in";
    EXPECT_FALSE(Physics::Raycast({0, 0, -50}, {0, 0, 0}, 100.0f, cells).has_value());
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOnActiveObjectsAndDefaultLayersAreHit) {
    BoxCollider* box = AddBox("box", {0, 0, 0});
    EXPECT_EQ(HitName({0, 0, -5}, LayerMask::DefaultRaycastLayers), "box");
    box->SetEnabled(false);
    EXPECT_EQ(HitName({0, 0, -5}, LayerMask::Everything), "");
    // Enabled again first, so that only the inactive object can explain the next miss.
    box->SetEnabled(true);
    box->GetGameObject()->SetActive(false);
    EXPECT_EQ(HitName({0, 0, -5}, LayerMask::Everything), "");
    box->GetGameObject()->SetActive(true);
    box->GetGameObject()->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    EXPECT_EQ(HitName({0, 0, -5}, LayerMask::DefaultRaycastLayers), "");
    Destroy(box->GetGameObject());
    EXPECT_EQ(HitName({0, 0, -5}, LayerMask::Everything), "") << "gone at once, before the flush";
}

TEST_F(PhysicsTest, TheBoxFollowsItsObjectsScaleTurnAndCentre) {
    GameObject* board = GameObject::Create("board");
    board->GetTransform()->SetPosition({10, 0, 0});
    board->GetTransform()->SetLocalScale({2, 2, 1});
    BoxCollider* cell = AddBox("cell", {0, 0, 0});
    // With false the cell keeps its local position (0, 0, 0) and so moves to the board.
    cell->GetGameObject()->SetParent(board, false);
    cell->SetCenter({1, 0, 0});
    // Local centre (1, 0) under a board at x 10 scaled 2: world x 12, 2 units wide.
    EXPECT_EQ(HitName({12.9f, 0.9f, -5}, LayerMask::Everything), "cell");
    EXPECT_EQ(HitName({13.1f, 0, -5}, LayerMask::Everything), "");

    GameObject* turned = GameObject::Create("turned");
    turned->GetTransform()->SetPosition({0, 20, 0});
    turned->GetTransform()->SetRotation(90.0f);
    turned->AddComponent<BoxCollider>()->SetSize({4, 1, 1});
    // Turned by 90 degrees, the box spans y 18 to 22 and x -0.5 to 0.5, so y 21.9 is inside and x
    // 1.9 is not.
    EXPECT_EQ(HitName({0, 21.9f, -5}, LayerMask::Everything), "turned") << "the long side now runs along y";
    EXPECT_EQ(HitName({1.9f, 20, -5}, LayerMask::Everything), "");
}

TEST_F(PhysicsTest, PickFrontmostTakesTheSmallestZ) {
    AddBox("back", {0, 0, 0});
    AddBox("front", {0.5f, 0, -50});
    AddBox("other", {0, 5, -60});
    // The point lies in both "back" and "front", whose x range is 0 to 1. "other" has a smaller z
    // still, but starts at y 4.5.
    BoxCollider* picked = Physics::PickFrontmost({0.1f, 0.1f});
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->GetGameObject()->GetName(), "front");
    EXPECT_EQ(Physics::PickFrontmost({-0.4f, 0})->GetGameObject()->GetName(), "back");
    EXPECT_EQ(Physics::PickFrontmost({20, 20}), nullptr);
}

} // namespace
