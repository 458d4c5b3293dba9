/*
 * Drives a dropdown through simulated pointer presses and checks its open list, blocker, caption
 * and change event. The fixture builds the canvas, a dropdown of three options and a listener that
 * collects the raised values in _values. Click turns a position into a press and a release with an
 * engine step after each, and ItemCentre finds where to click in the open list. Positions are
 * screen pixels with y upwards, so the dropdown spans x 260 to 460 and y 620 to 660.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Image.h"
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

// A 200 x 40 dropdown centred on the 720 x 1280 screen, over a button-sized image that
// lies where its list opens.
class DropdownTest : public ::testing::Test {
protected:
    DropdownTest() {
        // _engine is declared first, so it exists before these objects are made and outlives the
        // other members.
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* object = GameObject::Create("Dropdown", canvas);
        GetRectTransform(object)->SetSizeDelta({200.0f, 40.0f});
        object->AddComponent<Image>();
        _dropdown = object->AddComponent<Dropdown>();
        GameObject* caption = GameObject::Create("Label", object);
        GetRectTransform(caption)->Stretch();
        _caption = caption->AddComponent<Text>();
        // The label covers the whole dropdown, so it must not take the press meant for the Image
        // beneath it.
        _caption->SetRaycastTarget(false);
        _dropdown->SetCaptionText(_caption);
        _dropdown->AddOptions(std::vector<std::string>{"English", "French", "German"});
        _changed = _dropdown->OnValueChanged.Subscribe([this](int v) { _values.push_back(v); });
        _engine.Step();
    }

    void Click(Vector2 at) {
        _engine.Device().QueuePointer(PointerPhase::Down, at);
        _engine.Step();
        _engine.Device().QueuePointer(PointerPhase::Up, at);
        _engine.Step();
    }

    /// The centre of option `index` in the open list, in screen pixels.
    Vector2 ItemCentre(int index) const {
        // The list must be open, as the result of GetListObject is used without a check.
        for (auto* item : _dropdown->GetListObject()->GetComponentsInChildren<DropdownItem>()) {
            if (item->GetIndex() == index) {
                const Rect r = GetRectTransform(item->GetGameObject())->GetWorldRect();
                return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
            }
        }
        ADD_FAILURE() << "no item " << index;
        return {};
    }

    BpTest::EngineTestContext _engine;
    Dropdown* _dropdown = nullptr;
    Text* _caption = nullptr;
    std::vector<int> _values;
    Subscription _changed;
};

TEST_F(DropdownTest, AClickOpensTheListAboveEverythingAndAChoiceRaisesTheEventOnce) {
    EXPECT_EQ(_caption->GetText(), "English");
    Click({360.0f, 640.0f});
    ASSERT_TRUE(_dropdown->IsExpanded());
    GameObject* list = _dropdown->GetListObject();
    auto* listCanvas = list->GetComponent<Canvas>();
    ASSERT_NE(listCanvas, nullptr);
    EXPECT_TRUE(listCanvas->GetOverrideSorting());
    EXPECT_EQ(listCanvas->GetSortingOrder(), Dropdown::ListSortingOrder);
    // One below the list, the blocker can cover the rest of the screen and still leave the rows
    // clickable.
    EXPECT_EQ(_dropdown->GetBlockerObject()->GetComponent<Canvas>()->GetSortingOrder(),
              Dropdown::ListSortingOrder - 1);
    // The list hangs from the dropdown's bottom edge, one row of its height per option.
    const Rect listRect = GetRectTransform(list)->GetWorldRect();
    // The dropdown's bottom edge is at 640 - 20 = 620 and three rows of 40 make 120, so the list
    // spans y 500 to 620.
    EXPECT_NEAR(listRect.y + listRect.height, 620.0f, 0.01f);
    EXPECT_NEAR(listRect.height, 120.0f, 0.01f);
    EXPECT_NEAR(listRect.width, 200.0f, 0.01f);

    // Rows run downwards from the top edge, with centres at 600, 560 and 520.
    const Vector2 third = ItemCentre(2);
    EXPECT_NEAR(third.y, 520.0f, 0.01f);
    Click(third);
    EXPECT_EQ(_values, (std::vector<int>{2}));
    EXPECT_EQ(_dropdown->GetValue(), 2);
    EXPECT_EQ(_caption->GetText(), "German");
    EXPECT_FALSE(_dropdown->IsExpanded());
    _engine.Step();
    EXPECT_EQ(UiPointer::HitTest(third), nullptr) << "the list is gone";

    // Choosing the option already chosen changes nothing.
    Click({360.0f, 640.0f});
    // The position is looked up again because this is a newly opened list. The count stays at the
    // one earlier choice.
    Click(ItemCentre(2));
    EXPECT_EQ(_values.size(), 1u);
}

TEST_F(DropdownTest, SetValueWithoutNotifyShowsTheOptionAndRaisesNothing) {
    _dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(_caption->GetText(), "French");
    // Three options make 2 the last index, so 99 ends there.
    _dropdown->SetValueWithoutNotify(99);
    EXPECT_EQ(_dropdown->GetValue(), 2) << "clamped to the options";
    EXPECT_TRUE(_values.empty());
    _dropdown->SetValue(0);
    // The 0 stands alone, so neither of the silent calls before it reached the listener.
    EXPECT_EQ(_values, (std::vector<int>{0}));
    _dropdown->ClearOptions();
    EXPECT_EQ(_caption->GetText(), "");
    Click({360.0f, 640.0f});
    EXPECT_FALSE(_dropdown->IsExpanded()) << "nothing to choose from";
}

TEST_F(DropdownTest, APressOnTheBlockerClosesTheListWithoutAChoice) {
    Click({360.0f, 640.0f});
    ASSERT_TRUE(_dropdown->IsExpanded());
    EXPECT_EQ(UiPointer::HitTest({20.0f, 20.0f}), _dropdown->GetBlockerObject()) << "it covers the screen";
    Click({20.0f, 20.0f});
    EXPECT_FALSE(_dropdown->IsExpanded());
    EXPECT_TRUE(_values.empty());
    EXPECT_EQ(_dropdown->GetValue(), 0);
    _engine.Step();
    EXPECT_EQ(UiPointer::HitTest({20.0f, 20.0f}), nullptr) << "the blocker is gone";
}

TEST_F(DropdownTest, ANearTheBottomDropdownOpensUpwards) {
    RectTransform* rect = GetRectTransform(_dropdown->GetGameObject());
    // The centre moves to y 40, so the dropdown spans 20 to 60. A list of 120 hung below it would
    // reach y -100, off the screen; opened upwards it spans 60 to 180.
    rect->SetAnchoredPosition({0.0f, -600.0f}); // its bottom edge 20 above the screen's
    _engine.Step();
    Click({360.0f, 40.0f});
    ASSERT_TRUE(_dropdown->IsExpanded());
    const Rect listRect = GetRectTransform(_dropdown->GetListObject())->GetWorldRect();
    EXPECT_NEAR(listRect.y, 60.0f, 0.01f) << "standing on the dropdown's top edge";
}

} // namespace
