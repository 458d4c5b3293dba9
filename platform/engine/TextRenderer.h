#pragma once
// A text drawn in the world, like a sprite: white glyphs tinted by a colour, the block of
// lines placed by a pivot on the object's position. The font size is the height of one
// line's em in world units before the object's scale. The device turns the text into
// pixels at the camera's scale when the text, its style or that scale changes; a device
// without fonts (the null device) draws nothing and reports a zero size.
#include "platform/engine/DrawList.h"
#include "platform/engine/Renderer.h"

#include <memory>
#include <string>

namespace Engine {

class TextRenderer : public Renderer {
public:
    const std::string& GetText() const { return _text; }
    /// UTF-8; '\n' starts a new line.
    void SetText(std::string text);

    float GetFontSize() const { return _fontSize; }
    /// World units; 0 or less draws nothing.
    void SetFontSize(float worldUnits);

    FontStyle GetFontStyle() const { return _style; }
    void SetFontStyle(FontStyle style);
    TextAlignment GetAlignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment);

    /// Normalized within the text's block; (0.5, 0.5) centres it on the object.
    Vector2 GetPivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// The block's size in local units as last drawn; zero before the first draw or
    /// without fonts.
    Vector2 GetRenderedSize() const { return _renderedSize; }

private:
    void AppendQuads(DrawListBuilder& builder) override;

    std::string _text;
    float _fontSize = 0.5f;
    FontStyle _style = FontStyle::Normal;
    TextAlignment _alignment = TextAlignment::Center;
    Vector2 _pivot{0.5f, 0.5f};
    Color _color = Color::White();

    std::shared_ptr<const TextureData> _texture; ///< null until drawn, or for an empty text
    int _pixelSize = 0;                          ///< the size _texture was made at
    bool _dirty = true;
    Vector2 _renderedSize;
};

} // namespace Engine
