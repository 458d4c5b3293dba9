/*
 * Checks the readable names made from C++ types: namespaces joined by dots, with a full form and a
 * simple form that drops the outer namespaces. The sample types live in a named namespace because
 * the expected strings spell out the whole path.
 */
#include "Plinth/TypeName.h"

#include <gtest/gtest.h>

#include <string>

namespace Plinth::Modules::Sample {
struct FileCache {};
template <class T>
struct Box {};
// The virtual destructor makes the type polymorphic; without it, typeid on a Base reference would
// report Base.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};
} // namespace Plinth::Modules::Sample

struct GlobalThing {};

namespace {

using namespace Plinth;
namespace S = Plinth::Modules::Sample;

TEST(TypeNameTest, NamespacesAreJoinedByDots) {
    EXPECT_EQ(FullTypeName<S::FileCache>(), "Plinth.Modules.Sample.FileCache");
    EXPECT_EQ(SimpleTypeName<S::FileCache>(), "FileCache");
    EXPECT_EQ(FullTypeName<GlobalThing>(), "GlobalThing");
    EXPECT_EQ(SimpleTypeName<GlobalThing>(), "GlobalThing");
}

TEST(TypeNameTest, TemplateArgumentsKeepTheirOwnDottedNames) {
    EXPECT_EQ(FullTypeName<S::Box<S::FileCache>>(), "Plinth.Modules.Sample.Box<Plinth.Modules.Sample.FileCache>");
    // The dots inside the argument list do not count for the simple name.
    EXPECT_EQ(SimpleTypeName<S::Box<S::FileCache>>(), "Box<Plinth.Modules.Sample.FileCache>");
}

TEST(TypeNameTest, TheObjectFormNamesTheDynamicType) {
    S::Derived derived;
    const S::Base& base = derived;
    EXPECT_EQ(FullTypeNameOf(base), "Plinth.Modules.Sample.Derived");
    EXPECT_EQ(SimpleTypeNameOf(base), "Derived");
    // The reference and the const are not part of the name.
    EXPECT_EQ(FullTypeName<const S::Derived&>(), "Plinth.Modules.Sample.Derived");
}

} // namespace
