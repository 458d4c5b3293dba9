#pragma once
// What a skin listener changes on another component, by handle: a picture (a UI image, a
// sprite renderer, a toggle's graphic: anything with GetSprite/SetSprite) or a text colour
// (anything with SetColor). A target whose component was destroyed reads as not set.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

#include <concepts>
#include <utility>

namespace BlockPuzzle {

class SkinImage {
public:
    SkinImage() = default;

    template <class T>
        requires requires(T& t, Engine::Sprite s) {
            { t.GetSprite() } -> std::convertible_to<Engine::Sprite>;
            t.SetSprite(s);
        }
    static SkinImage Of(T* component) {
        SkinImage image;
        image._component = Engine::Handle<Engine::Component>(component);
        image._get = [](Engine::Component* c) { return Engine::Sprite(static_cast<T*>(c)->GetSprite()); };
        image._set = [](Engine::Component* c, Engine::Sprite s) { static_cast<T*>(c)->SetSprite(std::move(s)); };
        return image;
    }

    /// A target was given and its component still exists.
    bool IsSet() const { return _component.IsValid(); }
    /// The picture it shows; null when it shows none or is not set.
    Engine::Sprite GetSprite() const {
        Engine::Component* c = _component.Get();
        return c != nullptr ? _get(c) : nullptr;
    }
    void SetSprite(Engine::Sprite sprite) const {
        if (Engine::Component* c = _component.Get()) {
            _set(c, std::move(sprite));
        }
    }
    void SetEnabled(bool enabled) const {
        if (Engine::Component* c = _component.Get()) {
            c->SetEnabled(enabled);
        }
    }

private:
    Engine::Handle<Engine::Component> _component;
    Engine::Sprite (*_get)(Engine::Component*) = nullptr;
    void (*_set)(Engine::Component*, Engine::Sprite) = nullptr;
};

class SkinText {
public:
    SkinText() = default;

    template <class T>
        requires requires(T& t, Engine::Color c) { t.SetColor(c); }
    static SkinText Of(T* component) {
        SkinText text;
        text._component = Engine::Handle<Engine::Component>(component);
        text._set = [](Engine::Component* c, Engine::Color color) { static_cast<T*>(c)->SetColor(color); };
        return text;
    }

    bool IsSet() const { return _component.IsValid(); }
    void SetColor(Engine::Color color) const {
        if (Engine::Component* c = _component.Get()) {
            _set(c, color);
        }
    }

private:
    Engine::Handle<Engine::Component> _component;
    void (*_set)(Engine::Component*, Engine::Color) = nullptr;
};

} // namespace BlockPuzzle
