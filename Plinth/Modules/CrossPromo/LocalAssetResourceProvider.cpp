/*
 * Settles on one of the configuration's two databases at construction and later serves that one's
 * entries.
 */
#include "Plinth/Modules/CrossPromo/LocalAssetResourceProvider.h"

#include "Plinth/PlinthConfig.h"
#include "platform/engine/Application.h"

namespace Plinth::Modules::CrossPromo {

LocalAssetResourceProvider::LocalAssetResourceProvider(const PlinthConfig* config) {
    if (config == nullptr) {
        return;
    }
    // The shared pointer keeps the chosen database alive independently of the configuration
    // object.
    _assetDatabase = Engine::Application::GetPlatform() == Engine::RuntimePlatform::IPhonePlayer
                         ? config->CrossPromo.IosDatabase
                         : config->CrossPromo.AndroidDatabase;
}

std::vector<GameEntry> LocalAssetResourceProvider::GetEntries() const {
    // The list is copied out, so a sorting provider can move entries from it without changing the
    // database.
    return _assetDatabase ? _assetDatabase->GetEntries() : std::vector<GameEntry>();
}

} // namespace Plinth::Modules::CrossPromo
