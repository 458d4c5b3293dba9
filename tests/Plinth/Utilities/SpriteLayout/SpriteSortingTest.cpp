// Depth stacking of an object's children: the direction, the own z, and when it re-sorts.
#include "Plinth/Utilities/SpriteLayout/SpriteSorting.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Plinth::Utilities::SpriteSorting;

// Builds a parent object with children at known places, lets a SpriteSorting component on it
// rewrite their depths, and compares the z values read back. Child i is expected at the parent's z
// plus or minus 0.1 * i, with the sign taken from PositiveDirection. A sort is reached in three
// ways: by adding the component, by stepping the engine context, or by calling SortPositions on
// plain positions. The order of calls matters, because children present before the component is
// added are sorted at once, while later ones wait for a step.
class SpriteSortingTest : public ::testing::Test {
protected:
    // A stack at world z `ownZ` with `count` children at (i, 2i, 5).
    Engine::GameObject* MakeStack(float ownZ, int count) {
        Engine::GameObject* stack = Engine::GameObject::Create("stack");
        stack->GetTransform()->SetPosition({0.0f, 0.0f, ownZ});
        for (int i = 0; i < count; ++i) {
            AddChild(stack, static_cast<float>(i));
        }
        return stack;
    }
    static Engine::GameObject* AddChild(Engine::GameObject* stack, float x) {
        Engine::GameObject* child = Engine::GameObject::Create("child", stack);
        // The starting z of 5 is none of the depths the tests expect from a sort, so a child that
        // was passed over fails the comparison.
        child->GetTransform()->SetPosition({x, 2.0f * x, 5.0f});
        return child;
    }
    static std::vector<float> DepthsOf(const Engine::GameObject* stack) {
        std::vector<float> depths;
        for (const Engine::GameObject* child : stack->GetChildren()) {
            depths.push_back(child->GetTransform()->GetPosition().z);
        }
        return depths;
    }
    static void ExpectDepths(const Engine::GameObject* stack, const std::vector<float>& expected) {
        const std::vector<float> depths = DepthsOf(stack);
        // A failed ASSERT returns from this helper only, which keeps the loop below inside both
        // vectors; the calling test carries on.
        ASSERT_EQ(depths.size(), expected.size());
        for (std::size_t i = 0; i < depths.size(); ++i) {
            EXPECT_NEAR(depths[i], expected[i], 1e-5f) << "child " << i;
        }
    }

    BpTest::EngineTestContext _engine;
};

TEST_F(SpriteSortingTest, LaterChildrenComeNearerTheCameraByDefaultWhenItWakes) {
    Engine::GameObject* stack = MakeStack(0.0f, 3);
    auto* sorting = stack->AddComponent<SpriteSorting>();
    EXPECT_FALSE(sorting->PositiveDirection);
    // No Step has run yet, so these depths come from adding the component: the third child lies at
    // 0 - 2 * 0.1 = -0.2.
    ExpectDepths(stack, {0.0f, -0.1f, -0.2f});
    EXPECT_EQ(sorting->GetCashedDirection(), false);
    for (int i = 0; i < 3; ++i) {
        const Engine::Vector3 at = stack->GetChild(static_cast<std::size_t>(i))->GetTransform()->GetPosition();
        EXPECT_FLOAT_EQ(at.x, static_cast<float>(i)) << "x and y stay";
        EXPECT_FLOAT_EQ(at.y, 2.0f * static_cast<float>(i));
    }
}

TEST_F(SpriteSortingTest, ItSortsAgainWhenTheDirectionChangesAndOnlyThen) {
    Engine::GameObject* stack = MakeStack(1.0f, 3);
    auto* sorting = stack->AddComponent<SpriteSorting>();
    // Adding the component has already sorted downwards, so this flip has to be noticed by the
    // next Step, which gives the third child 1 + 2 * 0.1 = 1.2.
    sorting->PositiveDirection = true;
    _engine.Step();
    ExpectDepths(stack, {1.0f, 1.1f, 1.2f});
    EXPECT_EQ(sorting->GetCashedDirection(), true);

    // Nothing changed: a child moved by hand stays where it was put.
    Engine::GameObject* moved = stack->GetChild(2);
    // A sort would put this child back at 1.2, so a z of 7 after the next Step shows that none
    // ran.
    moved->GetTransform()->SetPosition({0.0f, 0.0f, 7.0f});
    _engine.Step();
    EXPECT_FLOAT_EQ(moved->GetTransform()->GetPosition().z, 7.0f);

    // The own z is read at the sort.
    stack->GetTransform()->SetPosition({0.0f, 0.0f, -1.0f});
    // Moving the parent is not what asks for the sort; flipping the direction is, and the new
    // depths then start from -1.
    sorting->PositiveDirection = false;
    _engine.Step();
    ExpectDepths(stack, {-1.0f, -1.1f, -1.2f});
}

TEST_F(SpriteSortingTest, ChildrenThatJoinOrLeaveAreSortedTheNextFrame) {
    Engine::GameObject* stack = MakeStack(0.0f, 2);
    auto* sorting = stack->AddComponent<SpriteSorting>();
    // This child joins after the first sort, so it keeps its z of 5 and only the pending flag is
    // raised.
    Engine::GameObject* late = AddChild(stack, 4.0f);
    EXPECT_TRUE(sorting->IsDelayedSort());
    EXPECT_FLOAT_EQ(late->GetTransform()->GetPosition().z, 5.0f) << "not before the frame";
    _engine.Step();
    EXPECT_FALSE(sorting->IsDelayedSort());
    ExpectDepths(stack, {0.0f, -0.1f, -0.2f});

    // The first child leaves at the flush; the others move up a place the frame after.
    Engine::Destroy(stack->GetChild(0));
    // Two steps are needed: the first removes the child and leaves a sort pending, the second
    // carries it out. The late child then goes from third place at -0.2 to second at -0.1.
    _engine.Step();
    EXPECT_TRUE(sorting->IsDelayedSort());
    _engine.Step();
    ExpectDepths(stack, {0.0f, -0.1f});
    EXPECT_FLOAT_EQ(late->GetTransform()->GetPosition().x, 4.0f);
}

TEST_F(SpriteSortingTest, SortPositionsReplacesOnlyTheDepths) {
    // The parent has no children here, so it supplies only the base z of 2 and the positions come
    // from the argument.
    Engine::GameObject* stack = MakeStack(2.0f, 0);
    auto* sorting = stack->AddComponent<SpriteSorting>();
    const std::vector<Engine::Vector3> given = {{1.0f, 2.0f, 9.0f}, {3.0f, 4.0f, 9.0f}, {5.0f, 6.0f, -9.0f}};
    const struct {
        bool PositiveDirection;
        std::vector<float> Depths;
    } cases[] = {{false, {2.0f, 1.9f, 1.8f}}, {true, {2.0f, 2.1f, 2.2f}}};
    for (const auto& c : cases) {
        // No Step follows the change, so SortPositions has to use the current flag: the third
        // position gets 2 - 0.2 = 1.8, then 2 + 0.2 = 2.2.
        sorting->PositiveDirection = c.PositiveDirection;
        const std::vector<Engine::Vector3> sorted = sorting->SortPositions(given);
        ASSERT_EQ(sorted.size(), given.size());
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            EXPECT_FLOAT_EQ(sorted[i].x, given[i].x);
            EXPECT_FLOAT_EQ(sorted[i].y, given[i].y);
            EXPECT_NEAR(sorted[i].z, c.Depths[i], 1e-5f) << "position " << i << ", positive " << c.PositiveDirection;
        }
    }
    EXPECT_TRUE(sorting->SortPositions({}).empty());
}

} // namespace
