#pragma once
// Native dialogs where the platform has none: every dialog is dropped and no callback ever
// runs, so callers here must not wait for an answer.
#include "Plinth/Modules/NativePopups/INativePopups.h"

namespace Plinth::Modules::NativePopups {

class NativePopupsDummy final : public INativePopups {
public:
    void Notify(const std::string&, const std::string&, const std::string&, std::function<void()>) override {}
    void Question(const std::string&, const std::string&, const std::string&, std::function<void()>,
                  const std::string&, std::function<void()>) override {}
};

} // namespace Plinth::Modules::NativePopups
