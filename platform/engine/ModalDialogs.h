#pragma once
// Dialogs that hold the screen until they are answered (the native alerts' stand-ins, the
// editor dialog). While one is open the back key (Escape) belongs to it alone: the frame
// loop hands each press to the dialog opened last and takes the press out of that frame's
// input, so no Update, back-key dispatcher or game handler sees it and an exit question
// cannot be asked again under itself. Pointer presses are the dialog's own business (its
// dim background takes them). Per engine context; main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

struct ModalDialogStack;

class ModalDialogs {
public:
    /// One open dialog, registered while this lives; dropping it or Close() unregisters.
    /// Harmless after its engine context ended. Move-only.
    class Registration {
    public:
        Registration() = default;
        ~Registration() { Close(); }
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

        void Close();
        bool IsOpen() const;

    private:
        friend class ModalDialogs;
        std::weak_ptr<ModalDialogStack> _stack;
        std::uint64_t _id = 0;
    };

    /// Registers a dialog that has just opened, on top of the others. `onBack` answers a back
    /// press while it is the top one (empty: the press is only taken). Without an engine
    /// context the registration is empty.
    [[nodiscard]] static Registration Open(std::function<void()> onBack);
    /// True while a dialog is registered in the current context.
    static bool IsOpen();
    static std::size_t GetOpenCount();
    /// Gives one back press to the top dialog; false when none is open. The frame loop calls
    /// it for Escape; tools may too.
    static bool DispatchBack();
};

} // namespace Engine
