#pragma once
// The result of a web resource as a wait object: a routine co_awaits WaitFor(loader) and
// resumes once the result is there. A loader built with its content is finished at once;
// the downloader below finishes when its request ends. The bytes also make a texture or a
// sprite (PNG or JPEG). Held by shared pointer, so a waiting routine keeps it alive.
// Main thread.
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"

#include <memory>
#include <optional>
#include <string>

namespace Plinth::Modules::WebResources {

class WebResourceLoader {
public:
    /// Finished at once: Success when `content` is present and not empty.
    explicit WebResourceLoader(std::optional<std::string> content);
    virtual ~WebResourceLoader() = default;
    WebResourceLoader(const WebResourceLoader&) = delete;
    WebResourceLoader& operator=(const WebResourceLoader&) = delete;

    bool IsFinished() const { return _finished; }
    /// The result holds content of at least one byte.
    bool IsSuccess() const { return _success; }
    bool IsFail() const { return !_success; }
    /// The bytes, or none.
    const std::optional<std::string>& GetContent() const { return _content; }

    /// Asked once per frame by a waiting routine: whether to keep waiting. A plain loader
    /// never keeps the routine waiting.
    virtual bool KeepWaiting() { return false; }

    /// The picture of the content; null without content or when it does not decode.
    std::shared_ptr<Engine::TextureData> CreateTexture2D() const { return CreateTexture2D(_content); }
    /// A sprite over the whole picture, pivot at its centre, the engine's default pixels
    /// per unit; null when there is no picture.
    Engine::Sprite CreateSprite() const { return CreateSprite(_content); }
    static std::shared_ptr<Engine::TextureData> CreateTexture2D(const std::optional<std::string>& content);
    static Engine::Sprite CreateSprite(const std::optional<std::string>& content);

    /// Drops the content.
    virtual void Dispose();

protected:
    /// Not finished yet; for subclasses that finish later.
    WebResourceLoader() = default;
    /// Sets the content, Finished and Success.
    void Finish(std::optional<std::string> content);

private:
    bool _finished = false;
    bool _success = false;
    std::optional<std::string> _content;
};

/// Waits in a routine until `loader` no longer asks to keep waiting; polls it once per frame.
Engine::RoutineWait WaitFor(std::shared_ptr<WebResourceLoader> loader);

} // namespace Plinth::Modules::WebResources
