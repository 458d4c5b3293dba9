/*
 * Owns the engine objects of a context in reusable slots and turns a slot number and serial back
 * into a pointer. Creation takes two steps: Reserve picks the slot and serial before construction,
 * then Install takes ownership or Release gives the slot back. Free empties the slot for reuse,
 * after which Resolve rejects the old serial.
 */
#include "platform/engine/Internal/ObjectTable.h"

#include <atomic>
#include <cassert>

namespace Engine {

namespace {
// Starts at 1 because a serial of 0 marks a free slot.
std::atomic<std::uint64_t> g_nextSerial{1};
} // namespace

ObjectTable::~ObjectTable() {
    // The scene frees everything in order first; this only catches what it could not.
    for (auto& slot : _slots) {
        slot.Owned.reset();
    }
}

SlotReservation ObjectTable::Reserve() {
    SlotReservation r;
    r.Serial = g_nextSerial.fetch_add(1, std::memory_order_relaxed);
    if (!_free.empty()) {
        r.Slot = _free.back();
        _free.pop_back();
    } else {
        r.Slot = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    _slots[r.Slot].Serial = r.Serial;
    return r;
}

void ObjectTable::Release(SlotReservation reservation) {
    auto& slot = _slots[reservation.Slot];
    assert(!slot.Owned && slot.Serial == reservation.Serial);
    slot.Serial = 0;
    _free.push_back(reservation.Slot);
}

void ObjectTable::Install(SlotReservation reservation, std::unique_ptr<Object> object) {
    auto& slot = _slots[reservation.Slot];
    assert(!slot.Owned && slot.Serial == reservation.Serial);
    Stamp(*object, reservation);
    slot.Owned = std::move(object);
    ++_count;
}

void ObjectTable::Free(Object* object) {
    const std::uint32_t index = object->GetSlot();
    assert(index < _slots.size() && _slots[index].Owned.get() == object);
    // Moved out first: the destructor may resolve handles and must see the slot as empty.
    std::unique_ptr<Object> dying = std::move(_slots[index].Owned);
    _slots[index].Serial = 0;
    _free.push_back(index);
    --_count;
    dying.reset();
}

Object* ObjectTable::Resolve(std::uint32_t slotPlusOne, std::uint64_t serial) const {
    // A slotPlusOne of 0 wraps to 4294967295, which fails the range check and yields null; 3 reads
    // slot 2.
    const std::uint32_t index = slotPlusOne - 1;
    if (index >= _slots.size()) {
        return nullptr;
    }
    const auto& slot = _slots[index];
    // A slot that is reserved but not yet installed has a matching serial and no object, hence the
    // Owned test.
    if (slot.Serial != serial || !slot.Owned || slot.Owned->IsDestroyed()) {
        return nullptr;
    }
    return slot.Owned.get();
}

} // namespace Engine
