#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }

void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0); }

void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1); }

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child,
                                                                                             int axis) const {
    ChildSizes sizes;
    if (_controlSize[axis]) {
        sizes.Min = LayoutUtility::GetMinSize(&child, axis);
        sizes.Preferred = LayoutUtility::GetPreferredSize(&child, axis);
        sizes.Flexible = LayoutUtility::GetFlexibleSize(&child, axis);
    } else {
        // A size the group does not control is the child's own, and never flexible.
        const Vector2 own = child.GetSizeDelta();
        sizes.Min = axis == 0 ? own.x : own.y;
        sizes.Preferred = sizes.Min;
    }
    if (_forceExpand[axis]) {
        sizes.Flexible = std::max(sizes.Flexible, 1.0f);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float padding = axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical();
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    const bool acrossRow = _isVertical != (axis == 1);
    const auto& children = GetRectChildren();
    std::vector<ChildSizes>& cached = _sizes[axis];
    cached.clear();
    for (RectTransform* child : children) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        cached.push_back(sizes);
        if (acrossRow) {
            totalMin = std::max(sizes.Min + padding, totalMin);
            totalPreferred = std::max(sizes.Preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.Flexible, totalFlexible);
        } else {
            totalMin += sizes.Min + _spacing;
            totalPreferred += sizes.Preferred + _spacing;
            totalFlexible += sizes.Flexible;
        }
    }
    if (!acrossRow && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const Rect own = GetRect()->GetRect();
    const float size = axis == 0 ? own.width : own.height;
    const float padding = axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical();
    const bool acrossRow = _isVertical != (axis == 1);
    const float alignment = GetAlignmentOnAxis(axis);
    const auto& children = GetRectChildren();
    const std::size_t count = std::min(children.size(), _sizes[axis].size());
    auto order = [&](std::size_t i) { return _reverse ? count - 1 - i : i; };

    if (acrossRow) {
        const float innerSize = size - padding;
        for (std::size_t i = 0; i < count; ++i) {
            RectTransform& child = *children[order(i)];
            const ChildSizes& sizes = _sizes[axis][order(i)];
            const float required = std::clamp(innerSize, sizes.Min, std::max(sizes.Min, sizes.Flexible > 0.0f ? size : sizes.Preferred));
            const float start = GetStartOffset(axis, required, size);
            if (_controlSize[axis]) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                const Vector2 childSize = child.GetSizeDelta();
                const float offsetInCell = (required - (axis == 0 ? childSize.x : childSize.y)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float position = axis == 0 ? GetPadding().Left : GetPadding().Top;
    float perFlexible = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            position = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding, size);
        } else {
            perFlexible = surplus / GetTotalFlexibleSize(axis);
        }
    }
    // Between too little room for the minimum sizes and enough for the preferred ones,
    // every child grows by the same share of its difference.
    float minToPreferred = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minToPreferred = std::clamp((size - GetTotalMinSize(axis)) /
                                        (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                    0.0f, 1.0f);
    }
    for (std::size_t i = 0; i < count; ++i) {
        RectTransform& child = *children[order(i)];
        const ChildSizes& sizes = _sizes[axis][order(i)];
        float childSize = sizes.Min + (sizes.Preferred - sizes.Min) * minToPreferred;
        childSize += sizes.Flexible * perFlexible;
        if (_controlSize[axis]) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            const Vector2 kept = child.GetSizeDelta();
            const float offsetInCell = (childSize - (axis == 0 ? kept.x : kept.y)) * alignment;
            SetChildAlongAxis(child, axis, position + offsetInCell);
        }
        position += childSize + _spacing;
    }
}

} // namespace Engine::UI
