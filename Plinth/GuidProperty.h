#pragma once
// A reference to an editor asset by its identifier, kept in configuration records (the app
// configuration's icons, the notification icons). Only build tools resolve it; in the
// running app it resolves to nothing.
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Sprite.h"

namespace Engine {
class Object;
}

namespace Plinth {

class GuidProperty {
public:
    GuidProperty() = default;
    explicit GuidProperty(std::string guid) : Guid(std::move(guid)) {}

    std::string Guid; ///< the asset identifier; empty by default

    /// Empty in the running app.
    std::string GetPath() const { return {}; }
    /// Null in the running app.
    const Engine::Object* GetObject() const { return nullptr; }
};

class GuidPropertyTexture : public GuidProperty {
public:
    using GuidProperty::GuidProperty;
    /// Null in the running app.
    std::shared_ptr<const Engine::TextureData> GetTexture() const { return nullptr; }
};

} // namespace Plinth
