/*
 * Writes localized text into a UI text element and hands the element's current text to the base
 * class when parameters change. Both paths reach the element through GetTextElement, which keeps
 * it in _text.
 */
#include "Plinth/Modules/Localization/Components/LocalizedText.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

#include <utility>

namespace RevizIvuvo::Localization::Components {

void LocalizedText::SetTextElement(Engine::UI::Text* text) { _text = Engine::Handle<Engine::UI::Text>(text); }

Engine::UI::Text* LocalizedText::GetTextElement() {
    if (Engine::UI::Text* text = _text.Get()) {
        return text;
    }
    // Runs whenever the handle yields null, so an object without a text component is searched
    // again on the next call.
    Engine::UI::Text* found = GetGameObject()->GetComponent<Engine::UI::Text>();
    _text = Engine::Handle<Engine::UI::Text>(found);
    return found;
}

void LocalizedText::UpdateComponentText(const std::string& localizedText) {
    if (Engine::UI::Text* text = GetTextElement()) {
        text->SetText(localizedText);
    }
}

void LocalizedText::UpdateParameters(std::vector<std::string> parameters, bool alsoFetchLocalization) {
    Engine::UI::Text* text = GetTextElement();
    // nullopt means there is no element, which stays distinct from an element whose text is empty.
    ApplyParameters(std::move(parameters), alsoFetchLocalization,
                    text != nullptr ? std::optional<std::string>(text->GetText()) : std::nullopt);
}

} // namespace RevizIvuvo::Localization::Components
