#pragma once
// Localized texts on a UI text element, the plain and the rich form. The engine has one
// text element kind, which reads rich-text tags when its rich text is on; the two classes
// stay apart because screens name them apart. The element is the one given, else the text
// on the same object, found on first use and remembered.
#include "Plinth/Modules/Localization/Components/ALocalizedTextBase.h"
#include "platform/engine/Handle.h"

namespace Engine::UI {
class Text;
}

namespace RevizIvuvo::Localization::Components {

class LocalizedText : public ALocalizedTextBase {
public:
    void SetTextElement(Engine::UI::Text* text);
    /// The element, looked up on the object when not set; may be null.
    Engine::UI::Text* GetTextElement();

    void UpdateParameters(std::vector<std::string> parameters, bool alsoFetchLocalization) override;

protected:
    void UpdateComponentText(const std::string& localizedText) override;

private:
    Engine::Handle<Engine::UI::Text> _text;
};

class LocalizedRichText : public LocalizedText {};

} // namespace RevizIvuvo::Localization::Components
