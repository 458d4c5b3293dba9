/*
 * Holds the outcome of a load and turns its bytes into pictures. Finish is the one place where the
 * flags are set, and WaitFor ties a routine to the virtual KeepWaiting, so plain loaders and
 * downloaders are awaited alike.
 */
#include "Plinth/Modules/WebResources/WebResourceLoader.h"

#include "platform/engine/ImageConversion.h"

#include <utility>

namespace Plinth::Modules::WebResources {

WebResourceLoader::WebResourceLoader(std::optional<std::string> content) { Finish(std::move(content)); }

void WebResourceLoader::Finish(std::optional<std::string> content) {
    _content = std::move(content);
    _finished = true;
    // Judged on the member, since the parameter has been moved from. An empty string is finished
    // but not a success.
    _success = _content.has_value() && !_content->empty();
}

// The flags stay, so IsSuccess can still be true when GetContent has nothing left.
void WebResourceLoader::Dispose() { _content.reset(); }

std::shared_ptr<Engine::TextureData> WebResourceLoader::CreateTexture2D(const std::optional<std::string>& content) {
    if (!content || content->empty()) {
        return nullptr;
    }
    return Engine::ImageConversion::LoadImage(*content);
}

Engine::Sprite WebResourceLoader::CreateSprite(const std::optional<std::string>& content) {
    auto texture = CreateTexture2D(content);
    if (!texture) {
        return nullptr;
    }
    auto sprite = std::make_shared<Engine::SpriteAsset>();
    // The size is read before the texture is moved into the sprite below. A 64 by 32 picture gives
    // the region 0, 0, 64, 32.
    sprite->Region = Engine::Rect{0.0f, 0.0f, static_cast<float>(texture->Width), static_cast<float>(texture->Height)};
    sprite->Pivot = Engine::Vector2{0.5f, 0.5f};
    sprite->Texture = std::move(texture);
    return sprite;
}

Engine::RoutineWait WaitFor(std::shared_ptr<WebResourceLoader> loader) {
    // The condition owns the loader, so it lives as long as the wait does. A null loader ends the
    // wait at once.
    return Engine::WaitWhile([loader = std::move(loader)] { return loader && loader->KeepWaiting(); });
}

} // namespace Plinth::Modules::WebResources
