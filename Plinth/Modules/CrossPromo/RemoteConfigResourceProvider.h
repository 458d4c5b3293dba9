#pragma once
// Entries from the remote value "CPv2": a folder of icon resources and the promoted apps,
// each icon loaded from that folder by its name. The value is read once, at construction;
// a missing or unusable one throws CrossPromoException ("Error initializing
// RemoteConfigResourceProvider") with the failure inside. The builder uses the local
// databases; this provider is there for a product that promotes from remote values. Main
// thread.
#include "Plinth/Modules/CrossPromo/IResourceProvider.h"

#include <string>
#include <vector>

namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}

namespace Plinth::Modules::CrossPromo {

class RemoteConfigResourceProvider final : public IResourceProvider {
public:
    static constexpr const char* RemoteConfigKey = "CPv2";
    /// A longer remote value is refused.
    static constexpr std::size_t MaxValueLength = 64 * 1024;

    /// The record of the remote value: `ResourcesPath` is a folder inside the resources
    /// ("CrossPromo/Icons"), `Entries` the apps in display order.
    struct ResourceData {
        std::string ResourcesPath;
        std::vector<GameEntry> Entries;
    };

    explicit RemoteConfigResourceProvider(const RemoteConfig::IRemoteConfigSystem* remoteConfigSystem);

    std::vector<GameEntry> GetEntries() const override { return _entries; }

    /// Parses the value's text (the icons are not loaded); throws CrossPromoException when
    /// it is too long, too deep, not a record of that shape, or names a folder or an icon
    /// that would leave the resources.
    static ResourceData ParseResourceData(const std::string& text);

private:
    std::vector<GameEntry> _entries;
};

} // namespace Plinth::Modules::CrossPromo
