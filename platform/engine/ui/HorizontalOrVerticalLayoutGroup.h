#pragma once
// Children in one row (horizontal) or one column (vertical), Spacing apart. Along the row
// each child gets its minimum size, growing towards its preferred size as room allows;
// room beyond the preferred sizes goes to the children by their flexible sizes (a child
// counts as flexible 1 with force expand), and without flexible children the row is
// placed by the alignment. Across the row each child takes the rectangle's inner size
// (clamped between its minimum and, unless flexible, its preferred size). Where the group
// does not control a child's size, the child keeps its own size and is aligned inside the
// room it was given. Reverse arrangement lays the children out last first.
#include "platform/engine/ui/LayoutGroup.h"

#include <vector>

namespace Engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float GetSpacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool GetChildForceExpandWidth() const { return _forceExpand[0]; }
    void SetChildForceExpandWidth(bool value) { _forceExpand[0] = value; }
    bool GetChildForceExpandHeight() const { return _forceExpand[1]; }
    void SetChildForceExpandHeight(bool value) { _forceExpand[1] = value; }
    bool GetChildControlWidth() const { return _controlSize[0]; }
    void SetChildControlWidth(bool value) { _controlSize[0] = value; }
    bool GetChildControlHeight() const { return _controlSize[1]; }
    void SetChildControlHeight(bool value) { _controlSize[1] = value; }
    bool GetReverseArrangement() const { return _reverse; }
    void SetReverseArrangement(bool value) { _reverse = value; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : _isVertical(isVertical) {}

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    struct ChildSizes {
        float Min = 0.0f;
        float Preferred = 0.0f;
        float Flexible = 0.0f;
    };
    ChildSizes GetChildSizes(RectTransform& child, int axis) const;
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

    bool _isVertical;
    /// Each placed child's sizes per axis, asked once in the input pass and used again
    /// when placing (asking walks the child's components).
    std::vector<ChildSizes> _sizes[2];
    float _spacing = 0.0f;
    bool _forceExpand[2] = {true, true};
    bool _controlSize[2] = {true, true};
    bool _reverse = false;
};

} // namespace Engine::UI
