#pragma once
// The service of native dialogs (a notice and a question), registered at start-up in ServiceLocator<INativePopups>.
// Its calls come with the platform implementations; for now it is the slot alone.
namespace Plinth::Modules::NativePopups {

class INativePopups {
public:
    virtual ~INativePopups() = default;
};

} // namespace Plinth::Modules::NativePopups
