#pragma once
// The layout pass. Every frame, before drawing, the UI lays out each active root canvas's
// tree (active objects, enabled components) in four passes:
//   1. ILayoutElement::CalculateLayoutInputHorizontal, children before parents (bottom-up),
//      so a group can sum its children's minimum, preferred and flexible widths;
//   2. ILayoutController::SetLayoutHorizontal, parents before children (top-down): fitters
//      and groups set widths and x positions (on one object, self-controllers first);
//   3. ILayoutElement::CalculateLayoutInputVertical, bottom-up: heights may now depend on
//      the widths just set (a wrapped text);
//   4. ILayoutController::SetLayoutVertical, top-down.
// A component may be both an element and a controller (a layout group is). Controllers set
// sizes and positions through RectTransform (SetSizeWithCurrentAnchors, the anchored
// position); they must not create, destroy, activate or reparent objects. Sizes are canvas
// units. An exception leaving a call is logged and the pass goes on. Main thread only.
//
// Sizes an element reports: a negative value means "no opinion"; among the enabled elements
// of one object the highest layout priority with an opinion wins, and within one priority
// the largest value (LayoutUtility does this). Images report their native size, texts the
// size they need, a LayoutElement component overrides them with priority 1.
namespace Engine::UI {

class RectTransform;

class ILayoutElement {
public:
    /// Bottom-up before widths are set: work out GetMinWidth ... GetFlexibleWidth.
    virtual void CalculateLayoutInputHorizontal() {}
    /// Bottom-up after widths are set: work out the heights.
    virtual void CalculateLayoutInputVertical() {}
    virtual float GetMinWidth() const = 0;
    virtual float GetPreferredWidth() const = 0;
    virtual float GetFlexibleWidth() const = 0;
    virtual float GetMinHeight() const = 0;
    virtual float GetPreferredHeight() const = 0;
    virtual float GetFlexibleHeight() const = 0;
    /// Which element of an object wins (higher first); images and texts answer 0.
    virtual int GetLayoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

class ILayoutController {
public:
    /// Top-down: set the widths (and x positions) this controller drives.
    virtual void SetLayoutHorizontal() = 0;
    /// Top-down, after every width: set the heights (and y positions).
    virtual void SetLayoutVertical() = 0;

protected:
    ~ILayoutController() = default;
};

/// A controller of its own object's size (a content size fitter): runs before the other
/// controllers on the same object, so a group lays its children out in the final size.
class ILayoutSelfController : public ILayoutController {
protected:
    ~ILayoutSelfController() = default;
};

/// An object whose layout groups should leave it alone (placed by hand) answers true.
class ILayoutIgnorer {
public:
    virtual bool IgnoreLayout() const = 0;

protected:
    ~ILayoutIgnorer() = default;
};

/// What an object's layout elements say, combined (see above). Null: 0.
class LayoutUtility {
public:
    static float GetMinWidth(const RectTransform* rect);
    static float GetPreferredWidth(const RectTransform* rect); ///< never below the minimum
    static float GetFlexibleWidth(const RectTransform* rect);
    static float GetMinHeight(const RectTransform* rect);
    static float GetPreferredHeight(const RectTransform* rect);
    static float GetFlexibleHeight(const RectTransform* rect);
    /// Axis 0 is x, 1 is y.
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    /// True when an enabled ILayoutIgnorer on the object answers true.
    static bool IsIgnoredByLayout(const RectTransform* rect);
};

} // namespace Engine::UI
