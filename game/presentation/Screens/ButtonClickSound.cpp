/*
 * Builds one synthesized click clip and wires it to a control's press event. AddTo puts the audio
 * source and this component on the control, and the subscription it keeps leads each press to
 * Play, which finds the source again on the same object.
 */
#include "game/presentation/Screens/ButtonClickSound.h"

#include "game/presentation/Sounds/Synth.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Toggle.h"

namespace BlockPuzzle {

Engine::AudioClip ButtonClickSound::GetClickClip() {
    static const Engine::AudioClip clip = [] {
        // A short wooden tap with a little pitch drop: heard, never in the way of the music.
        Sounds::Buffer b(0.09f);
        b.AddTone(0.0f, 740.0f, 0.06f, 0.7f, Sounds::Knock());
        b.AddSweep(0.0f, 1200.0f, 700.0f, 0.05f, 0.35f, 45.0f);
        return b.Finish("ButtonClick", 0.45f);
    }();
    return clip;
}

// Call it once per control, as each call adds another source and another subscription. A control
// with both a button and a toggle clicks through the button only.
Engine::AudioSource* ButtonClickSound::AddTo(Engine::GameObject* control) {
    if (control == nullptr) {
        return nullptr;
    }
    auto* button = control->GetComponent<Engine::UI::Button>();
    auto* toggle = control->GetComponent<Engine::UI::Toggle>();
    if (button == nullptr && toggle == nullptr) {
        return nullptr;
    }
    auto* source = control->AddComponent<Engine::AudioSource>();
    source->SetClip(GetClickClip());
    auto* click = control->AddComponent<ButtonClickSound>();
    const Engine::Handle<ButtonClickSound> self(click);
    auto play = [self] {
        if (ButtonClickSound* sound = self.Get()) {
            sound->Play();
        }
    };
    // The toggle's new value is ignored, so switching off clicks just like switching on.
    click->_click = button != nullptr ? button->OnClick.Subscribe(play)
                                      : toggle->OnValueChanged.Subscribe([play](bool) { play(); });
    return source;
}

void ButtonClickSound::Play() {
    auto* source = GetGameObject()->GetComponent<Engine::AudioSource>();
    // A disabled source stays silent here, so muting needs no change to the subscription.
    if (source != nullptr && source->IsActiveAndEnabled()) {
        source->Play();
    }
}

void ButtonClickSound::OnDestroy() { _click.Reset(); }

} // namespace BlockPuzzle
