/*
 * Drives an input field through a simulated device and checks its text, events, focus and caret.
 * The fixture builds one field on a canvas, subscribes to its two events and records the strings
 * they pass on. Its helpers queue pointer, text or key input and then step the engine, so the
 * input has been handled before the next check. Typed text counts only while the field is
 * selected, so a test clicks the field before typing anything that should arrive. A table of cases
 * puts the content filter to work on both typed text and text set by code.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiEvents.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::UI;

namespace {

// A 300 x 60 field centred on the 720 x 1280 screen, its text and placeholder inside.
class InputFieldTest : public ::testing::Test {
protected:
    InputFieldTest() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* object = GameObject::Create("Field", canvas);
        GetRectTransform(object)->SetSizeDelta({300.0f, 60.0f});
        object->AddComponent<Image>();
        _field = object->AddComponent<InputField>();
        GameObject* text = GameObject::Create("Text", object);
        GetRectTransform(text)->Stretch();
        _text = text->AddComponent<Text>();
        // Both labels stretch over the whole field. Kept out of raycasting, they leave the Image
        // on the field itself to take the pointer.
        _text->SetRaycastTarget(false);
        GameObject* placeholder = GameObject::Create("Placeholder", object);
        GetRectTransform(placeholder)->Stretch();
        _placeholder = placeholder->AddComponent<Text>();
        _placeholder->SetText("Enter a number");
        _placeholder->SetRaycastTarget(false);
        _field->SetTextComponent(_text);
        _field->SetPlaceholder(_placeholder);
        _changed = _field->OnValueChanged.Subscribe([this](const std::string& v) { _values.push_back(v); });
        _ended = _field->OnEndEdit.Subscribe([this](const std::string& v) { _ends.push_back(v); });
        // One frame runs here, so every test body starts with a hierarchy that has already been
        // through a step.
        _engine.Step();
    }

    // The default point is the centre of the screen, inside the field, which spans 210 to 510
    // across and 610 to 670 up. Down and up get a step each, so the field sees them in separate
    // frames.
    void Click(Vector2 at = {360.0f, 640.0f}) {
        _engine.Device().QueuePointer(PointerPhase::Down, at);
        _engine.Step();
        _engine.Device().QueuePointer(PointerPhase::Up, at);
        _engine.Step();
    }

    void Type(const std::string& text) {
        _engine.Device().QueueText(text);
        _engine.Step();
    }

    // Releasing the key in a frame of its own makes repeated calls count as separate presses:
    // three calls with Backspace remove three characters.
    void Press(Key key) {
        _engine.Device().QueueKeyDown(key);
        _engine.Step();
        _engine.Device().QueueKeyUp(key);
        _engine.Step();
    }

    // Declared first, so it exists before the constructor body creates any object and is destroyed
    // after the other members.
    BpTest::EngineTestContext _engine;
    InputField* _field = nullptr;
    Text* _text = nullptr;
    Text* _placeholder = nullptr;
    std::vector<std::string> _values;
    std::vector<std::string> _ends;
    Subscription _changed;
    Subscription _ended;
};

TEST_F(InputFieldTest, AClickSelectsItAndTypedTextIsAddedUntilReturnEndsTheEdit) {
    Type("ignored");
    EXPECT_EQ(_field->GetText(), "") << "not selected yet";
    EXPECT_TRUE(_placeholder->IsEnabled());

    Click();
    EXPECT_TRUE(_field->IsFocused());
    EXPECT_EQ(UiSelection::GetSelected(), _field->GetGameObject());
    EXPECT_TRUE(_engine.Device().IsTextInputActive()) << "the device is asked for typed characters";

    Type("h\xC3\xA9");
    Type("llo");
    EXPECT_EQ(_field->GetText(), "h\xC3\xA9llo");
    EXPECT_EQ(_text->GetText(), "h\xC3\xA9llo");
    EXPECT_FALSE(_placeholder->IsEnabled()) << "hidden while there is text";
    // One event for each delivered piece of text, not for each character: two Type calls give two
    // entries for five characters. The text typed before the click left no entry.
    EXPECT_EQ(_values, (std::vector<std::string>{"h\xC3\xA9", "h\xC3\xA9llo"}));

    for (int i = 0; i < 3; ++i) {
        Press(Key::Backspace);
    }
    EXPECT_EQ(_field->GetText(), "h\xC3\xA9") << "whole characters go, not bytes";
    Press(Key::Backspace);
    EXPECT_EQ(_field->GetText(), "h") << "the two bytes of the accented letter go together";

    // Typing and deleting raise only the change event. The end event comes once, on Return, with
    // the text as it then stands.
    EXPECT_TRUE(_ends.empty());
    Press(Key::Return);
    EXPECT_FALSE(_field->IsFocused());
    EXPECT_EQ(UiSelection::GetSelected(), nullptr);
    EXPECT_FALSE(_engine.Device().IsTextInputActive());
    EXPECT_EQ(_ends, (std::vector<std::string>{"h"}));
    Type("x");
    EXPECT_EQ(_field->GetText(), "h");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
    Click();
    Type("12");
    // This point is far outside the field, so the press alone has to end the edit, without any
    // key.
    Click({10.0f, 10.0f});
    EXPECT_FALSE(_field->IsFocused());
    EXPECT_EQ(_ends, (std::vector<std::string>{"12"}));
    EXPECT_FALSE(_engine.Device().IsTextInputActive());
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharacters) {
    _field->SetCharacterLimit(3);
    Click();
    // The first character takes three bytes, so the text is three characters but five bytes long.
    // The literal is split because a and b are hex digits and would otherwise be read as part of
    // the escape before them.
    Type("\xE2\x82\xAC" "ab");
    Type("cd");
    EXPECT_EQ(_field->GetText(), "\xE2\x82\xAC" "ab");
    _field->SetCharacterLimit(2);
    EXPECT_EQ(_field->GetText(), "\xE2\x82\xAC" "a") << "a lower limit cuts the text";
}

// One row of the filter table: Typed goes in as a single piece of text, and Kept is what must be
// left of it.
struct ContentCase {
    const char* Name;
    InputField::ContentType Type;
    const char* Typed;
    const char* Kept;
};

// The integer row keeps a leading minus and the digits, so "-12a-3.4" loses the letter, the second
// minus and the point and becomes -1234. The decimal row keeps the first point only, which gives
// -1.23. In the last row the incomplete bytes go, but the characters next to them stay.
const ContentCase ContentCases[] = {
    {"Standard", InputField::ContentType::Standard, "a b_1\xC3\xA9\t", "a b_1\xC3\xA9"},
    {"IntegerNumber", InputField::ContentType::IntegerNumber, "-12a-3.4", "-1234"},
    {"DecimalNumber", InputField::ContentType::DecimalNumber, "-1.2.3x-", "-1.23"},
    {"Alphanumeric", InputField::ContentType::Alphanumeric, "a b_1\xC3\xA9Z", "ab1Z"},
    {"BrokenUtf8IsDropped", InputField::ContentType::Standard, "a\xC3(b\x80", "a(b"},
};

class InputFieldContentTest : public InputFieldTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(InputFieldContentTest, TypingKeepsOnlyWhatTheContentTypeAllows) {
    const ContentCase& c = GetParam();
    _field->SetContentType(c.Type);
    Click();
    Type(c.Typed);
    EXPECT_EQ(_field->GetText(), c.Kept);
    // Text set by code goes through the same filter.
    _field->SetText(std::string(c.Typed));
    EXPECT_EQ(_field->GetText(), c.Kept);
}

// Name becomes part of the test's name, so it must be unique within the table and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Types, InputFieldContentTest, ::testing::ValuesIn(ContentCases),
                         [](const ::testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.Name); });

TEST_F(InputFieldTest, SetTextNotifiesOnlyOnAChangeAndWithoutNotifyNever) {
    _field->SetText("42");
    // The same text again raises no second event. The call after it does change the text, and the
    // label with it, but adds nothing to the recorded values.
    _field->SetText("42");
    _field->SetTextWithoutNotify("7");
    EXPECT_EQ(_values, (std::vector<std::string>{"42"}));
    EXPECT_EQ(_field->GetText(), "7");
    EXPECT_EQ(_text->GetText(), "7");
}

TEST_F(InputFieldTest, TheCaretBlinksOnUnscaledTimeWhileEditing) {
    EXPECT_FALSE(_field->IsCaretVisible());
    Click();
    Time::SetTimeScale(0.0f); // a paused game still shows a blinking caret
    _field->SetCaretBlinkRate(1.0f);
    Type("a"); // typing shows it afresh
    EXPECT_TRUE(_field->IsCaretVisible());
    // Traced at one blink a second: at 0.3 s the caret is shown, at 0.6 s it is in the hidden
    // half, and at 1.1 s the next blink has begun and it is shown again.
    _engine.StepSeconds(0.3f);
    EXPECT_TRUE(_field->IsCaretVisible());
    _engine.StepSeconds(0.3f);
    EXPECT_FALSE(_field->IsCaretVisible()) << "0.6 s into a one-second blink";
    _engine.StepSeconds(0.5f);
    EXPECT_TRUE(_field->IsCaretVisible());
    Press(Key::Return);
    EXPECT_FALSE(_field->IsCaretVisible());
}

TEST_F(InputFieldTest, ANonInteractableFieldIsNotSelectedByAClick) {
    // The click still lands on the field, so this flag alone has to keep it from being selected.
    _field->SetInteractable(false);
    Click();
    EXPECT_FALSE(_field->IsFocused());
    EXPECT_FALSE(_engine.Device().IsTextInputActive());
}

} // namespace
