#pragma once
// The service of native sharing, registered at start-up in ServiceLocator<INativeSharing>.
// Its calls come with the platform implementations; for now it is the slot alone.
namespace Plinth::Modules::NativeSharing {

class INativeSharing {
public:
    virtual ~INativeSharing() = default;
};

} // namespace Plinth::Modules::NativeSharing
