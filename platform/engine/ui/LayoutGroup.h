#pragma once
// The base of the layout groups: places the element's children (those active, with a
// rectangle, and not set to ignore layout) inside its rectangle less the padding, and
// reports to the groups above the sizes that arrangement needs. A placed child is anchored
// at its parent's top-left along each axis the group drives; the group sets its anchors,
// anchored position and, where it controls it, its size. The UI's layout pass runs it each
// frame before drawing, so a changed setting shows on the next frame. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/Text.h"

#include <array>
#include <vector>

namespace Engine::UI {

class RectTransform;

/// Space kept free inside an edge, in canvas units.
struct RectOffset {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;

    constexpr float Horizontal() const { return Left + Right; }
    constexpr float Vertical() const { return Top + Bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& GetPadding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; }
    /// Where the children sit when they take less room than the rectangle has.
    TextAnchor GetChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    // What the group needs, worked out by CalculateLayoutInput*.
    float GetMinWidth() const override { return _totalMin[0]; }
    float GetPreferredWidth() const override { return _totalPreferred[0]; }
    float GetFlexibleWidth() const override { return _totalFlexible[0]; }
    float GetMinHeight() const override { return _totalMin[1]; }
    float GetPreferredHeight() const override { return _totalPreferred[1]; }
    float GetFlexibleHeight() const override { return _totalFlexible[1]; }
    int GetLayoutPriority() const override { return 0; }

    /// Gathers the children to place; the horizontal pass starts with it.
    void CalculateLayoutInputHorizontal() override;

protected:
    LayoutGroup() = default;

    /// The element's own rectangle (added when missing).
    RectTransform* GetRect() const;
    /// The children placed by the last CalculateLayoutInputHorizontal, in sibling order.
    const std::vector<RectTransform*>& GetRectChildren() const { return _rectChildren; }

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }

    /// 0 left/top, 0.5 centre, 1 right/bottom along `axis` (0 x, 1 y), from the alignment.
    float GetAlignmentOnAxis(int axis) const;
    /// The distance from the top-left edge (less padding) at which children taking
    /// `requiredSpaceWithoutPadding` start, by the alignment, in a rectangle `available`
    /// long along `axis` (the element's own size, asked once by the caller: asking
    /// walks the parents).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const;
    /// Places `child` along `axis` with its edge `position` from the parent's top (y) or
    /// left (x), keeping its size, or at `size` when given.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren; ///< valid during one layout pass only
    std::array<float, 2> _totalMin{};
    std::array<float, 2> _totalPreferred{};
    std::array<float, 2> _totalFlexible{};
};

} // namespace Engine::UI
