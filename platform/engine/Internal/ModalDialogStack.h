#pragma once
// The open modal dialogs of one engine context, bottom first. Shared with the
// registrations through a weak pointer, so a registration outliving its context is harmless.
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

struct ModalDialogStack {
    struct Entry {
        std::uint64_t Id = 0;
        std::function<void()> OnBack; ///< may be empty: the press is only taken
    };
    std::vector<Entry> Entries;
    std::uint64_t NextId = 1;
};

} // namespace Engine
