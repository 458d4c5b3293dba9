/*
 * Answers what the canvas groups above an object add up to: its combined alpha, and whether it is
 * interactable and blocks raycasts. The three queries start from the neutral answer and fold in
 * each enabled group found by ForEachGroup on the way up. A shared count of live groups lets them
 * skip that walk when no group exists.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/EngineState.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {
// The count covers disabled groups as well, so true means only that a walk may find something.
bool AnyGroups() {
    const EngineState* state = CurrentState();
    return state != nullptr && state->Ui.LiveGroups > 0;
}

// Calls `visit` with every enabled group from `object` up, nearest first, stopping after
// the object whose group ignores the groups above it.
template <class Visit>
void ForEachGroup(const GameObject* object, Visit&& visit) {
    for (const GameObject* o = object; o != nullptr; o = o->GetParent()) {
        bool stop = false;
        for (Component* c : o->GetAllComponents()) {
            auto* group = dynamic_cast<CanvasGroup*>(c);
            if (group == nullptr || group->IsDestroyed() || !group->IsActiveAndEnabled()) {
                continue;
            }
            visit(*group);
            // Stops after the whole object, not at this group, so other groups on the same object
            // still count.
            stop = stop || group->GetIgnoreParentGroups();
        }
        if (stop) {
            return;
        }
    }
}
} // namespace

CanvasGroup::CanvasGroup() {
    if (EngineState* state = CurrentState()) {
        ++state->Ui.LiveGroups;
    }
}

CanvasGroup::~CanvasGroup() {
    if (EngineState* state = CurrentState()) {
        --state->Ui.LiveGroups;
    }
}

// A non-finite alpha becomes 1, fully opaque.
void CanvasGroup::SetAlpha(float alpha) { _alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f; }

float CanvasGroup::GetEffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    if (AnyGroups()) {
        // Alphas multiply: 0.5 inside a parent's 0.5 gives 0.25.
        ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.GetAlpha(); });
    }
    return alpha;
}

bool CanvasGroup::IsInteractableAt(const GameObject* object) {
    bool interactable = true;
    if (AnyGroups()) {
        // One enabled group that is not interactable is enough to make the answer false, whatever
        // the nearer groups say.
        ForEachGroup(object, [&](const CanvasGroup& g) { interactable = interactable && g.IsInteractable(); });
    }
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
    bool blocks = true;
    if (AnyGroups()) {
        ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.GetBlocksRaycasts(); });
    }
    return blocks;
}

} // namespace Engine::UI
