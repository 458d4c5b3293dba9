/*
 * Builds the pooled burst effects, draws the bubble emission sets and plays a burst for a
 * destroyed square. When the controller starts, it empties the pooler's list and refills it for
 * the current skin; a later skin change destroys the copies and fills the list again.
 * PlaySquareBurst takes a free effect, activates and places it, then plays it as made or emits
 * bubbles in the square's colour. The active flag of an effect is the only record that it is busy.
 */
#include "game/presentation/Effects/ParticleSystemController.h"

#include "Plinth/Debug.h"
#include "game/presentation/Skins/GameSkinController.h"
#include "game/presentation/Skins/SkinParticles.h"
#include "game/rules/Utils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <string>
#include <utility>

namespace BlockPuzzle {

namespace {

// The bubble sets are tuned in the effect's own units; the effect object is scaled down
// to the size of the board's cells.
constexpr float BubbleEffectScale = 0.4f;

// The lambda owns its settings and name, so the template can be called repeatedly, long after the
// vector the settings came from is gone.
ObjectTemplate EffectTemplate(Engine::ParticleSettings settings, std::string name, float scale) {
    return [settings = std::move(settings), name = std::move(name), scale](Engine::GameObject* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent);
        if (object != nullptr) {
            object->GetTransform()->SetLocalScale({scale, scale, 1.0f});
            object->AddComponent<Engine::ParticleSystem>(settings);
        }
        return object;
    };
}

// The bubble effect lies on its back: the sets' z axis points up the screen and their y
// axis along the view, so a set that flies "up" in z rises on the board.
Engine::Vector3 Upright(Engine::Vector3 v) { return {v.x, v.z, v.y}; }

} // namespace

ParticleSystemController* ParticleSystemController::Create(Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("ParticleSystemController", parent);
    if (object == nullptr) {
        return nullptr;
    }
    // The pooler and the controller must both be there before either wakes.
    object->SetActive(false);
    ObjectPooler::Def def;
    def.poolEverything = true;
    def.shuffleList = true;
    def.itemsToPool = MakePoolItems();
    object->AddComponent<ObjectPooler>(std::move(def));
    auto* controller = object->AddComponent<ParticleSystemController>();
    // Activation sets off the waking: the pooler makes its copies and the controller looks up the
    // pooler beside it.
    object->SetActive(true);
    return controller;
}

std::vector<ObjectPooler::PoolItem> ParticleSystemController::MakePoolItems(int woodCopies, int bubbleCopies) {
    std::vector<ObjectPooler::PoolItem> items;
    const std::vector<Engine::ParticleSettings> wood = SkinParticles::WoodEffects();
    for (std::size_t i = 0; i < wood.size(); ++i) {
        items.push_back({EffectTemplate(wood[i], "WoodEffect" + std::to_string(i), 1.0f), woodCopies});
    }
    // Its index is the number of wooden effects pushed before it, so BubblesIndex (3) holds only
    // while WoodEffects returns three.
    items.push_back({EffectTemplate(SkinParticles::BubbleEffect(), "BubblesEffect", BubbleEffectScale), bubbleCopies});
    return items;
}

void ParticleSystemController::OnAwake() {
    _random.seed(std::random_device{}());
    _objectPooler = Engine::MakeHandle(GetGameObject()->GetComponent<ObjectPooler>());
}

void ParticleSystemController::Start() {
    DrawEmissionSets();

    // Without a skin controller there is no subscription and _currentSkin keeps its default, Wood.
    if (GameSkinController* skins = GameSkinController::Instance()) {
        _skinSubscription = skins->OnNewSkinSelected.Subscribe([this](const SkinPack& pack) { ChangeParticles(pack); });
        _currentSkin = skins->GetCurrentSkin();
    }

    ObjectPooler* pooler = _objectPooler.Get();
    if (pooler == nullptr) {
        Plinth::Debug::LogError("ParticleSystemController: no ObjectPooler on its object; bursts are skipped");
        return;
    }
    // The copies the pooler made when it woke stay as inactive children, never handed out.
    pooler->GetPooledObjects().clear();
    FillPool(_currentSkin);
    // Only this first fill is placed here. Copies made after a skin change need no such step,
    // because PlaySquareBurst sets the position again for each burst.
    for (const auto& handle : pooler->GetPooledObjects()) {
        if (Engine::GameObject* object = handle.Get()) {
            object->GetTransform()->SetPosition({0.0f, 0.0f, BurstZ});
        }
    }
}

// The handler captures this, so the subscription must end with the controller.
void ParticleSystemController::OnDestruction() { _skinSubscription.Reset(); }

// An equal or reversed range gives min and uses up no random number. The negated test also sends a
// NaN bound this way, which the distribution does not accept.
float ParticleSystemController::Draw(float min, float max) {
    if (!(min < max)) {
        return min;
    }
    return std::uniform_real_distribution<float>(min, max)(_random);
}

void ParticleSystemController::DrawEmissionSets() {
    // The part the three sets share: lifetime, size and a sideways offset. Each set gets its own
    // draws.
    auto common = [this](Engine::ParticleEmitParams& set) {
        set.StartLifetime = Draw(MinLifetime, MaxLifetime);
        set.StartSize = Draw(MinSize, MaxSize);
        set.Position = Engine::Vector3{Draw(MinXPosition, MaxXPosition), 0.0f, 0.0f};
    };
    common(EmitBubbles);
    // In the sets' own axes, x runs across, y along the view and z up the screen. With the default
    // speeds x lies between -5 and 5 and z between 5 and 10, so the bubbles rise. Upright later
    // turns {3, -10, 7} into {3, 7, -10}.
    EmitBubbles.Velocity = Engine::Vector3{Draw(-MinSpeed, MinSpeed), BubblesZSpeed, Draw(MinSpeed, MaxSpeed)};

    common(EmitBubblesToTheSides);
    // One coin toss at start decides the side for all bursts of this set: x is 10 or -10 with the
    // default MaxSpeed.
    const bool right = std::bernoulli_distribution(0.5)(_random);
    EmitBubblesToTheSides.Velocity = Engine::Vector3{right ? MaxSpeed : -MaxSpeed, BubblesZSpeed, 0.0f};

    common(EmitBubblesRandomly);
    EmitBubblesRandomly.Velocity =
        Engine::Vector3{Draw(-MaxSpeed, MaxSpeed), BubblesZSpeed, Draw(-MaxSpeed, MaxSpeed)};
}

// Appends to the pooler's list, so callers empty it first. A skin other than these two adds
// nothing, and with an empty list bursts are skipped.
void ParticleSystemController::FillPool(GameSkin skin) {
    ObjectPooler* pooler = _objectPooler.Get();
    if (pooler == nullptr) {
        return;
    }
    if (skin == GameSkin::Bubbles) {
        pooler->PickSpecificAndPool(BubblesIndex);
    } else if (skin == GameSkin::Wood) {
        // GetPooledObject takes the first free copy in the list, so without the shuffle below the
        // copies of item 0 would all have to be busy before another wooden effect showed.
        pooler->PickSpecificAndPool(0);
        pooler->PickSpecificAndPool(1);
        pooler->PickSpecificAndPool(2);
        // A random order, fixed for as long as this pool lives.
        pooler->ShufflePooledObjectsList();
    }
}

void ParticleSystemController::DestroyPooledObjects() {
    ObjectPooler* pooler = _objectPooler.Get();
    if (pooler == nullptr) {
        return;
    }
    for (const auto& handle : pooler->GetPooledObjects()) {
        Engine::Destroy(handle.Get());
    }
    pooler->GetPooledObjects().clear();
}

// A pack for another skin leaves the present pool as it is. Otherwise effects still playing are
// destroyed with the rest, which cuts their bursts short.
void ParticleSystemController::ChangeParticles(const SkinPack& skinPack) {
    if (skinPack.Skin != GameSkin::Wood && skinPack.Skin != GameSkin::Bubbles) {
        return;
    }
    DestroyPooledObjects();
    FillPool(skinPack.Skin);
}

// Taking an effect does not reserve it: until the caller activates it, a second call returns the
// same one.
Engine::ParticleSystem* ParticleSystemController::GetPSToPlay() const {
    const ObjectPooler* pooler = _objectPooler.Get();
    return pooler != nullptr ? pooler->GetPooledObject<Engine::ParticleSystem>() : nullptr;
}

void ParticleSystemController::PlayParticleSystem(Engine::ParticleSystem* effect) {
    if (effect != nullptr) {
        effect->Play();
    }
}

void ParticleSystemController::PlayParticleSystem(Engine::ParticleSystem* effect, Engine::ParticleEmitParams emitParams,
                                                  Engine::Color colour) {
    if (effect == nullptr) {
        return;
    }
    emitParams.StartColor = colour;
    // Position and velocity are optional, and an unset one stays unset. The axis swap must run
    // once, outside the loop, since a second swap would undo the first.
    if (emitParams.Position) {
        emitParams.Position = Upright(*emitParams.Position);
    }
    if (emitParams.Velocity) {
        emitParams.Velocity = Upright(*emitParams.Velocity);
    }
    for (int i = 0; i < BubblesCount; ++i) {
        effect->Emit(emitParams);
    }
}

bool ParticleSystemController::PlaySquareBurst(Engine::Vector3 squarePosition, GameSkin skin,
                                               const Engine::ParticleEmitParams& bubblesSet,
                                               std::string_view squareSpriteName) {
    Engine::ParticleSystem* effect = GetPSToPlay();
    if (effect == nullptr) {
        return false;
    }
    Engine::GameObject* object = effect->GetGameObject();
    // Claims the effect: from here on the pool passes over it until it is inactive again.
    object->SetActive(true);
    object->GetTransform()->SetPosition({squarePosition.x, squarePosition.y, BurstZ});
    if (skin == GameSkin::Bubbles) {
        PlayParticleSystem(effect, bubblesSet, GetBubblesColor(squareSpriteName));
    } else {
        PlayParticleSystem(effect);
    }
    // An effect that emitted nothing would never free itself: give it back at once.
    if (!effect->IsPlaying()) {
        object->SetActive(false);
    }
    // Still true when the effect emitted nothing; false only means that no effect was found.
    return true;
}

Engine::Color ParticleSystemController::GetBubblesColor(std::string_view squareSpriteName) {
    // Scales byte channels to the 0 to 1 range, so 51 becomes 0.2.
    const Color32 c = Utils::GetBubblesColorBySpriteName(squareSpriteName);
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

} // namespace BlockPuzzle
