#pragma once
// The analytics services that custom events are sent to, as the custom event library sees
// them. The sending calls come with the library's rules.
namespace Plinth::Modules::CustomEvents {

class ICustomEventLibFrameworks {
public:
    virtual ~ICustomEventLibFrameworks() = default;
};

} // namespace Plinth::Modules::CustomEvents
