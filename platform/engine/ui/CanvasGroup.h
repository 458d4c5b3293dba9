#pragma once
// Groups an element and everything under it: their alpha is multiplied by Alpha, their
// buttons and other controls take no clicks while Interactable is false, and none of them
// is hit by the pointer while BlocksRaycasts is false (presses go through to what lies
// behind). Groups nest and multiply unless IgnoreParentGroups is set. Main thread only.
#include "platform/engine/Component.h"

namespace Engine::UI {

class CanvasGroup : public Component {
public:
    CanvasGroup();
    ~CanvasGroup() override;

    float GetAlpha() const { return _alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha);
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool GetBlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool GetIgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    /// The product of the alphas of the enabled groups on `object` and above it.
    static float GetEffectiveAlpha(const GameObject* object);
    /// False when an enabled group on `object` or above it is not interactable.
    static bool IsInteractableAt(const GameObject* object);
    /// False when an enabled group on `object` or above it does not block raycasts.
    static bool BlocksRaycastsAt(const GameObject* object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Engine::UI
