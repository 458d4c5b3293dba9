#include "Plinth/Modules/Native/Native.h"

#include "platform/engine/Application.h"

namespace Plinth::Modules::Native {

bool Native::IsRunOnAndroid() { return Engine::Application::GetPlatform() == Engine::RuntimePlatform::Android; }

bool Native::IsRunOnIos() { return Engine::Application::GetPlatform() == Engine::RuntimePlatform::IPhonePlayer; }

bool Native::IsNetworkAvailable() {
    return Engine::Application::GetInternetReachability() != Engine::NetworkReachability::NotReachable;
}

} // namespace Plinth::Modules::Native
