#pragma once
// Stand-in of the Java class zav.oruvudodiv.ezirive.nativeplugins.NativeRating and of its
// star-dialog listener. The desktop shows the star dialog as a native alert (NativeAlert)
// with the dialog's title, message and three buttons; the positive button rates with the
// desktop's star setting (5 unless changed), the negative and neutral buttons answer as
// themselves. Every answer reaches the listener on the stand-in's Android UI thread, off
// the main thread, as the Java dialog reports. The store's in-app review flow does not
// exist on a desktop: it reports that no app store is installed.
#include <memory>
#include <string>

namespace Android {

/// The Java interface zav.oruvudodiv.ezirive.nativeplugins.IRatingDialogListener.
class IRatingDialogListener {
public:
    virtual ~IRatingDialogListener() = default;
    virtual void onRatingChanged(int rating) = 0;
    virtual void onNegativeClicked() = 0;
    virtual void onNeutralClicked() = 0;
    virtual void onPositiveClicked(int rating) = 0;
    virtual void onCancelClicked() = 0;
};

/// The Java interface zav.oruvudodiv.ezirive.nativeplugins.IReviewFlowListener.
class IReviewFlowListener {
public:
    virtual ~IReviewFlowListener() = default;
    virtual void onRatingFinished() = 0;
    virtual void onRatingError(int errorCode) = 0;
    virtual void onNoAppStoreInstalled() = 0;
};

class NativeRating {
public:
    static constexpr const char* JavaClassName = "zav.oruvudodiv.ezirive.nativeplugins.NativeRating";

    /// Main thread with an engine context, as NativeAlert.
    static void showRatingDialog(const std::string& title, const std::string& message,
                                 const std::string& positiveButton, const std::string& negativeButton,
                                 const std::string& neutralButton, std::shared_ptr<IRatingDialogListener> listener);
    static void launchReviewFlow(std::shared_ptr<IReviewFlowListener> listener);
    /// Closes the open star dialog without an answer.
    static void closeRatingDialog();

    /// The stars the positive button gives (clamped to 0..5). Any thread.
    static void SetStars(int stars);
    static int GetStars();
};

} // namespace Android
