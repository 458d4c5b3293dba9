#pragma once
// The click a screen's button or toggle makes when it is pressed: an audio source on the
// control's object with the game's click clip, played on each click while the source is
// enabled. Screens enable the sources exactly while the sound setting is on. Main thread.
#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Engine {
class AudioSource;
class GameObject;
} // namespace Engine

namespace BlockPuzzle {

class ButtonClickSound : public Engine::Component {
public:
    /// The soft tap every button plays (made once per process).
    static Engine::AudioClip GetClickClip();

    /// Gives the button or toggle on `control` its click; returns the click's audio source
    /// (null when `control` has neither, or is null).
    static Engine::AudioSource* AddTo(Engine::GameObject* control);

protected:
    void OnDestroy() override;

private:
    void Play();

    Engine::Subscription _click;
};

} // namespace BlockPuzzle
