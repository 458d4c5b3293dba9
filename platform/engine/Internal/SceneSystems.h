#pragma once
// The drawing, physics, particle and pointer state of one engine context: who is there to
// draw, hit or simulate, the frame's draw list and the pointers held on objects. Lives in
// EngineState; the per-frame steps below are called by EngineContext::StepFrame.
#include "platform/engine/DrawList.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Internal/MemberList.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

class BoxCollider;
class Camera;
class Component;
class EngineState;
class GameObject;
class ParticleSystem;
class Renderer;

struct PointerCapture {
    int PointerId = 0;
    Handle<GameObject> Target;   ///< null handle: the pointer went down on nothing or on the UI
    Vector2 PressPosition;
    Vector2 Position;
    bool PressedThisFrame = false;
};

struct SceneSystems {
    MemberList<Renderer> Renderers;
    MemberList<BoxCollider> Colliders;
    MemberList<Camera> Cameras;
    MemberList<ParticleSystem> ParticleSystems;

    struct SortEntry {
        float Z;
        int Order;
        std::uint64_t Serial;
        Renderer* Member;
    };
    DrawList Frame;                    ///< rebuilt every frame in place
    std::vector<SortEntry> SortBuffer; ///< reused by every frame's sort

    std::vector<PointerCapture> Captures;
    std::vector<Component*> HandlerScratch; ///< reused by each pointer delivery
    std::function<bool(Vector2)> UiHitTest; ///< true: the UI takes this pointer press
};

namespace Detail {
/// Step 2b: pointer presses, drags and releases to the objects under and holding them.
void RoutePointers(EngineState& state);
/// Step 8b: particles age and move by the scaled delta; finished systems run their stop action.
void StepParticles(EngineState& state);
/// Step 12: the frame's draw list from the main camera and every visible renderer.
void BuildDrawList(EngineState& state);
} // namespace Detail

} // namespace Engine
