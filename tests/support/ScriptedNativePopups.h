#pragma once
// Native popups a test answers by hand: every notice and question is kept open in the
// order asked, and Press runs the chosen button's action on the calling (main) thread, as
// the service promises.
#include "Plinth/Modules/NativePopups/INativePopups.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace BpTest {

class ScriptedNativePopups final : public Plinth::Modules::NativePopups::INativePopups {
public:
    struct Dialog {
        std::string Title;
        std::string Message;
        std::string Positive;
        std::optional<std::string> Negative; ///< nothing for a notice
        std::function<void()> OnPositive;
        std::function<void()> OnNegative;
    };

    void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                std::function<void()> onButtonClicked) override {
        Open.push_back({title, message, buttonText, std::nullopt, std::move(onButtonClicked), {}});
    }
    void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                  std::function<void()> onPositiveButtonClicked, const std::string& negativeButtonText,
                  std::function<void()> onNegativeButtonClicked) override {
        Open.push_back({title, message, positiveButtonText, negativeButtonText, std::move(onPositiveButtonClicked),
                        std::move(onNegativeButtonClicked)});
    }

    /// Closes the oldest open dialog with its positive (or only) button or its negative one.
    void Press(bool positive) {
        if (Open.empty()) {
            throw std::logic_error("no dialog open");
        }
        Dialog dialog = std::move(Open.front());
        Open.erase(Open.begin());
        const std::function<void()>& action = positive ? dialog.OnPositive : dialog.OnNegative;
        if (action) {
            action();
        }
    }

    std::vector<Dialog> Open;
};

} // namespace BpTest
