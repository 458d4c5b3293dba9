#pragma once
// Shared by the presentation tests: a capture of log lines, and stand-ins for the UI parts
// (an image, a text) that skin listeners restyle.
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace PresentationTest {

class LogCapture {
public:
    LogCapture() {
        Engine::SetLogEnabled(true);
        _sink = Engine::AddLogSink([this](const Engine::LogEntry& entry) { _messages.push_back(entry.Message); });
    }
    ~LogCapture() { Engine::RemoveLogSink(_sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Messages() const { return _messages; }
    int Count(std::string_view text) const {
        return static_cast<int>(std::count_if(_messages.begin(), _messages.end(), [&](const std::string& m) {
            return m.find(text) != std::string::npos;
        }));
    }

private:
    int _sink = 0;
    std::vector<std::string> _messages;
    Engine::ScopedLogMute _mute;
};

/// A UI image: a picture and an enabled flag.
class FakeImage : public Engine::Component {
public:
    const Engine::Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Engine::Sprite sprite) { _sprite = std::move(sprite); }

private:
    Engine::Sprite _sprite;
};

/// A UI text: only its colour matters here.
class FakeText : public Engine::Component {
public:
    Engine::Color GetColor() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }

private:
    Engine::Color _color = Engine::Color::Black();
};

/// A sprite with only a name, for telling pictures apart.
inline Engine::Sprite NamedSprite(std::string name) {
    auto sprite = std::make_shared<Engine::SpriteAsset>();
    sprite->Name = std::move(name);
    return sprite;
}

} // namespace PresentationTest
