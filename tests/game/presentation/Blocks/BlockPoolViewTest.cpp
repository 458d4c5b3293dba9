// The pool view on the real game scene, headless: its layout, the blocks it builds and the
// appear and clear animations.
#include "../GameSceneTestSupport.h"

#include "game/presentation/Layout/ScreenGeometry.h"
#include "game/rules/Block.h"
#include "game/rules/Utils.h"
#include "platform/engine/Application.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

using BlockPuzzle::BlockPoolView;
using BlockPuzzle::BlockView;
using BlockPuzzle::Shape;
using BlockPuzzle::SquaresGrid;
using Engine::Vector3;

// Checks the pool view through direct calls: Setup turns width, square size and height into slot
// positions, CreateBlockView fills the slots, and the two animations scale the blocks. Scheme
// marks (row, column) pairs in a 5 by 5 grid, and Create hands that grid and its trimmed form to
// the view. Blocks made this way get no model from the helper, so the test that needs one attaches
// it itself. Animation tests step the clock to the middle and past the end and read the scale
// there.
SquaresGrid Scheme(std::initializer_list<std::pair<int, int>> squares) {
    SquaresGrid grid(5, std::vector<bool>(5, false));
    for (auto [row, column] : squares) {
        grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = true;
    }
    return grid;
}

class BlockPoolViewTest : public ::testing::Test {
protected:
    BlockPoolView& Pool() { return _scene.Pool(); }
    Engine::GameObject* Anchor(const Engine::Handle<Engine::GameObject>& anchor) { return anchor.Get(); }

    // Passes the same shape twice, as the full 5 by 5 grid and cut down to its occupied rows and
    // columns. The cast turns a null result into null, so a caller sees a full pool as nullptr.
    BlockView* Create(Shape shape, const SquaresGrid& scheme) {
        const auto trimmed = BlockPuzzle::BlockPoolController::CutoffEmptyRowsAndColumns(scheme);
        return dynamic_cast<BlockView*>(Pool().CreateBlockView(shape, _sprite, scheme, *trimmed));
    }

    Engine::ScopedLogMute _mute;
    PresentationTest::GameSceneFixture _scene;
    Engine::Sprite _sprite = BlockPuzzle::Utils::LoadDeviceSpecificSpriteResource("Blocks/blue_square");
};

TEST_F(BlockPoolViewTest, SetupSpreadsTheSlotsOverThePoolsWidth) {
    Pool().Width = 9.29f;
    Pool().BlockSquareSize = 1.0f;
    // Setup writes the final height back into YPosition. Starting from 0 makes the value read
    // afterwards the offset Setup computed.
    Pool().YPosition = 0.0f;
    Pool().Setup();
    EXPECT_FLOAT_EQ(Pool().GetBlockPoolHeight(), 2.0f);
    EXPECT_FLOAT_EQ(Pool().YPosition, -2.0f / 2.1f);
    EXPECT_FLOAT_EQ(Pool().GetTransform()->GetPosition().y, Pool().YPosition);
    EXPECT_EQ(Pool().InitialPosition, Pool().GetTransform()->GetPosition());
    // 9.29 / 3.025 is 3.07107, rounded to 3.07 for the slots. The side slots stand one slot width
    // from the middle, so the three touch without a gap.
    EXPECT_FLOAT_EQ(Anchor(Pool().LeftBlockAnchor)->GetTransform()->GetPosition().x, -3.07f);
    EXPECT_FLOAT_EQ(Anchor(Pool().RightBlockAnchor)->GetTransform()->GetPosition().x, 3.07f);
    EXPECT_FLOAT_EQ(Anchor(Pool().MiddleBlockAnchor)->GetTransform()->GetPosition().x, 0.0f);
    auto* slot = Anchor(Pool().LeftBlockAnchor)->GetComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(slot->GetSize(), (Engine::Vector2{3.07f, 2.0f}));
    Engine::GameObject* border = Anchor(Pool().BlockPoolBorder);
    auto* frame = border->GetComponent<Engine::SpriteRenderer>();
    // The border uses 3.07107 * 3 = 9.2132 and not 3.07 * 3 = 9.21, a difference that the float
    // comparison would notice.
    EXPECT_FLOAT_EQ(frame->GetSize().x, 9.29f / 3.025f * 3.0f) << "the unrounded third";
    EXPECT_FLOAT_EQ(frame->GetSize().y, 2.04f);
    EXPECT_FLOAT_EQ(border->GetTransform()->GetPosition().z, Pool().GetTransform()->GetPosition().z - 0.01f);
}

TEST_F(BlockPoolViewTest, APhoneRaisesThePoolByTwiceTheBottomInsetAndATabletByOnce) {
    // 960 pixels over 10 units: a 48-pixel inset is half a unit.
    _scene.Scene.Camera.Get()->SetOrthographicSize(5.0f);
    Engine::Screen::SetSafeArea({0.0f, 48.0f, 540.0f, 912.0f});
    ASSERT_NEAR(BlockPuzzle::ScreenGeometry::GetBottomSafeAreaInset(), 0.5f, 1e-4f);
    Pool().YPosition = 0.0f;
    Pool().Setup();
    // Twice the inset of 0.5 raises the pool by 1. The tablet case below expects 0.5 from the same
    // safe area.
    EXPECT_NEAR(Pool().YPosition, -Pool().GetBlockPoolHeight() / 2.1f + 1.0f, 1e-4f);
    Engine::Application::SetDeviceClass(Engine::DeviceClass::Tablet);
    // The first Setup has overwritten YPosition, so it is reset before the second one.
    Pool().YPosition = 0.0f;
    Pool().Setup();
    EXPECT_NEAR(Pool().YPosition, -Pool().GetBlockPoolHeight() / 2.1f + 0.5f, 1e-4f);
    // The device class is static and outlives this fixture, so it is put back for the tests that
    // follow in the same process.
    Engine::Application::SetDeviceClass(Engine::DeviceClass::Phone);
}

TEST_F(BlockPoolViewTest, BlocksFillTheMiddleThenTheLeftThenTheRightSlot) {
    const SquaresGrid dot = Scheme({{0, 0}});
    EXPECT_EQ(Pool().GetMiddleBlockPosition(), Anchor(Pool().MiddleBlockAnchor)->GetTransform()->GetPosition());
    BlockView* middle = Create(Shape::A, dot);
    BlockView* left = Create(Shape::CC, Scheme({{0, 0}, {0, 1}, {0, 2}}));
    BlockView* right = Create(Shape::B, Scheme({{0, 0}, {0, 1}}));
    ASSERT_TRUE(middle && left && right);
    EXPECT_EQ(Create(Shape::A, dot), nullptr) << "no free slot";
    EXPECT_EQ(middle->GetTransform()->GetParent(), Anchor(Pool().MiddleBlockAnchor)->GetTransform());
    EXPECT_EQ(left->GetTransform()->GetParent(), Anchor(Pool().LeftBlockAnchor)->GetTransform());
    EXPECT_EQ(right->GetTransform()->GetParent(), Anchor(Pool().RightBlockAnchor)->GetTransform());
    // The views come back in slot order from left to right, although the middle block was made
    // first.
    EXPECT_EQ(Pool().GetBlockViews(), (std::vector<BlockView*>{left, middle, right}));
    EXPECT_EQ(left->GetName(), "CC");
    EXPECT_EQ(left->GetSquaresCount(), 3);
    // With a block in the slot the position is the block's own; before, with the slot empty, it
    // was the anchor's.
    EXPECT_EQ(Pool().GetMiddleBlockPosition(), middle->GetTransform()->GetPosition());

    // A placed block's slot is free again within the same frame.
    Pool().DestroyBlockView(middle);
    BlockView* next = Create(Shape::A, dot);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetTransform()->GetParent(), Anchor(Pool().MiddleBlockAnchor)->GetTransform());
}

TEST_F(BlockPoolViewTest, EvenShapesAreShiftedAQuarterSquareAndTheirColliderFollows) {
    const float b = Pool().BlockSquareSize;
    BlockView* three = Create(Shape::CC, Scheme({{0, 0}, {0, 1}, {0, 2}}));
    BlockView* two = Create(Shape::DDD, Scheme({{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    const Vector3 inPool = Pool().BlockPositionInPool;
    EXPECT_EQ(three->GetTransform()->GetLocalPosition(), inPool);
    // Two squares across and two down are both even, so the block moves by a quarter square on
    // both axes. The row of three is odd both ways and stays at the plain pool position.
    EXPECT_EQ(two->GetTransform()->GetLocalPosition(), (inPool + Vector3{-0.25f * b, -0.25f * b, 0.0f}));
    EXPECT_EQ(two->GetTransform()->GetLocalScale(), Pool().InitialBlockScale);
    auto* collider = two->GetGameObject()->GetComponent<Engine::BoxCollider>();
    // The touch area spans the whole 5 by 5 grid whatever the shape, so a small block is as easy
    // to hit as a large one.
    EXPECT_EQ(collider->GetSize(), (Vector3{5 * b, 5 * b, 1.0f}));
    // The centre is in the block's local units. At a pool scale of about 0.4, b / 1.5 becomes
    // roughly 0.27 b, which about cancels the quarter-square shift and keeps the touch area over
    // the slot.
    EXPECT_EQ(collider->GetCenter(), (Vector3{b / 1.5f, b / 1.5f, 0.0f}));
    EXPECT_EQ(three->GetGameObject()->GetComponent<Engine::BoxCollider>()->GetCenter(), Vector3{});
    // The squares sit as in a scheme centred in its 5 by 5 grid: the row of three in the
    // middle row, the 2 by 2 square from column 2 and row 1.
    EXPECT_EQ(three->GetSquares().front()->GetTransform()->GetLocalPosition(), (Vector3{-b, 0.0f, 0.0f}));
    // x is (column - 2) * b and y is (2 - row) * b, since rows count downwards. Column 2 and row 1
    // give (0, b).
    EXPECT_EQ(two->GetSquares().front()->GetTransform()->GetLocalPosition(), (Vector3{0.0f, b, 0.0f}));
    EXPECT_EQ(three->GetParentPosition(), Anchor(Pool().MiddleBlockAnchor)->GetTransform()->GetPosition());
}

TEST_F(BlockPoolViewTest, TheAppearAnimationGrowsTheBlocksFromNothingAfterItsDelay) {
    Pool().ShowGameStartAnimation(0.3f, 1.7f); // an empty pool: nothing
    BlockView* middle = Create(Shape::A, Scheme({{0, 0}}));
    BlockView* left = Create(Shape::A, Scheme({{0, 0}}));
    Pool().ShowGameStartAnimation(0.3f, 1.7f);
    // The scale drops to zero as soon as the animation is requested, so the blocks stay hidden
    // during the delay too.
    EXPECT_EQ(middle->GetTransform()->GetLocalScale(), Vector3{});
    _scene.StepSeconds(1.7f);
    EXPECT_EQ(left->GetTransform()->GetLocalScale(), Vector3{});
    // 0.15 s is half of the 0.3 s growth; half of a pool scale of about 0.4 is the expected 0.2.
    _scene.StepSeconds(0.15f);
    EXPECT_NEAR(left->GetTransform()->GetLocalScale().x, 0.2f, 0.02f) << "linear: half way";
    _scene.StepSeconds(0.2f);
    EXPECT_EQ(left->GetTransform()->GetLocalScale(), Pool().InitialBlockScale);
    EXPECT_EQ(middle->GetTransform()->GetLocalScale(), Pool().InitialBlockScale);
}

TEST_F(BlockPoolViewTest, TheClearAnimationShrinksTheBlocksAndDestroysThem) {
    // A handle, because the animation destroys the view and a raw pointer could not be asked
    // whether its object still exists.
    const Engine::Handle<BlockView> block(Create(Shape::A, Scheme({{0, 0}})));
    Pool().ClearWithAnimation(0.5f, 0.0f);
    _scene.StepSeconds(0.25f);
    ASSERT_TRUE(block.IsValid());
    EXPECT_NEAR(block.Get()->GetTransform()->GetLocalScale().x, 0.2f, 0.02f);
    // The total is now 0.55 s, past the 0.5 s animation, so the block must be gone and not merely
    // scaled to nothing.
    _scene.StepSeconds(0.3f);
    EXPECT_FALSE(block.IsValid());
}

TEST_F(BlockPoolViewTest, ABlockThatFitsNowhereIsGreyUntilItFitsAgain) {
    auto model = std::make_shared<BlockPuzzle::Block>(Shape::A, _sprite, SquaresGrid{{true}});
    BlockView* view = Create(Shape::A, Scheme({{0, 0}}));
    // The callback holds its own shared pointer to the model, so the view and the test see the
    // same object and a flag changed here is visible there.
    view->SetOnGetBlockModel([model] { return model; });
    auto colour = [&] { return view->GetSquares().front()->GetComponent<Engine::SpriteRenderer>()->GetColor(); };
    model->SetCanBePlacedOnBoard(false);
    // UpdateBlocksState is what carries the model's flag over to the squares' colour, so it is
    // called after each change of the flag.
    Pool().UpdateBlocksState();
    EXPECT_EQ(colour(), BlockView::CantBePlacedColor);
    model->SetCanBePlacedOnBoard(true);
    Pool().UpdateBlocksState();
    EXPECT_EQ(colour(), Engine::Color::White());
}

} // namespace
