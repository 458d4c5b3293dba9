#pragma once
// The UI's state in one engine context: the enabled canvases, the flattened trees of the
// root canvases (rebuilt only when the scene's structure changes), the pointers held on
// UI elements and the selection. Lives in EngineState.
#include "platform/engine/Handle.h"
#include "platform/engine/Internal/MemberList.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/Internal/RectFrame.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Component;
class GameObject;
} // namespace Engine

namespace Engine::UI {

class Canvas;
class CanvasGroup;
class Graphic;
class ILayoutController;
class ILayoutElement;
class IUiClipper;
class RectTransform;

/// One active object of a root canvas's tree, in depth-first sibling order.
struct UiNode {
    GameObject* Object = nullptr;
    RectTransform* Rect = nullptr;   ///< null: the node takes its parent's frame
    UI::Graphic* Graphic = nullptr;  ///< the first enabled graphic, or null
    UI::Canvas* Canvas = nullptr;    ///< a canvas on this object (the root's own, or a nested one)
    IUiClipper* Clipper = nullptr;   ///< the first enabled clipper, or null
    int Parent = -1;                 ///< index of the parent node; -1 for the root
    int SubtreeEnd = 0;              ///< one past the last node under this one
    int GroupsBegin = 0, GroupsEnd = 0;         ///< enabled canvas groups, in UiState::Groups
    int ElementsBegin = 0, ElementsEnd = 0;     ///< enabled layout elements, in UiState::LayoutElements
    int ControllersBegin = 0, ControllersEnd = 0; ///< enabled layout controllers, self-controllers first
    // Worked out every frame, after layout:
    ElementFrame Frame;
    float Alpha = 1.0f;              ///< product of the canvas groups' alphas
    float ScaleFactor = 1.0f;        ///< canvas units to pixels: the root canvas's, for every node
    bool BlocksRaycasts = true;
    bool HasClip = false;
    Engine::Rect Clip;                       ///< screen pixels, when HasClip
    int DrawCanvas = 0;              ///< node index of the canvas that draws this node
};

struct UiLayoutEntry {
    Component* Owner = nullptr;
    ILayoutElement* Element = nullptr;
    ILayoutController* Controller = nullptr;
};

struct UiCanvasEntry {
    int SortingOrder = 0;
    std::uint64_t Serial = 0;
    int Node = 0; ///< the canvas's node
};

struct UiPointerCapture {
    int PointerId = 0;
    Handle<GameObject> Pressed;      ///< the object of the graphic hit
    Handle<GameObject> DownTarget;   ///< got OnPointerDown
    Handle<GameObject> UpTarget;     ///< gets OnPointerUp
    Handle<GameObject> ClickTarget;  ///< gets OnPointerClick when released over it
    Handle<GameObject> DragTarget;   ///< takes over once the pointer moves far enough
    Handle<GameObject> SelectTarget; ///< the control a click here selects
    Vector2 PressPosition;
    Vector2 Position;
    Vector2 LastDragPosition;
    bool Dragging = false;
    bool EligibleForClick = true;
};

struct UiState {
    MemberList<Canvas> Canvases;     ///< enabled canvases on active objects
    std::uint64_t NextCanvasSerial = 1;
    int LiveGroups = 0;              ///< canvas groups alive; none lets the group queries answer at once

    std::uint64_t NodesVersion = 0;  ///< the scene structure the nodes were built from
    std::vector<UiNode> Nodes;
    std::vector<CanvasGroup*> Groups;
    std::vector<UiLayoutEntry> LayoutElements;
    std::vector<UiLayoutEntry> LayoutControllers;
    std::vector<UiCanvasEntry> DrawOrder; ///< rebuilt each frame into reused storage
    std::vector<int> RootNodes;       ///< the root canvases' nodes

    std::vector<UiPointerCapture> Captures;
    Handle<GameObject> Selected;
    std::vector<Component*> HandlerScratch;
};

} // namespace Engine::UI
