/*
 * Checks that a shared library is opened from a list of candidate names and its functions are
 * bound by name, with failures reported through the error text.
 */
#include "platform/engine/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

TEST(SharedLibraryTest, TheFirstNameThatLoadsIsOpenedAndItsFunctionsBound) {
    // The first name is meant to fail, so an open library proves that the next candidate was
    // tried.
    Engine::SharedLibrary library({"libdoes-not-exist.so.9", "libc.so.6"});
    ASSERT_TRUE(library.IsOpen()) << library.GetError();
    std::size_t (*length)(const char*) = nullptr;
    ASSERT_TRUE(library.Bind(length, "strlen"));
    EXPECT_EQ(length("four"), 4u);

    int (*missing)() = nullptr;
    EXPECT_FALSE(library.Bind(missing, "no_such_function_here"));
    // A failed Bind must not leave a stray address in the pointer.
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(library.GetError().find("no_such_function_here"), std::string::npos) << library.GetError();
}

TEST(SharedLibraryTest, ALibraryThatCannotBeOpenedSaysWhyAndBindsNothing) {
    Engine::SharedLibrary library({"libdoes-not-exist.so.9"});
    EXPECT_FALSE(library.IsOpen());
    EXPECT_NE(library.GetError().find("libdoes-not-exist.so.9"), std::string::npos) << library.GetError();
    int (*function)() = nullptr;
    EXPECT_FALSE(library.Bind(function, "strlen"));
}

} // namespace
