#include "Plinth/Modules/Advertisement/Ui/ImageRotator.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <cmath>

namespace Plinth::Modules::Advertisement::Ui {

void ImageRotator::Update() {
    Engine::Transform* transform = GetTransform();
    // Kept within one turn, so a long wait loses no precision.
    const float angle = std::fmod(transform->GetLocalRotation() + Speed * Engine::Time::GetUnscaledDeltaTime(), 360.0f);
    transform->SetLocalRotation(angle);
}

} // namespace Plinth::Modules::Advertisement::Ui
