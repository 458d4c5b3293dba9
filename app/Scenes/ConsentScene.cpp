/*
 * Builds the consent screen from code: a canvas with a background, a shade, a title and one panel
 * that holds both an opt-in and an opt-out view. The small helpers create and place texts and
 * buttons, and the two Make functions use them to assemble a view and hand it handles to its
 * parts. BuildConsentScene then wires upwards: views into the panel, the panel into the screen's
 * view. Which view is shown is not decided here, as both are always built and passed on.
 */
#include "app/Scenes/ConsentScene.h"

#include "Plinth/Modules/Consent/ConsentPanelView.h"
#include "Plinth/Modules/Consent/OptInCountryView.h"
#include "Plinth/Modules/Consent/OptOutCountryView.h"
#include "Plinth/Modules/Localization/Components/LocalizedText.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/SimpleOpenHyperlinks.h"
#include "game/presentation/Art/SpriteLibrary.h"
#include "game/presentation/Screens/ConsentScreenArranger.h"
#include "game/presentation/Screens/UserAgreementScreenView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFactory.h"

#include <string>

namespace App {
namespace {

using namespace Plinth::Modules::Consent;
using Engine::Color;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Engine::UI::TextAnchor;
using RevizIvuvo::Localization::Components::LocalizedRichText;

// The layout's design size (portrait), in canvas units.
constexpr Vector2 ReferenceResolution{1080.0f, 1920.0f};
// The views' offsets are measured from this panel's centre, so content must stay within 480
// sideways and 660 up or down. The lowest button, centred at -550 and 110 high, ends at -605.
constexpr Vector2 PanelSize{960.0f, 1320.0f};
constexpr Color Ink{0.23f, 0.16f, 0.12f, 1.0f};
constexpr Color Cream{1.0f, 0.95f, 0.84f, 1.0f};

Engine::Sprite WoodSprite(const std::string& field) {
    return BlockPuzzle::Art::SpriteLibrary::Find("Textures/Common/Skins/Wood/" + field);
}

// With both anchors on the parent's centre, the position is an offset from that centre (y upwards)
// and the size delta is the plain size, whatever the parent measures.
void Place(RectTransform* rect, Vector2 position, Vector2 size) {
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
}

// Leaves the text empty for the caller to set or localize. Raycasts are off so that a label on a
// button does not take the clicks meant for the button.
Engine::UI::Text* AddText(Engine::GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                          float fontSize, Color color, TextAnchor alignment, Engine::FontStyle style) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    Place(Engine::UI::GetRectTransform(object), position, size);
    auto* text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(alignment);
    text->SetFontStyle(style);
    text->SetRichText(true);
    text->SetRaycastTarget(false);
    return text;
}

/// The localized rich text that the view fills with its key when it starts.
Engine::Handle<LocalizedRichText> Localize(Engine::UI::Text* text) {
    return Engine::MakeHandle(text->GetGameObject()->AddComponent<LocalizedRichText>());
}

/// A disclaimer whose links open when clicked.
Engine::UI::Text* AddDisclaimer(Engine::GameObject* parent, Vector2 position, Vector2 size, TextAnchor alignment) {
    Engine::UI::Text* text =
        AddText(parent, "Disclaimer", position, size, 34.0f, Ink, alignment, Engine::FontStyle::Normal);
    // AddText switched raycasts off; links can only be clicked with them on again.
    text->SetRaycastTarget(true);
    text->SetLineSpacing(1.1f);
    text->GetGameObject()->AddComponent<Plinth::SimpleOpenHyperlinks>();
    return text;
}

// The same sprites serve buttons of different sizes, so the image is sliced, which keeps its
// borders unstretched. The caption's box is 60 narrower and 20 lower than the button: a 620 by 150
// button gets 560 by 130 for its text.
Engine::UI::Button* AddButton(Engine::GameObject* parent, const std::string& name, const std::string& field,
                              const std::string& caption, Vector2 position, Vector2 size, float fontSize) {
    Engine::UI::Button* button = Engine::UI::UiFactory::CreateButton(parent, name, WoodSprite(field));
    auto* image = button->GetGameObject()->GetComponent<Engine::UI::Image>();
    image->SetType(Engine::UI::ImageType::Sliced);
    Place(Engine::UI::GetRectTransform(button->GetGameObject()), position, size);
    Engine::UI::Text* label = AddText(button->GetGameObject(), "Caption", {0.0f, 4.0f}, {size.x - 60.0f, size.y - 20.0f},
                                      fontSize, Cream, TextAnchor::MiddleCenter, Engine::FontStyle::Bold);
    label->SetText(caption);
    return button;
}

// The stretched rect covers the whole panel, so both views share its centre as the origin for
// their children.
Engine::GameObject* AddViewObject(Engine::GameObject* panel, const char* name) {
    Engine::GameObject* object = Engine::GameObject::Create(name, panel);
    Engine::UI::GetRectTransform(object)->Stretch();
    return object;
}

// Stacked from the top without overlap: the disclaimer spans 580 to -280, the accept button -315
// to -465 and the second button -495 to -605. PromptText is left at its default, since this view
// has no prompt. The accept caption is looked up once, during the build, so the language must be
// chosen before the scene loads.
OptInCountryView* MakeOptInView(Engine::GameObject* panel) {
    using RevizIvuvo::Localization::Core::LocalizationController;
    Engine::GameObject* object = AddViewObject(panel, "OptInCountryView");
    ConsentCountryViewDef def;
    def.DisclaimerText = Localize(AddDisclaimer(object, {0.0f, 150.0f}, {860.0f, 860.0f}, TextAnchor::MiddleCenter));
    def.AcceptButton = Engine::MakeHandle(AddButton(object, "AcceptButton", "buttonBGLarge",
                                                    LocalizationController::Get("accept", "Accept"),
                                                    {0.0f, -390.0f}, {620.0f, 150.0f}, 60.0f));
    def.NonRelevantAdsButton =
        Engine::MakeHandle(AddButton(object, "NonRelevantAdsButton", "buttonBGMediumBrown",
                                     "Show me ads that may not be relevant", {0.0f, -550.0f}, {760.0f, 110.0f}, 32.0f));
    // The definition goes in with the component, so the texts and buttons it refers to have to be
    // created first.
    return object->AddComponent<OptInCountryView>(def);
}

// The counterpart with a prompt and a single button; NonRelevantAdsButton keeps its default. The
// prompt spans 450 to 150, the disclaimer 120 to -180 and the button -335 to -505, so a longer
// disclaimer has room to grow only downwards.
OptOutCountryView* MakeOptOutView(Engine::GameObject* panel) {
    Engine::GameObject* object = AddViewObject(panel, "OptOutCountryView");
    ConsentCountryViewDef def;
    def.PromptText = Localize(AddText(object, "Prompt", {0.0f, 300.0f}, {860.0f, 300.0f}, 56.0f, Ink,
                                      TextAnchor::MiddleCenter, Engine::FontStyle::Bold));
    def.DisclaimerText = Localize(AddDisclaimer(object, {0.0f, -30.0f}, {860.0f, 300.0f}, TextAnchor::MiddleCenter));
    def.AcceptButton = Engine::MakeHandle(
        AddButton(object, "PlayButton", "buttonBGLarge", "Play", {0.0f, -420.0f}, {620.0f, 170.0f}, 72.0f));
    return object->AddComponent<OptOutCountryView>(def);
}

} // namespace

void BuildConsentScene() {
    using RevizIvuvo::Localization::Core::LocalizationController;
    Engine::UI::Canvas* canvas = Engine::UI::UiFactory::CreateCanvas("ConsentCanvas", 0, ReferenceResolution, 0.0f);
    Engine::GameObject* screen = canvas->GetGameObject();

    // The full-screen pictures are created before the title and the panel so that they lie behind
    // them; moving them down would cover the content.
    Engine::UI::Image* background = Engine::UI::UiFactory::CreateImage(screen, "Background", WoodSprite("background"));
    Engine::UI::GetRectTransform(background->GetGameObject())->Stretch();
    // Behind the opt-out view only: a soft shade that sets the panel off the table.
    Engine::UI::Image* optOutBackground =
        Engine::UI::UiFactory::CreateImage(screen, "OptOutBackground", Color{0.0f, 0.0f, 0.0f, 0.22f});
    Engine::UI::GetRectTransform(optOutBackground->GetGameObject())->Stretch();

    // The title's box spans 700 to 900 above the centre. The panel below it, centred at -90,
    // reaches up to 570, which leaves a gap of 130.
    Engine::UI::Text* title = AddText(screen, "Title", {0.0f, 800.0f}, {1000.0f, 200.0f}, 104.0f, Cream,
                                      TextAnchor::MiddleCenter, Engine::FontStyle::Bold);
    title->SetText(LocalizationController::GetProductName());

    Engine::UI::Image* panelImage =
        Engine::UI::UiFactory::CreateImage(screen, "ConsentPanel", WoodSprite("settingsBackground"));
    panelImage->SetType(Engine::UI::ImageType::Sliced);
    Engine::GameObject* panelObject = panelImage->GetGameObject();
    Place(Engine::UI::GetRectTransform(panelObject), {0.0f, -90.0f}, PanelSize);

    ConsentPanelViewDef panelDef;
    // Both views become handles to their common base type, so the panel can treat them alike.
    panelDef.OptInCountryConsentView = Engine::Handle<AConsentViewComponent>(MakeOptInView(panelObject));
    panelDef.OptOutCountryConsentView = Engine::Handle<AConsentViewComponent>(MakeOptOutView(panelObject));
    auto* panel = panelObject->AddComponent<ConsentPanelView>(panelDef);

    // The arranger's fields are filled after it has been added, so its constructor cannot use
    // them. The scaler it gets is the one on the canvas object itself.
    auto* arranger = screen->AddComponent<BlockPuzzle::ConsentScreenArranger>();
    arranger->optOutBackground = optOutBackground->GetGameObject()->GetHandle();
    arranger->consentViewScaler = Engine::MakeHandle(screen->GetComponent<Engine::UI::CanvasScaler>());
    // Added last because it needs the finished panel, whose own definition needs both views.
    screen->AddComponent<BlockPuzzle::UserAgreementScreenView>(Engine::Handle<ConsentPanelView>(panel));
}

} // namespace App
