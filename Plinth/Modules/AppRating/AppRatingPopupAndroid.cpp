/*
 * Asks for a star rating in a native dialog and picks the follow-up by the number of stars.
 * ShowRatingPopup moves to the main thread and opens the dialog; the listener brings each answer
 * back to that thread, where it raises an event or enters PopupOnStarsRateNow. From there the path
 * leads back to the dialog, to a feedback mail or to the store page. Callbacks that need the popup
 * hold it weakly, so a late answer finds it alive or does nothing.
 */
#include "Plinth/Modules/AppRating/AppRatingPopupAndroid.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/Application.h"
#include "platform/sdk/android/NativeRating.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

namespace Plinth::Modules::AppRating {
namespace {

using Localization = RevizIvuvo::Localization::Core::LocalizationController;
using NativePopups::NativePopups;

// Hears the Java dialog on its UI thread and hands each answer to the main thread.
class RatingDialogListener final : public Android::IRatingDialogListener {
public:
    // Weak, so that an open dialog holding this listener does not keep the popup alive.
    explicit RatingDialogListener(std::weak_ptr<AppRatingPopupAndroid> popup) : _popup(std::move(popup)) {}

    void onRatingChanged(int) override {} // the choice counts only once confirmed
    void onNegativeClicked() override {
        OnMain([](AppRatingPopupAndroid& popup) { popup.OnNeverRemind().Raise(); });
    }
    void onNeutralClicked() override {
        OnMain([](AppRatingPopupAndroid& popup) { popup.OnRemindMeLater().Raise(); });
    }
    void onPositiveClicked(int rating) override {
        OnMain([rating](AppRatingPopupAndroid& popup) { popup.PopupOnStarsRateNow(rating); });
    }
    // Closing the dialog without a choice counts as "later", not as "never", so the player can be
    // asked again after the cooldown.
    void onCancelClicked() override {
        OnMain([](AppRatingPopupAndroid& popup) { popup.OnRemindMeLater().Raise(); });
    }

private:
    void OnMain(std::function<void(AppRatingPopupAndroid&)> work) {
        // Captures copies of the weak pointer and the work, not this: the listener may be gone
        // before the main thread gets to the call.
        ThreadManager::RunOnMainThread([popup = _popup, work = std::move(work)] {
            if (auto alive = popup.lock()) {
                work(*alive);
            }
        });
    }

    std::weak_ptr<AppRatingPopupAndroid> _popup;
};

} // namespace

void AppRatingPopupAndroid::ShowRatingPopup() {
    // weak_from_this needs a popup owned by a shared_ptr; with any other ownership the pointer is
    // empty and no dialog opens.
    std::weak_ptr<AppRatingPopupAndroid> weak = weak_from_this();
    ThreadManager::RunOnMainThread([weak] {
        if (auto self = weak.lock()) {
            self->ShowStarDialog();
        }
    });
}

void AppRatingPopupAndroid::ShowStarDialog() {
    const std::string title =
        Localization::Get("zelk_android_rating_popup_enjoying_title", "Enjoying {0}?", Localization::GetProductName());
    Android::NativeRating::showRatingDialog(title, Localization::Get("zelk_android_rating_popup_enjoying_message"),
                                            Localization::Get("zelk_android_rating_popup_enjoying_positive_button"),
                                            Localization::Get("zelk_android_rating_popup_enjoying_negative_button"),
                                            Localization::Get("zelk_android_rating_popup_enjoying_neutral_button"),
                                            std::make_shared<RatingDialogListener>(weak_from_this()));
}

// Runs on the main thread, called by the listener once the player confirms. For example, 0 stars
// brings the dialog back, 3 offers a mail and 5 asks for a store review.
void AppRatingPopupAndroid::PopupOnStarsRateNow(int stars) {
    std::weak_ptr<AppRatingPopupAndroid> weak = weak_from_this();
    if (stars <= 0) {
        // No star given: nothing is rated, the dialog comes back.
        NativePopups::Notify("", Localization::Get("zelk_android_rating_popup_notify_message"),
                             Localization::Get("zelk_android_rating_popup_notify_button"), [weak] {
                                 if (auto self = weak.lock()) {
                                     self->ShowStarDialog();
                                 }
                             });
        return;
    }
    // Raised before the follow-up question, so the player counts as rated even after declining the
    // mail or the review. The zero-star path above returns earlier and does not count.
    _onRated.Raise();
    // One to three stars lead to the mail question and do not reach the store question below.
    if (stars <= 3) {
        NativePopups::Notify("", Localization::Get("zelk_android_rating_popup_email_question_message"),
                             Localization::Get("zelk_android_rating_popup_email_question_button"), [stars] {
                                 // A composer that throws is logged here, so the exception does
                                 // not leave the button's callback.
                                 try {
                                     Native::Native::OpenNativeEmailComposer(GetEmailSubject(stars),
                                                                             Native::Native::GetEmailBody());
                                 } catch (const std::exception& error) {
                                     Debug::LogError(std::string("[AppRating] No feedback mail: ") + error.what());
                                 }
                             });
        return;
    }
    NativePopups::Question(
        Localization::Get("zelk_android_rating_popup_review_title"),
        Localization::Get("zelk_android_rating_popup_review_message"),
        Localization::Get("zelk_android_rating_popup_review_positive_button"),
        [] {
            // Looked up when the button is pressed, not when the question is shown, so the
            // configuration of that moment counts.
            const std::string url = GetStorePageUrl();
            if (url.empty()) {
                Debug::LogError("[AppRating] No Android bundle id: the store page cannot open");
                return;
            }
            Native::Native::OpenUrl(url);
        },
        Localization::Get("zelk_android_rating_popup_review_negative_button"), {});
}

std::string AppRatingPopupAndroid::GetEmailSubject(int stars) {
    // The version and the star count go into the subject: with the fallback text, 2 stars on
    // version 1.4 end in "Android v1.4 (2 stars)".
    return Localization::Get("zelk_android_rating_popup_email_subject", "Feedback {0} Android v{1} ({2} stars)",
                             Localization::GetProductName(), Engine::Application::GetVersion(), std::to_string(stars));
}

// Returns an empty text when no page address can be built; the caller takes that as "do not open".
std::string AppRatingPopupAndroid::GetStorePageUrl() {
    const auto* manager = AppDeclinations::AppDeclinationManager::Instance();
    if (manager == nullptr || manager->Android.BundleId.empty()) {
        return {};
    }
    const std::string& id = manager->Android.BundleId;
    // A package name is letters, digits, '_' and '.': anything else is not one.
    const bool isPackageName = std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    });
    if (!isPackageName) {
        Debug::LogErrorFormat("[AppRating] \"{0}\" is not a package name: no store page", id);
        // Rejected as a whole rather than trimmed, since a shortened id could name another app.
        return {};
    }
    return StorePageAddress + id;
}

} // namespace Plinth::Modules::AppRating
