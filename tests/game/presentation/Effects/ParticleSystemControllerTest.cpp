/*
 * Drives the particle controller together with its pooler and a skin controller, and checks what
 * is pooled, emitted and given back. SetUp provides two skin packs; MakeController then selects a
 * skin, builds the effect object and steps the engine once so that Start runs. Tests play bursts,
 * find the playing effect by looking for active pool copies, and step the engine to let effects
 * run out. Selecting another skin swaps the pool's content, so raw pointers to copies taken
 * earlier are no longer usable after that.
 */
#include "game/presentation/Effects/ParticleSystemController.h"
#include "game/presentation/PresentationTestSupport.h"
#include "game/presentation/Skins/GameSkinController.h"
#include "game/presentation/Skins/SkinParticles.h"
#include "platform/engine/GameObject.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace BlockPuzzle;

// Just the skin value is set; the rest of the pack keeps its defaults, which is enough to choose a
// pool.
SkinPack PackOf(GameSkin skin) {
    SkinPack pack;
    pack.Skin = skin;
    return pack;
}

class ParticleSystemControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _skins = Engine::GameObject::Create("Skins")->AddComponent<GameSkinController>();
        _skins->allSkins = {PackOf(GameSkin::Bubbles), PackOf(GameSkin::Wood)};
    }

    // The scene's effect object, or one with a small pool of `woodCopies` and `bubbleCopies`.
    ParticleSystemController* MakeController(GameSkin skin, int woodCopies = 10, int bubbleCopies = 32) {
        // The skin is chosen before the controller exists, so the first pool is already the one
        // for that skin and does not come from a later change.
        _skins->SetNewSkin(skin);
        ParticleSystemController* controller = nullptr;
        // The default counts double as the switch: 10 and 32 take the ready-made object, while any
        // other pair builds one by hand with these pool sizes.
        if (woodCopies == 10 && bubbleCopies == 32) {
            controller = ParticleSystemController::Create();
        } else {
            Engine::GameObject* object = Engine::GameObject::Create("Effects");
            // The object stays inactive until both components are on it, so the controller is not
            // switched on without its pooler or the other way round.
            object->SetActive(false);
            object->AddComponent<ObjectPooler>(
                ObjectPoolerDef{false, false, ParticleSystemController::MakePoolItems(woodCopies, bubbleCopies)});
            controller = object->AddComponent<ParticleSystemController>();
            object->SetActive(true);
        }
        _engine.Step(); // Start
        return controller;
    }

    // This is a snapshot of raw pointers. Entries are null for destroyed copies, and the others
    // must not be used once the pool has been replaced.
    static std::vector<Engine::GameObject*> Pooled(const ParticleSystemController* controller) {
        std::vector<Engine::GameObject*> objects;
        for (const auto& handle : controller->GetGameObject()->GetComponent<ObjectPooler>()->GetPooledObjects()) {
            objects.push_back(handle.Get());
        }
        return objects;
    }

    // A multiset ignores order, which a shuffled pool needs, yet keeps duplicates, so count()
    // gives the number of copies per effect.
    static std::multiset<std::string> NamesOf(const std::vector<Engine::GameObject*>& objects) {
        std::multiset<std::string> names;
        for (const Engine::GameObject* object : objects) {
            names.insert(object != nullptr ? object->GetName() : "gone");
        }
        return names;
    }

    // Declared first, so it is built before the log capture and destroyed after it. The skin
    // controller is a plain pointer filled in by SetUp; a test that destroys that object must not
    // use the pointer again.
    BpTest::EngineTestContext _engine;
    GameSkinController* _skins = nullptr;
    PresentationTest::LogCapture _log; // the pooler's wake-up warnings stay off the output
};

TEST_F(ParticleSystemControllerTest, WoodPoolsTheThreeWoodenEffectsInFront) {
    ParticleSystemController* controller = MakeController(GameSkin::Wood);
    const auto pooled = Pooled(controller);
    const auto names = NamesOf(pooled);
    // Three wooden effects with 10 copies each.
    ASSERT_EQ(pooled.size(), 30u);
    EXPECT_EQ(names.count("WoodEffect0"), 10u);
    EXPECT_EQ(names.count("WoodEffect1"), 10u);
    EXPECT_EQ(names.count("WoodEffect2"), 10u);
    for (const Engine::GameObject* object : pooled) {
        EXPECT_FALSE(object->IsActiveSelf());
        EXPECT_FLOAT_EQ(object->GetTransform()->GetPosition().z, -11.0f);
    }
    // Shuffled: not the item order.
    std::vector<std::string> inOrder;
    for (const Engine::GameObject* object : pooled) {
        inOrder.push_back(object->GetName());
    }
    // Item order would be sorted by name. A fair shuffle of 30 copies in three groups of ten comes
    // out sorted about once in five trillion times, so a chance failure is no concern.
    EXPECT_FALSE(std::is_sorted(inOrder.begin(), inOrder.end()));
}

TEST_F(ParticleSystemControllerTest, BubblesPoolOnlyTheBubbleEffect) {
    ParticleSystemController* controller = MakeController(GameSkin::Bubbles);
    const auto names = NamesOf(Pooled(controller));
    EXPECT_EQ(names.size(), 32u);
    EXPECT_EQ(names.count("BubblesEffect"), 32u);
}

TEST_F(ParticleSystemControllerTest, DrawsTheEmissionSetsOnceFromTheRanges) {
    ParticleSystemController* controller = MakeController(GameSkin::Bubbles);
    // The three sets share the ranges for lifetime, size and position and differ in their
    // velocity, which is checked separately after the loop.
    for (const Engine::ParticleEmitParams* set :
         {&controller->GetEmitBubbles(), &controller->GetEmitBubblesToTheSides(), &controller->GetEmitBubblesRandomly()}) {
        // These fields are optional, so they must be known to hold a value before the lines below
        // dereference them.
        ASSERT_TRUE(set->StartLifetime && set->StartSize && set->Position && set->Velocity);
        EXPECT_GE(*set->StartLifetime, 0.1f);
        EXPECT_LE(*set->StartLifetime, 1.0f);
        EXPECT_GE(*set->StartSize, 0.5f);
        EXPECT_LE(*set->StartSize, 1.0f);
        EXPECT_GE(set->Position->x, -1.5f);
        EXPECT_LE(set->Position->x, 1.5f);
        EXPECT_EQ(set->Position->y, 0.0f);
        EXPECT_EQ(set->Position->z, 0.0f);
        EXPECT_EQ(set->Velocity->y, ParticleSystemController::BubblesZSpeed);
        EXPECT_FALSE(set->StartColor.has_value());
    }
    const Engine::Vector3 up = *controller->GetEmitBubbles().Velocity;
    EXPECT_LE(std::abs(up.x), 5.0f);
    EXPECT_GE(up.z, 5.0f);
    EXPECT_LE(up.z, 10.0f);
    const Engine::Vector3 sides = *controller->GetEmitBubblesToTheSides().Velocity;
    // The sideways speed is exactly 10 to the left or to the right, not a value from a range as in
    // the other two sets.
    EXPECT_EQ(std::abs(sides.x), 10.0f);
    EXPECT_EQ(sides.z, 0.0f);
    const Engine::Vector3 randomly = *controller->GetEmitBubblesRandomly().Velocity;
    EXPECT_LE(std::abs(randomly.x), 10.0f);
    EXPECT_LE(std::abs(randomly.z), 10.0f);
}

struct ColourCase {
    const char* spriteName;
    Engine::Color colour;
};

// Deriving from the fixture and adding the parameter interface lets the colour cases reuse SetUp
// and the helpers.
class BubbleBurstColours : public ParticleSystemControllerTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(BubbleBurstColours, EmitsTheCountInTheSquaresColour) {
    ParticleSystemController* controller = MakeController(GameSkin::Bubbles);
    // Taken by value, so the particles are compared with the set as it was when the burst was
    // played.
    const Engine::ParticleEmitParams set = controller->GetEmitBubbles();
    ASSERT_TRUE(controller->PlaySquareBurst({1.0f, 2.0f, -10.0f}, GameSkin::Bubbles, set, GetParam().spriteName));

    Engine::ParticleSystem* effect = nullptr;
    for (Engine::GameObject* object : Pooled(controller)) {
        if (object->IsActiveSelf()) {
            // Fails as soon as a second active copy turns up, so the checks below look at the one
            // effect of this burst.
            ASSERT_EQ(effect, nullptr) << "one burst, one effect";
            effect = object->GetComponent<Engine::ParticleSystem>();
        }
    }
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform()->GetPosition(), (Engine::Vector3{1.0f, 2.0f, -11.0f}));
    // An assertion and not an expectation: with a wrong count, such as zero, the loop over the
    // particles could pass without checking anything. No step has run yet, so the particles are
    // still as emitted.
    ASSERT_EQ(effect->GetParticleCount(), controller->BubblesCount);
    for (const Engine::Particle& p : effect->GetParticles()) {
        EXPECT_EQ(p.StartColor, GetParam().colour);
        EXPECT_FLOAT_EQ(p.Lifetime, *set.StartLifetime);
        EXPECT_FLOAT_EQ(p.StartSize, *set.StartSize);
        // Upright on the board: the set's rising z axis is the screen's y.
        EXPECT_EQ(p.Velocity, (Engine::Vector3{set.Velocity->x, set.Velocity->z, set.Velocity->y}));
        // Height and depth trade places in the velocity: (3, 4, 7) in the set would become (3, 7,
        // 4) on the particle. The position has zero in both, so just its x shows.
        EXPECT_EQ(p.Position, (Engine::Vector3{set.Position->x, 0.0f, 0.0f}));
    }
    EXPECT_FALSE(controller->GetEmitBubbles().StartColor.has_value()); // the stored set is not changed
}

// Channels are written as 0 to 255 over 255, so 208 becomes about 0.816. The last two rows expect
// plain white, the result when the name selects no colour.
INSTANTIATE_TEST_SUITE_P(Sprites, BubbleBurstColours,
                         ::testing::Values(ColourCase{"pink_square", {208 / 255.0f, 56 / 255.0f, 87 / 255.0f, 1.0f}},
                                           ColourCase{"dark_green_square", {4 / 255.0f, 110 / 255.0f, 44 / 255.0f, 1.0f}},
                                           ColourCase{"Green_square", Engine::Color::White()},
                                           ColourCase{"", Engine::Color::White()}));

TEST_F(ParticleSystemControllerTest, WoodPlaysTheEffectAsMadeAndFreesItAfterwards) {
    ParticleSystemController* controller = MakeController(GameSkin::Wood);
    // The bubble set and the sprite name are passed here too, but for wood the particle count is
    // expected to come from the effect's own settings.
    ASSERT_TRUE(controller->PlaySquareBurst({-0.5f, 0.25f, -10.0f}, GameSkin::Wood, controller->GetEmitBubbles(),
                                            "pink_square"));
    Engine::ParticleSystem* effect = nullptr;
    for (Engine::GameObject* object : Pooled(controller)) {
        if (object->IsActiveSelf()) {
            effect = object->GetComponent<Engine::ParticleSystem>();
        }
    }
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetParticleCount(), effect->GetSettings().BurstCount);
    EXPECT_EQ(effect->GetTransform()->GetPosition(), (Engine::Vector3{-0.5f, 0.25f, -11.0f}));

    // Ten steps of 0.1 s make one second.
    _engine.StepSeconds(0.1f, 10); // longer than any wooden particle lives
    EXPECT_FALSE(effect->GetGameObject()->IsActiveSelf());
    EXPECT_NE(controller->GetPSToPlay(), nullptr);
}

TEST_F(ParticleSystemControllerTest, ABusyPoolSkipsTheBurstAndMakesNothing) {
    ParticleSystemController* controller = MakeController(GameSkin::Bubbles, 1, 2);
    // The child count is compared again after the refused burst, which shows that an exhausted
    // pool is not enlarged.
    const std::size_t objects = controller->GetGameObject()->GetChildCount();
    const auto& set = controller->GetEmitBubblesRandomly();
    EXPECT_TRUE(controller->PlaySquareBurst({}, GameSkin::Bubbles, set, "blue_square"));
    EXPECT_TRUE(controller->PlaySquareBurst({}, GameSkin::Bubbles, set, "blue_square"));
    // Both bubble copies are still playing because no step has run, so the third burst finds none
    // and reports false.
    EXPECT_FALSE(controller->PlaySquareBurst({}, GameSkin::Bubbles, set, "blue_square"));
    EXPECT_EQ(controller->GetPSToPlay(), nullptr);
    EXPECT_EQ(controller->GetGameObject()->GetChildCount(), objects);

    // A burst that emits nothing gives its effect back at once.
    _engine.StepSeconds(0.25f, 8);
    // Eight steps of 0.25 s are 2 s, longer than the 1 s a bubble lives at most, so both copies
    // are free again. Three empty bursts in a row can then succeed with two copies.
    controller->BubblesCount = 0;
    EXPECT_TRUE(controller->PlaySquareBurst({}, GameSkin::Bubbles, set, "blue_square"));
    EXPECT_TRUE(controller->PlaySquareBurst({}, GameSkin::Bubbles, set, "blue_square"));
    EXPECT_TRUE(controller->PlaySquareBurst({}, GameSkin::Bubbles, set, "blue_square"));
}

TEST_F(ParticleSystemControllerTest, ASkinChangeReplacesThePoolAtOnce) {
    ParticleSystemController* controller = MakeController(GameSkin::Wood, 2, 3);
    // Leaves one copy playing, so that the replacement is tested on active copies as well as idle
    // ones.
    ASSERT_TRUE(controller->PlaySquareBurst({}, GameSkin::Wood, controller->GetEmitBubbles(), ""));
    const auto wood = Pooled(controller);
    std::vector<Engine::Handle<Engine::GameObject>> woodHandles;
    for (Engine::GameObject* object : wood) {
        // Handles are collected while the copies are alive; after the skin change the raw pointers
        // dangle, whereas a handle turns null.
        woodHandles.push_back(object->GetHandle());
    }

    // No engine step follows before the checks, so the exchange must be complete when this call
    // returns.
    _skins->SetNewSkin(GameSkin::Bubbles);
    const auto names = NamesOf(Pooled(controller));
    EXPECT_EQ(names, (std::multiset<std::string>{"BubblesEffect", "BubblesEffect", "BubblesEffect"}));
    for (const auto& handle : woodHandles) {
        EXPECT_EQ(handle.Get(), nullptr); // destroyed, playing or not
    }

    _skins->SetNewSkin(GameSkin::Wood);
    EXPECT_EQ(NamesOf(Pooled(controller)).count("WoodEffect1"), 2u);

    // A pack of no known skin changes nothing.
    const auto before = Pooled(controller);
    controller->ChangeParticles(PackOf(static_cast<GameSkin>(7)));
    // Comparing pointers and not names proves that the same copies are still there in the same
    // order, so the pool was not rebuilt with equal content.
    EXPECT_EQ(Pooled(controller), before);
}

TEST_F(ParticleSystemControllerTest, StopsListeningWhenDestroyed) {
    ParticleSystemController* controller = MakeController(GameSkin::Wood, 1, 1);
    Engine::Destroy(controller->GetGameObject());
    // Lets the destruction finish before the instance and the skin change are tried.
    _engine.Step();
    EXPECT_EQ(ParticleSystemController::Instance(), nullptr);
    _skins->SetNewSkin(GameSkin::Bubbles); // would reach the freed controller otherwise
    _engine.Step();
}

TEST_F(ParticleSystemControllerTest, WorksWithoutASkinController) {
    // SetUp has already made the skin controller, so it is removed, and the engine stepped, before
    // the effects are created.
    Engine::Destroy(_skins->GetGameObject());
    _engine.Step();
    ParticleSystemController* controller = ParticleSystemController::Create();
    // This test does without MakeController, which would use the destroyed skin controller, so it
    // has to make the step for Start itself.
    _engine.Step();
    EXPECT_EQ(NamesOf(Pooled(controller)).count("WoodEffect0"), 10u); // Wood, the default
}

} // namespace
