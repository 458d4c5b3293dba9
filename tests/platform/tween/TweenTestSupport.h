#pragma once
// Shared pieces of the tween tests: an engine context stepped by hand, a capture of the
// "tween" log lines, and stand-ins for a renderer (colour) and a canvas group (alpha).
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BpTest {

class FakeRenderer : public Engine::Component {
public:
    Engine::Color GetColor() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }

private:
    Engine::Color _color = Engine::Color::White();
};

class FakeCanvasGroup : public Engine::Component {
public:
    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

private:
    float _alpha = 1.0f;
};

class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        _sink = Engine::AddLogSink([this](const Engine::LogEntry& e) {
            if (e.Category == "tween") {
                _tweenLog.push_back(e);
            }
        });
    }
    ~TweenTest() override { Engine::RemoveLogSink(_sink); }

    Engine::GameObject* MakeObject(const char* name = "object", Engine::GameObject* parent = nullptr) {
        return Engine::GameObject::Create(name, parent);
    }
    Engine::Transform* MakeTransform(const char* name = "object") { return MakeObject(name)->GetTransform(); }

    /// `frames` frames of `seconds` each.
    void Step(float seconds, int frames = 1) { _engine.StepSeconds(seconds, frames); }

    std::size_t CountLog(Engine::LogType type) const {
        std::size_t n = 0;
        for (const auto& e : _tweenLog) {
            n += e.Type == type ? 1 : 0;
        }
        return n;
    }

    EngineTestContext _engine;
    std::vector<Engine::LogEntry> _tweenLog;
    std::vector<std::string> _calls;

private:
    int _sink = 0;
};

} // namespace BpTest
