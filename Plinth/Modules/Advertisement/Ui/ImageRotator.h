#pragma once
// Turns its object about the screen's normal axis on the unscaled clock, so the loading
// spinner keeps turning while the game's time scale is 0. Negative speeds turn clockwise.
#include "platform/engine/Component.h"

namespace Plinth::Modules::Advertisement::Ui {

class ImageRotator final : public Engine::Component {
public:
    /// Degrees per second of real time.
    float Speed = -120.0f;

protected:
    void Update() override;
};

} // namespace Plinth::Modules::Advertisement::Ui
