#include "Plinth/Modules/NativeSharing/NativeSharingFactory.h"

namespace Plinth::Modules::NativeSharing {

namespace {
class NativeSharingEmpty final : public INativeSharing {};
} // namespace

std::shared_ptr<INativeSharing> NativeSharingFactory::CreateImplementation() { return std::make_shared<NativeSharingEmpty>(); }

} // namespace Plinth::Modules::NativeSharing
