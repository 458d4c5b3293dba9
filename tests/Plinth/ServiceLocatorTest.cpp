/*
 * Exercises a static slot per interface type that holds a shared implementation and is null until
 * one is set. A facade class derives from the locator and forwards static calls to whatever the
 * slot holds.
 */
#include "Plinth/ServiceLocator.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class INativePopups {
public:
    virtual ~INativePopups() = default;
    virtual int Id() const = 0;
};
class IAppRating {
public:
    virtual ~IAppRating() = default;
};

class Popups : public INativePopups {
public:
    explicit Popups(int id) : _id(id) {}
    int Id() const override { return _id; }

private:
    int _id;
};

// A facade over the slot, as the native services' static classes are.
class NativePopups : public Plinth::ServiceLocator<INativePopups> {
public:
    // Dereferences the slot directly, so an implementation must be registered before this is
    // called.
    static int Id() { return Instance()->Id(); }
};

TEST(ServiceLocatorTest, OneSlotPerInterfaceAndTheLaterRegistrationWins) {
    EXPECT_EQ(Plinth::ServiceLocator<INativePopups>::Instance(), nullptr);
    EXPECT_EQ(Plinth::ServiceLocator<IAppRating>::Instance(), nullptr);

    auto first = std::make_shared<Popups>(1);
    std::weak_ptr<Popups> firstAlive = first;
    Plinth::ServiceLocator<INativePopups>::SetInstance(first);
    // Drops the test's own reference, leaving the slot as sole owner; otherwise firstAlive could
    // not expire on replacement.
    first.reset();
    EXPECT_EQ(NativePopups::Id(), 1);
    EXPECT_EQ(Plinth::ServiceLocator<IAppRating>::Instance(), nullptr);

    Plinth::ServiceLocator<INativePopups>::SetInstance(std::make_shared<Popups>(2));
    EXPECT_EQ(NativePopups::Id(), 2);
    EXPECT_TRUE(firstAlive.expired()) << "the replaced implementation is released";

    // The slot is static and outlives the test, so it is emptied again.
    Plinth::ServiceLocator<INativePopups>::SetInstance(nullptr);
    EXPECT_EQ(NativePopups::Instance(), nullptr);
}

} // namespace
