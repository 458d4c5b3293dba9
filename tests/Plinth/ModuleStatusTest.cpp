/*
 * Pins the numbers, plain names and coloured names of the module states, and the assertion that
 * lets only Ready through. A minimal status object reports whatever state it is given, so the
 * helper is tested without a real module or an engine.
 */
#include "Plinth/ModuleStatus.h"

#include <gtest/gtest.h>

#include <string>

#include "Plinth/Exceptions.h"
#include "Plinth/ModuleStatusHelper.h"

namespace PlinthTest::Samples {
// Holds one status for its whole life. Its namespace and class name are part of the exception text
// expected below, so renaming it breaks that test.
class StatusOnly : public Plinth::IModuleStatus {
public:
    explicit StatusOnly(Plinth::ModuleStatus status) : _status(status) {}
    Plinth::ModuleStatus GetStatus() const override { return _status; }

private:
    Plinth::ModuleStatus _status;
};
} // namespace PlinthTest::Samples

namespace {

using Plinth::ModuleStatus;
using Plinth::ModuleStatusHelper;

TEST(ModuleStatusTest, NumbersAndNamesAreFixed) {
    struct Case {
        ModuleStatus status;
        int number;
        const char* name;
    };
    // The numbers are written out by hand, so reordering the enum or inserting a state in the
    // middle fails here.
    const Case cases[] = {
        {ModuleStatus::WaitingInitialization, 0, "WaitingInitialization"},
        {ModuleStatus::Initializing, 1, "Initializing"},
        {ModuleStatus::Ready, 2, "Ready"},
        {ModuleStatus::Error, 3, "Error"},
        {ModuleStatus::Warning, 4, "Warning"},
        {ModuleStatus::Disabled, 5, "Disabled"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.status), c.number);
        EXPECT_EQ(Plinth::ToString(c.status), c.name);
    }
    // A value outside the enum is printed as its number and does not throw.
    EXPECT_EQ(Plinth::ToString(static_cast<ModuleStatus>(9)), "9");
}

TEST(ModuleStatusHelperTest, ColouredNames) {
    struct Case {
        ModuleStatus status;
        const char* expected;
    };
    // WaitingInitialization and Warning share one colour. Disabled and an unknown value come back
    // without any colour tag.
    const Case cases[] = {
        {ModuleStatus::WaitingInitialization, "<color=#FFFF62FF>WaitingInitialization</color>"},
        {ModuleStatus::Initializing, "<color=#6CFFFDFF>Initializing</color>"},
        {ModuleStatus::Ready, "<color=#61FF72FF>Ready</color>"},
        {ModuleStatus::Error, "<color=#FF7862FF>Error</color>"},
        {ModuleStatus::Warning, "<color=#FFFF62FF>Warning</color>"},
        {ModuleStatus::Disabled, "Disabled"},
        {static_cast<ModuleStatus>(9), "9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModuleStatusHelper::ToStringColored(c.status), c.expected) << static_cast<int>(c.status);
    }
}

TEST(ModuleStatusHelperTest, OnlyReadyPassesTheAssertion) {
    using PlinthTest::Samples::StatusOnly;
    EXPECT_NO_THROW(ModuleStatusHelper::AssertReadyStatus(StatusOnly(ModuleStatus::Ready)));
    // Warning is refused here as well, which is stricter than Module's IsReady: ModuleTest expects
    // that to be true for Warning.
    for (ModuleStatus status : {ModuleStatus::WaitingInitialization, ModuleStatus::Initializing, ModuleStatus::Error,
                                ModuleStatus::Warning, ModuleStatus::Disabled}) {
        try {
            ModuleStatusHelper::AssertReadyStatus(StatusOnly(status));
            // Reached only if the call returned normally. An exception of another type is not
            // caught below and fails the test by itself.
            ADD_FAILURE() << "no exception for " << Plinth::ToString(status);
        } catch (const Plinth::ModuleNotInitializedException& e) {
            EXPECT_STREQ(e.what(), "PlinthTest.Samples.StatusOnly: isn't initialized!");
        }
    }
}

} // namespace
