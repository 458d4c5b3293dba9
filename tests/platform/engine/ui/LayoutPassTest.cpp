// The layout pass: inputs bottom-up, controllers top-down, widths before heights, every
// frame before drawing; and how the sizes of one object's elements combine.
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineTestContext.h"
#include "../DrawingTestSupport.h"
#include "UiTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::UI;
using ::testing::ElementsAre;

namespace {

using CallLog = std::vector<std::string>;

// An element and a controller that log each pass; it reports fixed sizes.
class Recorder : public Component, public ILayoutElement, public ILayoutController {
public:
    // A preferred size of -1 stands for no opinion. The log is kept by reference, so it has to
    // outlive the component.
    Recorder(CallLog& log, float preferred = -1.0f, int priority = 0)
        : _log(log), _preferred(preferred), _priority(priority) {}
    // Entries hold the object's name and the pass. Two components on one object are therefore told
    // apart only by the suffix, "set" here and "fit" in the self controller.
    void CalculateLayoutInputHorizontal() override { _log.push_back(GetName() + ".inH"); }
    void CalculateLayoutInputVertical() override { _log.push_back(GetName() + ".inV"); }
    void SetLayoutHorizontal() override { _log.push_back(GetName() + ".setH"); }
    void SetLayoutVertical() override {
        // Logged before the throw, so a failing call still shows its place in the order.
        _log.push_back(GetName() + ".setV");
        if (Throw) {
            throw std::runtime_error("layout failure");
        }
    }
    float GetMinWidth() const override { return -1.0f; }
    float GetPreferredWidth() const override { return _preferred; }
    // Tied to the preferred size: a recorder with an opinion on that also asks for a share of the
    // surplus, and one without stays silent on both.
    float GetFlexibleWidth() const override { return _preferred >= 0 ? 1.0f : -1.0f; }
    // Unlike the preferred height, this one does not depend on the constructor, so every recorder
    // has an opinion on it.
    float GetMinHeight() const override { return 5.0f; }
    float GetPreferredHeight() const override { return _preferred; }
    float GetFlexibleHeight() const override { return -1.0f; }
    int GetLayoutPriority() const override { return _priority; }
    bool Throw = false;

private:
    CallLog& _log;
    float _preferred;
    int _priority;
};

// A fitter: sizes its own object before the object's other controllers run.
class SelfSizer : public Component, public ILayoutSelfController {
public:
    // It is no layout element, so it appears in the controller passes only and never among the
    // inputs.
    explicit SelfSizer(CallLog& log) : _log(log) {}
    void SetLayoutHorizontal() override { _log.push_back(GetName() + ".fitH"); }
    void SetLayoutVertical() override { _log.push_back(GetName() + ".fitV"); }

private:
    CallLog& _log;
};

class Ignorer : public Component, public ILayoutIgnorer {
public:
    bool IgnoreLayout() const override { return true; }
};

class LayoutPassTest : public ::testing::Test {
protected:
    // GetRectTransform adds the rectangle when the object has none, which makes it a UI element
    // that layout can reach.
    GameObject* Element(GameObject* parent, const std::string& name) {
        GameObject* o = GameObject::Create(name, parent);
        GetRectTransform(o);
        return o;
    }
    // Runs one frame and hands over what it logged, leaving the log empty, so each expectation
    // sees the calls of a single frame.
    CallLog Take() {
        _engine.Step();
        return std::exchange(_log, {});
    }

    // Declared before the engine and so destroyed after it, since the components hold a reference
    // to this log.
    CallLog _log;
    BpTest::EngineTestContext _engine;
};

TEST_F(LayoutPassTest, InputsRunBottomUpAndControllersTopDownWidthsFirst) {
    Canvas* canvas = BpTest::MakeCanvas("Canvas");
    GameObject* group = Element(canvas->GetGameObject(), "group");
    group->AddComponent<Recorder>(_log);
    group->AddComponent<SelfSizer>(_log); // added after, still first among the controllers
    GameObject* a = Element(group, "a");
    a->AddComponent<Recorder>(_log);
    Element(a, "a1")->AddComponent<Recorder>(_log);
    Element(group, "b")->AddComponent<Recorder>(_log);

    // The recorders' input calls come in the exact reverse of their controller calls, which is why
    // b precedes a1 and a. That puts every child before its parent. All width passes end before
    // the first height pass, so a height can depend on a final width.
    EXPECT_THAT(Take(), ElementsAre("b.inH", "a1.inH", "a.inH", "group.inH",              // children first
                                    "group.fitH", "group.setH", "a.setH", "a1.setH", "b.setH", // parents first
                                    "b.inV", "a1.inV", "a.inV", "group.inV",
                                    "group.fitV", "group.setV", "a.setV", "a1.setV", "b.setV"));
    // Every frame, and only over active, enabled components.
    a->SetActive(false);
    group->GetComponent<SelfSizer>()->SetEnabled(false);
    // The child a1 drops out along with a, although only the parent was switched off. The disabled
    // sizer leaves no "fit" entries.
    EXPECT_THAT(Take(), ElementsAre("b.inH", "group.inH", "group.setH", "b.setH", "b.inV", "group.inV",
                                    "group.setV", "b.setV"));

    // A throwing controller is logged and the pass goes on.
    group->GetComponent<Recorder>()->Throw = true;
    {
        ScopedLogMute mute;
        // The list is the same as in the frame before: b.setV still runs after group.setV has
        // thrown.
        EXPECT_THAT(Take(), ElementsAre("b.inH", "group.inH", "group.setH", "b.setH", "b.inV", "group.inV",
                                        "group.setV", "b.setV"));
    }
}

TEST_F(LayoutPassTest, TheHighestPriorityWithAnOpinionWinsAndImagesAskForTheirNativeSize) {
    Canvas* canvas = BpTest::MakeCanvas("Canvas");
    GameObject* o = Element(canvas->GetGameObject(), "o");
    auto* image = o->AddComponent<Image>();
    image->SetSprite(BpTest::SolidSprite(0xFFFFFFFFu, 64, 32));
    RectTransform* rect = o->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 64.0f);
    // Axis 1 is the height, as opposed to 0 for the width.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, 1), 32.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(rect), 0.0f) << "no opinion anywhere: 0";

    auto* same = o->AddComponent<Recorder>(_log, 80.0f, 0); // same priority: the larger counts
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 80.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(rect), 1.0f);
    // The smaller 20 wins over both 80 and 64, because sizes are compared only between elements of
    // equal priority.
    o->AddComponent<Recorder>(_log, 20.0f, 1); // a higher priority overrides
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 20.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinHeight(rect), 5.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(rect), 20.0f);
    same->SetEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(rect), 1.0f) << "from the priority-1 element";

    EXPECT_FALSE(LayoutUtility::IsIgnoredByLayout(rect));
    o->AddComponent<Ignorer>();
    EXPECT_TRUE(LayoutUtility::IsIgnoredByLayout(rect));
    // A null rectangle is accepted and counts as having no wishes.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(nullptr), 0.0f);
}

} // namespace
