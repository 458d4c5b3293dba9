/*
 * Flattens the active root canvases' object trees into depth-first arrays in UiState, then walks
 * those arrays to lay out, place, draw and hit-test the UI. The arrays are rebuilt only when the
 * graph's structure version has moved, while frames, alphas and clips are worked out again on each
 * refresh or draw. Order matters: the arrays must be current before layout, layout must finish
 * before placement, and placement picks the drawing canvas that sorting reads. Drawing walks the
 * sorted canvases forwards and hit testing walks them backwards, so what is painted last is asked
 * first about a press.
 */
#include "platform/engine/ui/Internal/UiSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Internal/Misuse.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Clipping.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiDrawContext.h"
#include "platform/engine/ui/UiEvents.h"

#include <algorithm>
#include <exception>

namespace Engine::UI {

namespace Detail {

namespace {

// Contains an exception to the one call that threw it, so the loop around it carries on with the
// next entry. `owner` may be null; the log entry then has no object.
template <class Fn>
void Guarded(Component* owner, const char* where, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Engine::Detail::LogCallbackException(e.what(), where, owner != nullptr ? owner->GetGameObject() : nullptr);
    } catch (...) {
        Engine::Detail::LogCallbackException("unknown exception", where,
                                             owner != nullptr ? owner->GetGameObject() : nullptr);
    }
}

// Asked again at each use of the flattened lists, since a callback earlier in the same pass can
// disable or destroy a component that is still listed. Null is accepted, so a node without a
// graphic can be passed straight in.
bool Live(const Component* c) { return c != nullptr && !c->IsDestroyed() && c->IsActiveAndEnabled(); }

// ---- the flattened trees ---------------------------------------------------------------------

void AddTree(UiState& ui, GameObject& object, int parent) {
    // Returning here drops the whole subtree, because children are reached only through the
    // recursion below.
    if (object.IsDestroyed() || !object.IsActiveInHierarchy()) {
        return;
    }
    // The slot is taken before the children are added, which gives a parent a lower index than its
    // descendants; PlaceNodes depends on that.
    const int index = static_cast<int>(ui.Nodes.size());
    ui.Nodes.emplace_back();
    UiNode node;
    node.Object = &object;
    node.Parent = parent;
    node.GroupsBegin = static_cast<int>(ui.Groups.size());
    node.ElementsBegin = static_cast<int>(ui.LayoutElements.size());
    node.ControllersBegin = static_cast<int>(ui.LayoutControllers.size());
    for (Component* c : object.GetAllComponents()) {
        if (c->IsDestroyed()) {
            continue;
        }
        // Tested ahead of the enabled check, so the rectangle counts whatever its enabled flag
        // says. The first one found is kept.
        if (auto* rect = dynamic_cast<RectTransform*>(c); rect != nullptr && node.Rect == nullptr) {
            node.Rect = rect;
        }
        if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            if (!canvas->IsEnabled()) {
                // A switched-off canvas hides everything on and under its object.
                ui.Nodes.pop_back();
                // Components listed before the canvas may already have added entries. Cutting the
                // lists back to their starting lengths keeps entries that belong to no node from
                // being laid out.
                ui.Groups.resize(static_cast<std::size_t>(node.GroupsBegin));
                ui.LayoutElements.resize(static_cast<std::size_t>(node.ElementsBegin));
                ui.LayoutControllers.resize(static_cast<std::size_t>(node.ControllersBegin));
                return;
            }
            node.Canvas = canvas;
        }
        if (!c->IsEnabled()) {
            continue;
        }
        if (auto* graphic = dynamic_cast<Graphic*>(c); graphic != nullptr && node.Graphic == nullptr) {
            node.Graphic = graphic;
        }
        if (auto* clipper = dynamic_cast<IUiClipper*>(c); clipper != nullptr && node.Clipper == nullptr) {
            node.Clipper = clipper;
        }
        if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            ui.Groups.push_back(group);
        }
        // These tests are not exclusive: a component that is both an element and a self-controller
        // goes into both lists.
        if (auto* element = dynamic_cast<ILayoutElement*>(c)) {
            ui.LayoutElements.push_back({c, element, nullptr});
        }
        if (auto* self = dynamic_cast<ILayoutSelfController*>(c)) {
            ui.LayoutControllers.push_back({c, nullptr, self});
        }
    }
    // The object's other controllers after its self-controllers.
    for (Component* c : object.GetAllComponents()) {
        // Self-controllers were listed by the first loop; skipping them here keeps them from
        // running twice in a pass.
        if (c->IsDestroyed() || !c->IsEnabled() || dynamic_cast<ILayoutSelfController*>(c) != nullptr) {
            continue;
        }
        if (auto* controller = dynamic_cast<ILayoutController*>(c)) {
            ui.LayoutControllers.push_back({c, nullptr, controller});
        }
    }
    // The ends are taken before the recursion, so the ranges cover this object alone and not its
    // children. Equal begin and end means it has none.
    node.GroupsEnd = static_cast<int>(ui.Groups.size());
    node.ElementsEnd = static_cast<int>(ui.LayoutElements.size());
    node.ControllersEnd = static_cast<int>(ui.LayoutControllers.size());
    ui.Nodes[static_cast<std::size_t>(index)] = node;
    for (GameObject* child : object.GetChildren()) {
        AddTree(ui, *child, index);
    }
    // Indexed afresh, since the recursion may have reallocated Nodes. The subtree is the half-open
    // range from `index` to SubtreeEnd: a leaf at 4 gets 5.
    ui.Nodes[static_cast<std::size_t>(index)].SubtreeEnd = static_cast<int>(ui.Nodes.size());
}

// The arrays hold raw pointers, so this relies on the version moving whenever something AddTree
// reads changes: activity, enabled flags, components or parenting.
void RebuildIfStale(EngineState& state) {
    UiState& ui = state.Ui;
    const std::uint64_t version = state.Graph.GetStructureVersion();
    if (ui.NodesVersion == version) {
        return;
    }
    ui.Nodes.clear();
    ui.Groups.clear();
    ui.LayoutElements.clear();
    ui.LayoutControllers.clear();
    ui.RootNodes.clear();
    // Nested canvases are skipped because their root's tree brings them in; starting at one as
    // well would list its nodes twice.
    for (Canvas* canvas : ui.Canvases.GetMembers()) {
        if (!Live(canvas) || !canvas->IsRootCanvas()) {
            continue;
        }
        ui.RootNodes.push_back(static_cast<int>(ui.Nodes.size()));
        AddTree(ui, *canvas->GetGameObject(), -1);
    }
    ui.NodesVersion = version;
}

// Frames, alphas, raycast blocking, clips and drawing canvases, parents before children.
void PlaceNodes(UiState& ui) {
    // One forward pass is enough: a parent's values are final by the time its children read them.
    for (std::size_t i = 0; i < ui.Nodes.size(); ++i) {
        UiNode& node = ui.Nodes[i];
        const UiNode* parent = node.Parent >= 0 ? &ui.Nodes[static_cast<std::size_t>(node.Parent)] : nullptr;
        if (parent == nullptr) {
            // A node without a parent was started from a live canvas, so Canvas is used here
            // without a null test.
            node.Canvas->SyncRootRect();
            node.ScaleFactor = node.Canvas->GetScaleFactor();
            node.Frame = RootCanvasFrame(node.ScaleFactor);
            node.Alpha = 1.0f;
            node.BlocksRaycasts = true;
            node.HasClip = false;
            node.DrawCanvas = static_cast<int>(i);
        } else {
            // An object without a rectangle hands its parent's frame on, so elements below it are
            // placed as if it were not there.
            node.Frame = node.Rect != nullptr ? PlaceChild(*node.Rect, parent->Frame) : parent->Frame;
            node.Alpha = parent->Alpha;
            node.ScaleFactor = parent->ScaleFactor; // a nested canvas takes its root's
            node.BlocksRaycasts = parent->BlocksRaycasts;
            node.HasClip = parent->HasClip;
            node.Clip = parent->Clip;
            // A nested canvas that does not override the sorting gets no pass of its own; its
            // graphics are drawn with the nearest drawing canvas above.
            const bool ownCanvas = node.Canvas != nullptr && node.Canvas->GetOverrideSorting();
            node.DrawCanvas = ownCanvas ? static_cast<int>(i) : parent->DrawCanvas;
        }
        if (node.GroupsBegin != node.GroupsEnd) {
            // The starting values are neutral, so an object whose groups are all off keeps what it
            // inherited.
            bool ignoreParents = false;
            float alpha = 1.0f;
            bool blocks = true;
            for (int g = node.GroupsBegin; g < node.GroupsEnd; ++g) {
                const CanvasGroup* group = ui.Groups[static_cast<std::size_t>(g)];
                if (!Live(group)) {
                    continue;
                }
                ignoreParents = ignoreParents || group->GetIgnoreParentGroups();
                alpha *= group->GetAlpha();
                blocks = blocks && group->GetBlocksRaycasts();
            }
            // One group that ignores its parents is enough to cut the inherited values off. With
            // an inherited alpha of 0.5 and a group at 0.4 the node gets 0.2, or 0.4 when the
            // group ignores its parents.
            node.Alpha = (ignoreParents ? 1.0f : node.Alpha) * alpha;
            node.BlocksRaycasts = (ignoreParents || node.BlocksRaycasts) && blocks;
        }
        if (node.Clipper != nullptr) {
            const Rect clip = node.Clipper->GetClipRect();
            // The clipper's own graphic is clipped too, and a nested clip can only narrow the one
            // it inherits.
            node.Clip = node.HasClip ? Intersect(node.Clip, clip) : clip;
            node.HasClip = true;
        }
    }
}

void RunLayout(UiState& ui) {
    // Children before parents for inputs (the list is depth-first, so backwards), parents
    // before children for controllers; widths before heights.
    auto inputs = [&](bool horizontal) {
        // Going backwards also reverses the components within one object: the last one listed
        // calculates first.
        for (auto it = ui.LayoutElements.rbegin(); it != ui.LayoutElements.rend(); ++it) {
            if (!Live(it->Owner)) {
                continue;
            }
            ILayoutElement* e = it->Element;
            Guarded(it->Owner, "a layout element", [&] {
                horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
            });
        }
    };
    auto controllers = [&](bool horizontal) {
        for (const UiLayoutEntry& entry : ui.LayoutControllers) {
            if (!Live(entry.Owner)) {
                continue;
            }
            ILayoutController* c = entry.Controller;
            Guarded(entry.Owner, "a layout controller",
                    [&] { horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical(); });
        }
    };
    inputs(true);
    controllers(true);
    inputs(false);
    controllers(false);
}

// The canvases that draw on their own (roots and nested ones that override the sorting),
// lowest order first; equal orders by creation.
void SortCanvases(UiState& ui) {
    ui.DrawOrder.clear();
    for (std::size_t i = 0; i < ui.Nodes.size(); ++i) {
        const UiNode& node = ui.Nodes[i];
        // DrawCanvas equal to the node's own index marks a canvas that draws by itself, so
        // PlaceNodes must have run since the last rebuild.
        if (node.Canvas != nullptr && node.DrawCanvas == static_cast<int>(i)) {
            ui.DrawOrder.push_back({node.Canvas->GetSortingOrder(), node.Canvas->GetCreationOrder(), static_cast<int>(i)});
        }
    }
    std::sort(ui.DrawOrder.begin(), ui.DrawOrder.end(), [](const UiCanvasEntry& a, const UiCanvasEntry& b) {
        // std::sort is not stable; the creation order keeps canvases of equal order from swapping
        // places between frames.
        return a.SortingOrder != b.SortingOrder ? a.SortingOrder < b.SortingOrder : a.Serial < b.Serial;
    });
}

bool Hits(const UiNode& node, Vector2 point) {
    const Graphic* g = node.Graphic;
    if (!node.BlocksRaycasts || !Live(g) || !g->IsRaycastTarget()) {
        return false;
    }
    if (node.HasClip && !RectContains(node.Clip, point)) {
        return false;
    }
    UiMatrix inverse;
    // The clip is compared in screen space but the rectangle in the element's own space, so a
    // rotated element is tested by its true outline. A matrix without an inverse, as from a zero
    // scale, covers no area and takes no hit.
    if (!node.Frame.ToScreen.Invert(inverse) || !RectContains(node.Frame.Local, inverse.Apply(point))) {
        return false;
    }
    // Starts false, so a hit test that throws counts as a miss.
    bool hit = false;
    Guarded(const_cast<Graphic*>(g), "a graphic's hit test", [&] { hit = g->HitsScreenPoint(point); });
    return hit;
}

} // namespace

// Runs no layout: elements are placed with the sizes their rectangles hold at this moment.
void Refresh(EngineState& state) {
    RebuildIfStale(state);
    PlaceNodes(state.Ui);
}

void LayoutAndDraw(EngineState& state, DrawList& frame) {
    UiState& ui = state.Ui;
    RebuildIfStale(state);
    if (ui.Nodes.empty()) {
        return;
    }
    // Layout reads and writes through RectTransform itself; the frames are placed after it.
    RunLayout(ui);
    PlaceNodes(ui);
    SortCanvases(ui);

    UiDrawContext context(frame, *state.Device);
    for (const UiCanvasEntry& entry : ui.DrawOrder) {
        const int begin = entry.Node;
        const int end = ui.Nodes[static_cast<std::size_t>(begin)].SubtreeEnd;
        // Depth-first order paints a parent before its children and later siblings over earlier
        // ones.
        for (int i = begin; i < end; ++i) {
            const UiNode& node = ui.Nodes[static_cast<std::size_t>(i)];
            if (node.DrawCanvas != begin || node.Graphic == nullptr || node.Rect == nullptr || !Live(node.Graphic)) {
                continue; // drawn with a canvas of its own, or nothing to draw
            }
            Graphic* g = node.Graphic;
            const Color c = g->GetColor();
            const Color t = g->GetTransitionColor();
            // Group alpha touches only the alpha channel: 0.8 from the graphic, 1 from the
            // transition and 0.5 from the node give 0.4.
            const Color tint{c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * node.Alpha};
            // Written as a negated test so that a NaN alpha is skipped along with zero and below.
            if (!(tint.a > 0.0f)) {
                continue;
            }
            // The node's clip already includes those above it, so one rectangle on an emptied
            // stack is enough.
            context.ClearClips();
            if (node.HasClip) {
                context.PushClip(node.Clip);
            }
            context.SetCurrentElement(node.Rect, node.Frame.Local, node.Frame.ToScreen, node.ScaleFactor);
            Guarded(g, "a graphic's draw", [&] { g->Draw(context, tint); });
        }
    }
}

GameObject* HitTest(EngineState& state, Vector2 screenPoint) {
    UiState& ui = state.Ui;
    Refresh(state);
    // DrawOrder holds node indices, which a rebuild in Refresh can renumber, so the order from the
    // last draw cannot be reused.
    SortCanvases(ui);
    // Topmost first: the last canvas drawn, and in it the last element drawn.
    for (auto it = ui.DrawOrder.rbegin(); it != ui.DrawOrder.rend(); ++it) {
        const int begin = it->Node;
        for (int i = ui.Nodes[static_cast<std::size_t>(begin)].SubtreeEnd - 1; i >= begin; --i) {
            const UiNode& node = ui.Nodes[static_cast<std::size_t>(i)];
            if (node.DrawCanvas == begin && Hits(node, screenPoint)) {
                return node.Object;
            }
        }
    }
    return nullptr;
}

} // namespace Detail

// Without a current engine state the answer is null, the same as for a point that hits nothing.
GameObject* UiPointer::HitTest(Vector2 screenPoint) {
    EngineState* state = CurrentState();
    return state != nullptr ? Detail::HitTest(*state, screenPoint) : nullptr;
}

} // namespace Engine::UI
