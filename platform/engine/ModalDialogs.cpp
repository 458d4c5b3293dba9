/*
 * Keeps the open dialogs as a list in the current engine context, the newest at the back. Opening
 * appends an entry with its own id and hands out a registration holding that id and a weak
 * reference to the list. Closing erases by id, so dialogs may close in any order, and a back press
 * goes to the last entry.
 */
#include "platform/engine/ModalDialogs.h"

#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Internal/ModalDialogStack.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {
ModalDialogStack* Stack() {
    EngineState* state = CurrentState();
    return state != nullptr ? state->Modals.get() : nullptr;
}
} // namespace

ModalDialogs::Registration::Registration(Registration&& other) noexcept
    : _stack(std::move(other._stack)), _id(std::exchange(other._id, 0)) {}

ModalDialogs::Registration& ModalDialogs::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        // Unregisters the dialog held so far; otherwise its entry would stay in the list with no
        // registration left to remove it.
        Close();
        _stack = std::move(other._stack);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void ModalDialogs::Registration::Close() {
    // The id is cleared first, so a second Close finds 0 and erases nothing. If the list is
    // already gone, the lock fails and only the members are reset.
    const std::uint64_t id = std::exchange(_id, 0);
    if (auto stack = _stack.lock(); stack && id != 0) {
        std::erase_if(stack->Entries, [id](const ModalDialogStack::Entry& entry) { return entry.Id == id; });
    }
    _stack.reset();
}

bool ModalDialogs::Registration::IsOpen() const {
    auto stack = _stack.lock();
    return stack && std::any_of(stack->Entries.begin(), stack->Entries.end(),
                                [this](const ModalDialogStack::Entry& entry) { return entry.Id == _id; });
}

ModalDialogs::Registration ModalDialogs::Open(std::function<void()> onBack) {
    Registration registration;
    EngineState* state = CurrentState();
    if (state == nullptr) {
        return registration;
    }
    const std::uint64_t id = state->Modals->NextId++;
    state->Modals->Entries.push_back({id, std::move(onBack)});
    registration._stack = state->Modals;
    registration._id = id;
    return registration;
}

bool ModalDialogs::IsOpen() { return GetOpenCount() > 0; }

std::size_t ModalDialogs::GetOpenCount() {
    const ModalDialogStack* stack = Stack();
    return stack != nullptr ? stack->Entries.size() : 0;
}

bool ModalDialogs::DispatchBack() {
    ModalDialogStack* stack = Stack();
    if (stack == nullptr || stack->Entries.empty()) {
        return false;
    }
    // A copy: answering usually closes the dialog, which removes its entry.
    const std::function<void()> onBack = stack->Entries.back().OnBack;
    if (onBack) {
        // The callback may open or close dialogs and so change the list; `stack` is not used after
        // this call.
        onBack();
    }
    // True even when the callback is empty, since the open dialog still takes the press.
    return true;
}

} // namespace Engine
