#include "Plinth/Modules/NativeLogger/NativeLoggerFactory.h"

namespace Plinth::Modules::NativeLogger {

namespace {
class NativeLoggerEmpty final : public INativeLogger {};
} // namespace

std::shared_ptr<INativeLogger> NativeLoggerFactory::CreateImplementation() { return std::make_shared<NativeLoggerEmpty>(); }

} // namespace Plinth::Modules::NativeLogger
