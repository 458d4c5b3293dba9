#pragma once
// The action of a hook item: granting the item runs Apply instead of adding it.
namespace Plinth::Modules::Inventory {

struct HookConfig;
class IInventory;

class IInventoryHookHandler {
public:
    virtual ~IInventoryHookHandler() = default;
    /// Takes the hook entry (its Data is the hook's own JSON).
    virtual void SetHookConfig(const HookConfig& config) = 0;
    /// Runs the hook on `inventory`.
    virtual void Apply(IInventory& inventory) = 0;
};

} // namespace Plinth::Modules::Inventory
