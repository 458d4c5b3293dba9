#include "platform/engine/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine::UI {

Graphic::Graphic() = default;

void Graphic::Awake() { UI::GetRectTransform(GetGameObject()); }

RectTransform* Graphic::GetRectTransform() const { return UI::GetRectTransform(GetGameObject()); }

bool Graphic::HitsScreenPoint(Vector2 /*screenPoint*/) const { return true; }

} // namespace Engine::UI
