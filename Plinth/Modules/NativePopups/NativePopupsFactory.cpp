#include "Plinth/Modules/NativePopups/NativePopupsFactory.h"

namespace Plinth::Modules::NativePopups {

namespace {
class NativePopupsEmpty final : public INativePopups {};
} // namespace

std::shared_ptr<INativePopups> NativePopupsFactory::CreateImplementation() { return std::make_shared<NativePopupsEmpty>(); }

} // namespace Plinth::Modules::NativePopups
