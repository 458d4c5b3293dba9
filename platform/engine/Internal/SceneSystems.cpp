/*
 * Turns the scene into a frame's list of screen quads, advances particle systems and routes
 * pointer events to objects. These per-frame steps share the SceneSystems held in EngineState:
 * member lists, draw list, sort buffer and pointer captures. Drawing filters and sorts the
 * renderers, then hands each a DrawListBuilder whose AddRect converts world units to raster
 * pixels, culls and appends; canvases come last, so they land over the world. A press picks one
 * target and stores it in a capture, which the later drags and the release use instead of picking
 * again.
 */
#include "platform/engine/Internal/SceneSystems.h"

#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Internal/DrawListBuilder.h"
#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Internal/Misuse.h"
#include "platform/engine/Internal/PointerDelivery.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Physics.h"
#include "platform/engine/PointerHandlers.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Internal/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <utility>

namespace Engine {

// ---- draw list -------------------------------------------------------------------------------

namespace {
// Clamps, then rounds to nearest: 0.5 gives 127.5 and so 128. The negated comparison also sends
// NaN to 0, which keeps it away from lround.
std::uint8_t ToByte(float channel) {
    if (!(channel > 0.0f)) {
        return 0;
    }
    return channel >= 1.0f ? 255 : static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}
} // namespace

DrawListBuilder::DrawListBuilder(DrawList& list, IDevice& device, float pixelsPerUnit, Vector2 cameraPosition)
    : _list(list), _device(device), _pixelsPerUnit(pixelsPerUnit), _camera(cameraPosition) {}

void DrawListBuilder::Append(Renderer& renderer) { renderer.AppendQuads(*this); }

// The corners x0..y1 are world units relative to the anchor, y up; the turn and any mirroring
// happen about that anchor. With k = 100 and scale 1, y0 = -0.5 and y1 = 0.5 become top = -50 and
// bottom = 50.
void DrawListBuilder::AddRect(const std::shared_ptr<const TextureData>& texture, Rect source, float x0, float y0,
                              float x1, float y1, Vector3 anchor, Vector2 scale, float degrees, Color tint) {
    if (!texture || texture->Width <= 0 || texture->Height <= 0 || texture->Pixels.empty()) {
        return;
    }
    // Tested after rounding, so a tint too faint to reach one step of 255 (0.001 gives 0) adds no
    // quad.
    const std::uint8_t alpha = ToByte(tint.a);
    if (alpha == 0) {
        return;
    }
    const float k = _pixelsPerUnit;
    // The anchor on the screen, in raster order (y down).
    const float ax = static_cast<float>(_list.ScreenWidth) * 0.5f + (anchor.x - _camera.x) * k;
    // Minus because world y grows upwards: on a 600 pixel high screen with k = 100, an anchor 1
    // unit above the camera lands at 300 - 100 = 200.
    const float ay = static_cast<float>(_list.ScreenHeight) * 0.5f - (anchor.y - _camera.y) * k;
    // The rectangle around the anchor in screen pixels before the turn; a negative scale
    // mirrors it about the anchor and flips the picture.
    float left = x0 * scale.x * k;
    float right = x1 * scale.x * k;
    const bool flipX = scale.x < 0.0f;
    // A negative scale reverses the edges, and the swap keeps the width positive. For x0 = -0.25,
    // x1 = 0.75, scale -2 and k = 100, left = 50 and right = -150 become -150 and 50.
    if (flipX) {
        std::swap(left, right);
    }
    float top = -y1 * scale.y * k;
    float bottom = -y0 * scale.y * k;
    const bool flipY = scale.y < 0.0f;
    if (flipY) {
        std::swap(top, bottom);
    }
    DrawQuad q;
    // Stores the address of the caller's shared_ptr, not a copy of it, so that shared_ptr object
    // must stay in place for as long as the quad is read.
    q.Texture = &texture;
    q.Source = source;
    q.FlipX = flipX;
    q.FlipY = flipY;
    q.Angle = -degrees; // counter-clockwise in the world is clockwise in raster order
    // Whole turns count as unturned too: 360 and -720 both leave a remainder of zero.
    if (std::fmod(q.Angle, 360.0f) == 0.0f) {
        // Unturned: edges snapped to whole pixels, so neighbouring parts (the nine of a
        // sliced sprite, a board of cells) meet without seams or overlaps.
        const float l = std::round(ax + left);
        // Edges are rounded, not sizes: two parts meeting at 10.4 both get 10. A part from 10.1 to
        // 10.4 collapses to width 0 and is dropped below.
        const float r = std::round(ax + right);
        const float t = std::round(ay + top);
        const float b = std::round(ay + bottom);
        q.X = l;
        q.Y = t;
        q.Width = r - l;
        q.Height = b - t;
        q.Angle = 0.0f;
        if (q.Width <= 0.0f || q.Height <= 0.0f || r <= 0.0f || b <= 0.0f ||
            l >= static_cast<float>(_list.ScreenWidth) || t >= static_cast<float>(_list.ScreenHeight)) {
            return;
        }
    } else {
        q.X = ax + left;
        q.Y = ay + top;
        q.Width = right - left;
        q.Height = bottom - top;
        if (!(q.Width > 0.0f) || !(q.Height > 0.0f)) {
            return;
        }
        // Culled by the circle the turned rectangle stays in.
        const float reach = std::max(std::hypot(left, top), std::max(std::hypot(right, top),
                                     std::max(std::hypot(left, bottom), std::hypot(right, bottom))));
        // The radius is the distance from the anchor to the farthest corner, so the test holds for
        // any angle. It may keep a quad that lies just off the screen, but does not drop a visible
        // one.
        if (ax + reach < 0.0f || ay + reach < 0.0f || ax - reach > static_cast<float>(_list.ScreenWidth) ||
            ay - reach > static_cast<float>(_list.ScreenHeight)) {
            return;
        }
    }
    // The pivot is relative to the quad's top-left corner. It is taken from the final X and Y, so
    // after snapping it still falls on the unrounded anchor.
    q.CenterX = ax - q.X;
    q.CenterY = ay - q.Y;
    q.R = ToByte(tint.r);
    q.G = ToByte(tint.g);
    q.B = ToByte(tint.b);
    q.A = alpha;
    _list.Quads.push_back(q);
}

namespace Detail {

void BuildDrawList(EngineState& state) {
    SceneSystems& sys = state.Systems;
    DrawList& frame = sys.Frame;
    // The size has to be set before any quad is added, since AddRect centres and culls by it.
    frame.ScreenWidth = Screen::GetWidth();
    frame.ScreenHeight = Screen::GetHeight();
    frame.Quads.clear();
    Camera* camera = Camera::GetMain();
    if (camera == nullptr) {
        frame.Clear = Color::Black();
        UI::Detail::LayoutAndDraw(state, frame); // nothing looks at the world; canvases still draw
        return;
    }
    frame.Clear = camera->GetBackgroundColor();

    auto& entries = sys.SortBuffer;
    entries.clear();
    for (Renderer* r : sys.Renderers.GetMembers()) {
        if (r->IsDestroyed() || !r->IsActiveAndEnabled()) {
            continue;
        }
        entries.push_back({r->GetTransform()->GetPosition().z, r->GetSortingOrder(), r->GetSerial(), r});
    }
    // Back to front: far (large z) first; then low sorting order; then older first.
    std::sort(entries.begin(), entries.end(), [](const SceneSystems::SortEntry& a, const SceneSystems::SortEntry& b) {
        // Depth outranks sorting order: z 5 with order 9 is drawn before z 0 with order -1.
        // std::sort does not keep equal entries in place, so the serial settles ties and stops
        // them swapping between frames.
        if (a.Z != b.Z) {
            return a.Z > b.Z;
        }
        if (a.Order != b.Order) {
            return a.Order < b.Order;
        }
        return a.Serial < b.Serial;
    });

    const Vector3 eye = camera->GetTransform()->GetPosition();
    DrawListBuilder builder(frame, *state.Device, camera->GetPixelsPerUnit(), eye.XY());
    for (const SceneSystems::SortEntry& e : entries) {
        // A throwing renderer costs just the rest of its own quads; those it already appended
        // stay, and the loop goes on.
        try {
            builder.Append(*e.Member);
        } catch (const std::exception& ex) {
            LogCallbackException(ex.what(), "a renderer's draw", e.Member->GetGameObject());
        }
    }
    // Canvases over the world, in the same frame.
    UI::Detail::LayoutAndDraw(state, frame);
}

void StepParticles(EngineState& state) {
    const float dt = state.Clock.DeltaTime;
    // By index: an OnDisable run by a stop action may create another system, which may
    // grow the list; members leave it only when freed at the end of the frame.
    const auto& members = state.Systems.ParticleSystems.GetMembers();
    // The size is read again on each turn, so a system appended during the pass is stepped in the
    // same pass.
    for (std::size_t i = 0; i < members.size(); ++i) {
        ParticleSystem* p = members[i];
        if (p->IsDestroyed() || !p->IsActiveAndEnabled()) {
            continue;
        }
        p->Simulate(dt);
    }
}

} // namespace Detail

// ---- pointer routing ----------------------------------------------------------------------------

namespace {

// Any one of the three interfaces is enough, so an object that handles just drags can still become
// the target of a press. Disabled components do not count.
bool HasAnyHandler(const GameObject& object) {
    for (Component* c : object.GetAllComponents()) {
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) {
            continue;
        }
        if (dynamic_cast<IPointerDownHandler*>(c) != nullptr || dynamic_cast<IPointerDragHandler*>(c) != nullptr ||
            dynamic_cast<IPointerUpHandler*>(c) != nullptr) {
            return true;
        }
    }
    return false;
}

// The result points into the vector, so adding or erasing a capture invalidates it.
PointerCapture* FindCapture(std::vector<PointerCapture>& captures, int id) {
    for (PointerCapture& c : captures) {
        if (c.PointerId == id) {
            return &c;
        }
    }
    return nullptr;
}

// Tries the frontmost collider alone, then climbs its parents to the nearest object with a
// handler. A collider on a child thus serves a handler on its parent; if no ancestor has one,
// colliders behind are not tried.
GameObject* FindTarget(const Camera* camera, Vector2 screen) {
    const Vector3 world = camera->ScreenToWorldPoint(Vector3{screen, 0.0f});
    BoxCollider* hit = Physics::PickFrontmost(world.XY(), camera->GetEventMask());
    for (GameObject* o = hit != nullptr ? hit->GetGameObject() : nullptr; o != nullptr; o = o->GetParent()) {
        if (HasAnyHandler(*o)) {
            return o;
        }
    }
    return nullptr;
}

} // namespace

namespace Detail {

void RoutePointers(EngineState& state) {
    SceneSystems& sys = state.Systems;
    // Captures kept from earlier frames lose the flag here, before new presses set it, which makes
    // them eligible for drags below.
    for (PointerCapture& c : sys.Captures) {
        c.PressedThisFrame = false;
    }
    // Handlers cannot add input, so this frame's events stay as they are while they run.
    const std::vector<PointerEvent>& events = state.Input.GetPointerEvents();
    for (const PointerEvent& e : events) {
        // Fetched for each event, because a handler run for the previous one may have changed the
        // main camera.
        Camera* camera = Camera::GetMain();
        switch (e.Phase) {
        case PointerPhase::Down: {
            if (FindCapture(sys.Captures, e.PointerId) != nullptr) {
                break; // a repeated press of a held pointer
            }
            PointerCapture capture;
            capture.PointerId = e.PointerId;
            capture.PressPosition = e.Position;
            capture.Position = e.Position;
            capture.PressedThisFrame = true;
            // The UI sees every press first; what it takes never reaches the world.
            bool ui = UI::Detail::PointerDown(state, e.PointerId, e.Position);
            // Asked when the built-in UI declined the press. If it throws, `ui` stays false and
            // the press goes on to the world.
            if (!ui && sys.UiHitTest) {
                try {
                    ui = sys.UiHitTest(e.Position);
                } catch (const std::exception& ex) {
                    LogCallbackException(ex.what(), "the UI hit test");
                }
            }
            GameObject* target = !ui && camera != nullptr ? FindTarget(camera, e.Position) : nullptr;
            capture.Target = target != nullptr ? target->GetHandle() : Handle<GameObject>();
            // Stored even without a target, so a repeated press is still ignored and moves and the
            // release still reach the UI. Storing before delivery lets OnPointerDown already find
            // the capture through GetTarget.
            sys.Captures.push_back(capture);
            if (target != nullptr) {
                Detail::DeliverPointer<IPointerDownHandler>(sys.HandlerScratch, *target, Detail::MakePointerData(camera, e.PointerId, e.Position, e.Position),
                                             [](IPointerDownHandler& h, const PointerEventData& d) { h.OnPointerDown(d); });
            }
            break;
        }
        case PointerPhase::Move:
            if (PointerCapture* c = FindCapture(sys.Captures, e.PointerId)) {
                // Just the latest position is kept: several moves in one frame lead to a single
                // drag delivery.
                c->Position = e.Position;
                UI::Detail::PointerMove(state, e.PointerId, e.Position);
            }
            break;
        case PointerPhase::Up: {
            PointerCapture* c = FindCapture(sys.Captures, e.PointerId);
            if (c == nullptr) {
                break;
            }
            // Copied because the erase below invalidates `c`. The capture is gone before
            // OnPointerUp runs, so GetTarget no longer reports the pointer as held there.
            const PointerCapture released = *c;
            std::erase_if(sys.Captures, [&](const PointerCapture& p) { return p.PointerId == e.PointerId; });
            if (GameObject* target = released.Target.Get()) {
                Detail::DeliverPointer<IPointerUpHandler>(sys.HandlerScratch, *target, Detail::MakePointerData(camera, e.PointerId, e.Position, released.PressPosition),
                                           [](IPointerUpHandler& h, const PointerEventData& d) { h.OnPointerUp(d); });
            }
            UI::Detail::PointerUp(state, e.PointerId, e.Position);
            break;
        }
        case PointerPhase::Cancel:
            // The hold ends without a release: nothing is delivered (a UI drag is ended).
            std::erase_if(sys.Captures, [&](const PointerCapture& p) { return p.PointerId == e.PointerId; });
            UI::Detail::PointerCancel(state, e.PointerId);
            break;
        }
    }
    UI::Detail::StepDrags(state);
    // Drags: every frame after the press while the pointer stays held.
    Camera* camera = Camera::GetMain();
    for (std::size_t i = 0; i < sys.Captures.size(); ++i) {
        // A copy, together with the index loop, means no reference into Captures is held while
        // handlers run.
        const PointerCapture c = sys.Captures[i];
        // A press in frame 10 gets its first drag in frame 11, whether or not the pointer moved. A
        // press released within one frame gets none.
        if (c.PressedThisFrame) {
            continue;
        }
        GameObject* target = c.Target.Get();
        if (target == nullptr) {
            continue;
        }
        Detail::DeliverPointer<IPointerDragHandler>(sys.HandlerScratch, *target, Detail::MakePointerData(camera, c.PointerId, c.Position, c.PressPosition),
                                     [](IPointerDragHandler& h, const PointerEventData& d) { h.OnPointerDrag(d); });
    }
}

} // namespace Detail

// Without a current context the call does nothing. The test belongs to that context's state, and
// an empty function turns it off.
void PointerRouting::SetUiHitTest(std::function<bool(Vector2)> hitTest) {
    if (EngineState* state = CurrentState()) {
        state->Systems.UiHitTest = std::move(hitTest);
    }
}

// Null covers several cases: no context, a pointer not held, or a press that found no target.
GameObject* PointerRouting::GetTarget(int pointerId) {
    EngineState* state = CurrentState();
    if (state == nullptr) {
        return nullptr;
    }
    PointerCapture* c = FindCapture(state->Systems.Captures, pointerId);
    return c != nullptr ? c->Target.Get() : nullptr;
}

} // namespace Engine
