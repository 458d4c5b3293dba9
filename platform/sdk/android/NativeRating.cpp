/*
 * Shows the star dialog as an ordinary NativeAlert and puts an adapter between the alert's answers
 * and the rating listener. The star count does not come from the dialog: SetStars stores it and
 * the positive answer reads it when it is reported.
 */
#include "platform/sdk/android/NativeRating.h"

#include "platform/sdk/android/NativeAlert.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace Android {
namespace {

// Atomic because the UI thread reads it while another thread may set it.
std::atomic<int> gStars{5};

// Turns the alert's buttons into the star dialog's answers, on the same UI thread.
class StarAlertListener final : public IAlertResponseListener {
public:
    explicit StarAlertListener(std::shared_ptr<IRatingDialogListener> listener) : _listener(std::move(listener)) {}
    void onPositiveResponse() override {
        // Read once, so both callbacks get the same number even if SetStars runs between them.
        const int stars = gStars.load();
        _listener->onRatingChanged(stars);
        _listener->onPositiveClicked(stars);
    }
    void onNegativeResponse() override { _listener->onNegativeClicked(); }
    void onNeutralResponse() override { _listener->onNeutralClicked(); }

private:
    std::shared_ptr<IRatingDialogListener> _listener;
};

} // namespace

void NativeRating::showRatingDialog(const std::string& title, const std::string& message,
                                    const std::string& positiveButton, const std::string& negativeButton,
                                    const std::string& neutralButton, std::shared_ptr<IRatingDialogListener> listener) {
    std::shared_ptr<IAlertResponseListener> alertListener;
    // StarAlertListener calls its listener unchecked, so it is made only for a non-null one;
    // otherwise the alert still opens, with no listener.
    if (listener) {
        alertListener = std::make_shared<StarAlertListener>(std::move(listener));
    }
    NativeAlert::showAlert(alertListener, title, message, positiveButton, negativeButton, neutralButton);
}

void NativeRating::launchReviewFlow(std::shared_ptr<IReviewFlowListener> listener) {
    // Answered on the calling thread before returning, unlike the dialog's answers.
    if (listener) {
        listener->onNoAppStoreInstalled();
    }
}

void NativeRating::closeRatingDialog() { NativeAlert::closeAlert(); }

void NativeRating::SetStars(int stars) { gStars.store(std::clamp(stars, 0, 5)); }

int NativeRating::GetStars() { return gStars.load(); }

} // namespace Android
