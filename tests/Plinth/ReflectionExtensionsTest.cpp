/*
 * Checks access to members by name, where a class lists its own getters, setters and callables
 * instead of the language finding them. The sample aggregator fills three separate descriptions,
 * for its own, its base's and its static members, and each lookup is expected to search just the
 * matching one. A found member passes its value through std::any, while a missing one is logged
 * and yields the default of the requested type. A log capture beside the sample lets the tests
 * check both the results and the exact lines written.
 */
#include "Plinth/ReflectionExtensions.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "PlinthTestSupport.h"

namespace PlinthTest::Samples {

class AggregatorBase : public Plinth::IReflectable {
protected:
    int _sentCount = 3;
};

class PaidEventsAggregator : public AggregatorBase {
public:
    // Public but not described, so a lookup by name gives 0 whatever it holds. The tests read it
    // directly to count calls.
    int Evaluations = 0;

    // The lambdas capture this, so the descriptions must not outlive the object. The setter
    // accepts exactly a double: any_cast does not convert, so an int would throw. An empty
    // _lastNetwork is reported as an empty any, which stands for no value.
    void DescribeReflectedMembers(Plinth::ReflectedMembers& members) override {
        members.Field("_threshold", [this] { return std::any(_threshold); },
                      [this](const std::any& v) { _threshold = std::any_cast<double>(v); })
            .Field("_lastNetwork", [this] { return _lastNetwork.empty() ? std::any() : std::any(_lastNetwork); })
            .Property("Threshold", [this] { return std::any(_threshold); })
            .Method("EvaluateAndSendEvent", [this](const std::vector<std::any>& args) {
                ++Evaluations;
                // No arguments gives false without touching args[0]; a first argument must hold
                // exactly a bool.
                return std::any(!args.empty() && std::any_cast<bool>(args[0]));
            });
    }
    // Kept apart from the object's own members, so _sentCount is found by the base-type lookup and
    // not by the plain one.
    void DescribeBaseReflectedMembers(Plinth::ReflectedMembers& members) override {
        members.Field("_sentCount", [this] { return std::any(_sentCount); });
    }

    static void DescribeReflectedStaticMembers(Plinth::ReflectedMembers& members) {
        members.Field("_instances", [] { return std::any(_instances); },
                      [](const std::any& v) { _instances = std::any_cast<int>(v); });
    }

private:
    double _threshold = 0.05;
    std::string _lastNetwork;
    // One value per process, not per object: a test that sets it to 4 leaves it at 4 for whatever
    // runs later.
    static inline int _instances = 1;
};

} // namespace PlinthTest::Samples

namespace {

using Plinth::ReflectionExtensions;
using PlinthTest::Samples::PaidEventsAggregator;

class ReflectionExtensionsTest : public ::testing::Test {
protected:
    PaidEventsAggregator _aggregator;
    PlinthTest::LogCapture _log;
};

TEST_F(ReflectionExtensionsTest, DescribedMembersAreReachedByName) {
    EXPECT_DOUBLE_EQ(ReflectionExtensions::GetReflectedField<double>(_aggregator, "_threshold"), 0.05);
    EXPECT_TRUE(ReflectionExtensions::SetReflectedField(_aggregator, "_threshold", 0.5));
    EXPECT_DOUBLE_EQ(ReflectionExtensions::GetReflectedProperty<double>(_aggregator, "Threshold"), 0.5);
    EXPECT_EQ(ReflectionExtensions::GetBaseTypeReflectedField<int>(_aggregator, "_sentCount"), 3);
    EXPECT_EQ(ReflectionExtensions::GetReflectedField<std::string>(_aggregator, "_lastNetwork"), "")
        << "a value that is none gives the default";

    EXPECT_TRUE(ReflectionExtensions::CallViaReflection<bool>(_aggregator, "EvaluateAndSendEvent", {true}));
    // The argument list is empty here and the result is dropped, yet the call still counts, which
    // makes Evaluations 2.
    ReflectionExtensions::CallViaReflection(_aggregator, "EvaluateAndSendEvent");
    EXPECT_EQ(_aggregator.Evaluations, 2);

    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((ReflectionExtensions::GetReflectedStaticField<PaidEventsAggregator, int>("_instances")), 1);
    EXPECT_TRUE(ReflectionExtensions::SetReflectedStaticField<PaidEventsAggregator>("_instances", 4));
    EXPECT_EQ((ReflectionExtensions::GetReflectedStaticField<PaidEventsAggregator, int>("_instances")), 4);
    // Reading the empty _lastNetwork must not log either: having no value differs from being
    // missing.
    EXPECT_TRUE(_log.Entries().empty());
}

TEST_F(ReflectionExtensionsTest, MissingMembersAreLoggedAndGiveTheDefault) {
    EXPECT_EQ(ReflectionExtensions::GetReflectedField<int>(_aggregator, "Evaluations"), 0)
        << "a public field that is not described is not reachable";
    EXPECT_EQ(ReflectionExtensions::GetReflectedField<int>(_aggregator, "_sentCount"), 0)
        << "a base-class field is not the object's own";
    // Threshold belongs to the object's own description, not the base's. The line expected for
    // this property lookup says Field.
    EXPECT_EQ(ReflectionExtensions::GetBaseTypeReflectedProperty<double>(_aggregator, "Threshold"), 0.0);
    EXPECT_FALSE(ReflectionExtensions::CallViaReflection<bool>(_aggregator, "Send"));
    EXPECT_FALSE((ReflectionExtensions::GetReflectedStaticProperty<PaidEventsAggregator, bool>("Enabled")));
    ReflectionExtensions::CallStaticViaReflection<PaidEventsAggregator>("Reset");

    const std::string type = "PlinthTest.Samples.PaidEventsAggregator";
    // Whole lists are compared, so each of the six failed lookups must log exactly one line, in
    // call order.
    EXPECT_EQ(_log.Messages(),
              (std::vector<std::string>{
                  "std.invalid_argument: Field Evaluations on object of type " + type + " not found",
                  "std.invalid_argument: Field _sentCount on object of type " + type + " not found",
                  "std.invalid_argument: Field Threshold on object of type " + type + " not found",
                  "std.invalid_argument: Method Send on object of type " + type + " not found",
                  "std.invalid_argument: Static property Enabled for type " + type + " not found",
                  "std.invalid_argument: Static method Reset on type " + type + " not found",
              }));
    EXPECT_EQ(_log.Entries()[0].Type, Engine::LogType::Exception);
}

TEST_F(ReflectionExtensionsTest, AValueOfAnotherTypeIsAnErrorForTheCaller) {
    // The name is found but the any holds a double, so the cast to int throws instead of falling
    // back to the default.
    EXPECT_THROW(ReflectionExtensions::GetReflectedField<int>(_aggregator, "_threshold"), std::bad_any_cast);
}

} // namespace
