#pragma once
// Stand-ins the cross-promotion tests share: a resource provider that hands out a fixed
// list of games, and a plain one-pixel picture for an entry's icon.
#include "Plinth/Modules/CrossPromo/CrossPromoException.h"
#include "Plinth/Modules/CrossPromo/IResourceProvider.h"
#include "platform/engine/Sprite.h"

#include <memory>
#include <utility>
#include <vector>

namespace BpTest {

/// Hands out `games`, or fails as a broken provider does when `throws`.
class ListedGames final : public Plinth::Modules::CrossPromo::IResourceProvider {
public:
    explicit ListedGames(std::vector<Plinth::Modules::CrossPromo::GameEntry> games, bool throws = false)
        : _games(std::move(games)), _throws(throws) {}
    std::vector<Plinth::Modules::CrossPromo::GameEntry> GetEntries() const override {
        if (_throws) {
            throw Plinth::Modules::CrossPromo::CrossPromoException("no games today");
        }
        return _games;
    }

private:
    std::vector<Plinth::Modules::CrossPromo::GameEntry> _games;
    bool _throws;
};

/// A new white one-pixel picture (each call a distinct sprite).
inline Engine::Sprite OnePixelSprite() {
    auto texture = std::make_shared<Engine::TextureData>();
    texture->Width = 1;
    texture->Height = 1;
    texture->Pixels = {0xFFFFFFFFu};
    auto asset = std::make_shared<Engine::SpriteAsset>();
    asset->Texture = std::move(texture);
    asset->Region = {0.0f, 0.0f, 1.0f, 1.0f};
    return asset;
}

} // namespace BpTest
