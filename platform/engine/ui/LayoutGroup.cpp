/*
 * Collects the children a layout group places and does the alignment and anchoring arithmetic for
 * its derived classes. The horizontal input pass fills the child list, which must happen before
 * anything reads it, and SetLayoutInputForAxis stores the totals that the size getters report to
 * the groups above. Start offsets and child positions are distances from the parent's left or top
 * edge.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform* LayoutGroup::GetRect() const { return GetRectTransform(GetGameObject()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Cleared first, since the last pass's pointers may name children that have been destroyed or
    // moved.
    _rectChildren.clear();
    for (GameObject* child : GetGameObject()->GetChildren()) {
        if (!child->IsActiveInHierarchy()) {
            continue;
        }
        if (auto* rect = child->GetComponent<RectTransform>(); rect != nullptr && !LayoutUtility::IsIgnoredByLayout(rect)) {
            _rectChildren.push_back(rect);
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(_childAlignment);
    // Relies on TextAnchor being numbered row by row with three columns: index 5 is column 2 of
    // row 1, so 1 along x and 0.5 along y.
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const {
    const float requiredSpace = requiredSpaceWithoutPadding + (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float surplus = available - requiredSpace;
    // With 300 available, 200 of children and padding of 10 on both sides, 80 is left over and
    // centred children start at 50. When they do not fit, the surplus is negative and centre or
    // end alignment starts them before the padding.
    return (axis == 0 ? _padding.Left : _padding.Top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    const Vector2 size = child.GetSizeDelta();
    SetChildAlongAxis(child, axis, position, axis == 0 ? size.x : size.y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // Anchored at the parent's left (x) or top (y), so the position is an edge distance.
    Vector2 anchorMin = child.GetAnchorMin();
    Vector2 anchorMax = child.GetAnchorMax();
    Vector2 sizeDelta = child.GetSizeDelta();
    Vector2 anchored = child.GetAnchoredPosition();
    const Vector2 pivot = child.GetPivot();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0.0f;
        sizeDelta.x = size;
        // The anchored position is the pivot's, not the edge's: position 10, size 100 and pivot
        // 0.5 give 60.
        anchored.x = position + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1.0f;
        sizeDelta.y = size;
        // Here y grows upwards from the top anchor, so going down is negative: position 10, size
        // 40 and pivot 0.5 give -30.
        anchored.y = -position - size * (1.0f - pivot.y);
    }
    child.SetAnchors(anchorMin, anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

} // namespace Engine::UI
