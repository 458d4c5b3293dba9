#pragma once
// The base of everything drawn on a canvas (images, texts). A graphic has a colour (tint
// and alpha) and takes part in pointer hit tests while RaycastTarget is set: a press
// inside its rectangle stops there, whether or not a handler is found on it or its
// ancestors. Its alpha is multiplied by the alpha of every CanvasGroup above it.
// Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine::UI {

class RectTransform;
class UiDrawContext;

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// The colour's alpha alone (for fades).
    float GetAlpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Multiplied into the colour when drawn, white unless a control's transition sets it
    /// (a button's pressed tint), so tints and fades of the colour itself stay apart.
    Color GetTransitionColor() const { return _transitionColor; }
    void SetTransitionColor(Color color) { _transitionColor = color; }

    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    /// The element's rectangle (added with the graphic when the object has none).
    RectTransform* GetRectTransform() const;

    /// Adds this graphic's quads to the frame; called for active, enabled graphics in
    /// drawing order (one graphic per element). `tint` is the colour to use: the colour
    /// times the transition colour, its alpha times the canvas groups'.
    virtual void Draw(UiDrawContext& context, Color tint) = 0;
    /// Whether a press at `screenPoint` (pixels, inside the rectangle) hits this graphic;
    /// by default the whole rectangle does.
    virtual bool HitsScreenPoint(Vector2 screenPoint) const;

protected:
    Graphic();
    void Awake() override;

private:
    Color _color = Color::White();
    Color _transitionColor = Color::White();
    bool _raycastTarget = true;
};

} // namespace Engine::UI
