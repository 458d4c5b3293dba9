/*
 * Asks for the element's bounds anew on each call, so a moved element clips correctly.
 */
#include "platform/engine/ui/RectMask.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine::UI {

Rect RectMask::GetClipRect() const { return GetRectTransform(GetGameObject())->GetWorldRect(); }

} // namespace Engine::UI
