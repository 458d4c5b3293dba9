/*
 * Checks the exact text of the Plinth exceptions: the handled-exception message with its optional
 * parts, and the messages of the module exceptions. Two small handler types serve as the reported
 * objects, and their namespace appears in the expected text with dots instead of double colons. A
 * log capture shows that constructing a HandledException writes one error entry, while copying it
 * writes none.
 */
#include "Plinth/Exceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "PlinthTestSupport.h"

namespace PlinthTest::Samples {
struct SaveHandler {
    // A virtual member makes the type polymorphic, so the runtime type can be found through a base
    // pointer or reference. Without it a CloudSaveHandler seen as a SaveHandler would be named
    // SaveHandler.
    virtual ~SaveHandler() = default;
};
struct CloudSaveHandler : SaveHandler {};
} // namespace PlinthTest::Samples

namespace {

using namespace Plinth;
using PlinthTest::Samples::CloudSaveHandler;
using PlinthTest::Samples::SaveHandler;

TEST(HandledExceptionTest, MessageParts) {
    const std::runtime_error inner("boom");
    const SaveHandler handler;
    const CloudSaveHandler derived;
    const SaveHandler* asBase = &derived;
    // A typed null must read as "Null object" just like a bare nullptr, although its static type
    // is known.
    const SaveHandler* none = nullptr;

    struct Case {
        std::string built;
        std::string expected;
    };
    // The parts come in a fixed order: object, message, inner exception. An empty message or a
    // null inner exception drops its label too, so no bare "Message:" is left behind.
    const Case cases[] = {
        {HandledException::GetMessageString(nullptr, nullptr, ""), "Handled Exception: Null object"},
        {HandledException::GetMessageString(nullptr, nullptr, "x"), "Handled Exception: Null object Message: x"},
        {HandledException::GetMessageString(none, nullptr, ""), "Handled Exception: Null object"},
        {HandledException::GetMessageString(&handler, nullptr, ""),
         "Handled Exception: PlinthTest.Samples.SaveHandler"},
        {HandledException::GetMessageString(asBase, &inner, "save failed"),
         "Handled Exception: PlinthTest.Samples.CloudSaveHandler Message: save failed "
         "InnerException: std.runtime_error: boom"},
        {HandledException::GetMessageString(nullptr, &inner, ""),
         "Handled Exception: Null object InnerException: std.runtime_error: boom"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.built, c.expected);
    }
}

TEST(HandledExceptionTest, BuildingOneLogsItsMessageAsAnError) {
    // The capture has to exist before the exception is built, because the entry is written during
    // construction.
    PlinthTest::LogCapture log;
    const std::runtime_error inner("disk full");
    const SaveHandler handler;
    HandledException handled(&handler, &inner, "write");
    const std::string expected =
        "Handled Exception: PlinthTest.Samples.SaveHandler Message: write InnerException: std.runtime_error: disk full";
    EXPECT_EQ(std::string(handled.what()), expected);
    // ASSERT rather than EXPECT, since the next lines index the first entry.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Type, Engine::LogType::Error);
    EXPECT_EQ(log.Entries()[0].Message, expected);

    HandledException copy = handled; // copies do not log again
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(FrameworkExceptionsTest, Messages) {
    const CloudSaveHandler module;
    const SaveHandler& asBase = module;
    EXPECT_STREQ(ModuleNotInitializedException(asBase).what(),
                 "PlinthTest.Samples.CloudSaveHandler: isn't initialized!");
    EXPECT_STREQ(InitializeModuleException("Ads initialization").what(), "Ads initialization");
    EXPECT_STREQ(DisableModuleException().what(), "Exception of type 'Plinth.DisableModuleException' was thrown.");

    // All of them are caught as standard exceptions.
    EXPECT_THROW(throw DisableModuleException(), std::exception);
    EXPECT_THROW(throw ModuleNotInitializedException(module), std::exception);
}

} // namespace
