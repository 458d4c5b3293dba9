#pragma once
// The table of every engine object of a context: slots that own the objects, each with
// the serial of the object in it. Serials come from one process-wide counter, so a
// handle of a freed object or of an earlier context never matches again.
#include "platform/engine/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

struct SlotReservation {
    std::uint32_t Slot = 0;
    std::uint64_t Serial = 0;
};

class ObjectTable {
public:
    ObjectTable() = default;
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;
    ~ObjectTable();

    /// A free slot with a fresh serial, for the object about to be constructed.
    SlotReservation Reserve();
    /// Gives up a reservation whose object was never constructed.
    void Release(SlotReservation reservation);
    /// Stores the object constructed for `reservation` (its slot and serial are set).
    void Install(SlotReservation reservation, std::unique_ptr<Object> object);
    /// Deletes the object and frees its slot.
    void Free(Object* object);

    /// The object in the slot when its serial matches and it is not marked destroyed.
    Object* Resolve(std::uint32_t slotPlusOne, std::uint64_t serial) const;
    std::size_t GetCount() const { return _count; }

    static void Stamp(Object& object, SlotReservation reservation) {
        object._slot = reservation.Slot;
        object._serial = reservation.Serial;
    }

private:
    struct Slot {
        std::unique_ptr<Object> Owned;
        std::uint64_t Serial = 0; ///< 0 while free
    };
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
    std::size_t _count = 0;
};

} // namespace Engine
