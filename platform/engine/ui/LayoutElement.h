#pragma once
// Overrides the sizes a layout group asks of an element: each value set (0 or more) wins
// over what the element's own graphics or groups report; -1 leaves it to them. With
// IgnoreLayout the element keeps its own rectangle and the groups above skip it. Main
// thread only.
#include "platform/engine/Component.h"
#include "platform/engine/ui/Layout.h"

namespace Engine::UI {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool GetIgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }

    float GetMinWidth() const override { return _minWidth; }
    void SetMinWidth(float value) { _minWidth = value; }
    float GetMinHeight() const override { return _minHeight; }
    void SetMinHeight(float value) { _minHeight = value; }
    float GetPreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float value) { _preferredWidth = value; }
    float GetPreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float value) { _preferredHeight = value; }
    float GetFlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { _flexibleWidth = value; }
    float GetFlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { _flexibleHeight = value; }

    /// Above the graphics' and groups' 0, so a value set here wins.
    int GetLayoutPriority() const override { return 1; }
    bool IgnoreLayout() const override { return _ignoreLayout; }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
};

} // namespace Engine::UI
