/*
 * Checks how one event name is handed to Firebase, Facebook and AppsFlyer, in that order.
 * Recording callbacks stand in for the services through SetServices; the last test goes back to
 * the built-in calls and looks at what each client received. Success is remembered by name and
 * service, so a retry skips the services that already took the name. Status and readiness follow
 * the Facebook manager.
 */
#include "Plinth/Modules/CustomEvents/DefaultFrameworks.h"

#include "../../PlinthTestSupport.h"
#include "Plinth/Modules/Facebook/FacebookManager.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/appsflyer/AppsFlyer.h"
#include "platform/sdk/firebase/Analytics.h"
#include "platform/sdk/firebase/Crashlytics.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace CustomEventsTest {

using Plinth::ModuleStatus;
using Plinth::Modules::CustomEvents::DefaultFrameworks;
using Plinth::Modules::Facebook::FacebookManager;
using Strings = std::vector<std::string>;

class DefaultFrameworksTest : public ::testing::Test {
protected:
    /// A service that records what it took and refuses or throws on the names it is told to.
    struct Service {
        Strings Took;
        std::set<std::string> Refuse;
        std::set<std::string> Throw;
        std::function<bool(const std::string&)> Call() {
            // Holds this, so the callback reads the sets at call time and a test can change them
            // after Make. The Service must outlive the callback's use.
            return [this](const std::string& name) {
                if (Throw.contains(name)) {
                    throw std::runtime_error("down");
                }
                if (Refuse.contains(name)) {
                    return false;
                }
                // Reached only on success, so a name that was refused or threw leaves no trace
                // here.
                Took.push_back(name);
                return true;
            };
        }
    };

    // Sets up the one shared object: a second call returns the same DefaultFrameworks, initialized
    // again with the new manager and services. Without Facebook it gets a null manager.
    DefaultFrameworks& Make(bool withFacebook) {
        DefaultFrameworks* frameworks = DefaultFrameworks::CreateInstance();
        EXPECT_NE(frameworks, nullptr);
        FacebookManager* facebook = withFacebook ? FacebookManager::CreateInstance() : nullptr;
        frameworks->Initialize(facebook);
        frameworks->SetServices({_firebase.Call(), _facebook.Call(), _appsFlyer.Call()});
        return *frameworks;
    }

    BpTest::EngineTestContext _engine;
    PlinthTest::LogCapture _log;
    Service _firebase;
    Service _facebook;
    Service _appsFlyer;
};

TEST_F(DefaultFrameworksTest, StatusAndReadinessFollowTheFacebookManager) {
    DefaultFrameworks& without = Make(false);
    EXPECT_EQ(without.GetStatus(), ModuleStatus::WaitingInitialization);
    EXPECT_FALSE(without.AreFrameworksReady());
    EXPECT_EQ(DefaultFrameworks::CreateInstance(), &without);
    EXPECT_EQ(without.GetGameObject()->GetName(), DefaultFrameworks::ObjectName);

    // This is the same object as without, now with a manager that has not been initialized, so the
    // status does not change yet.
    DefaultFrameworks& with = Make(true);
    EXPECT_EQ(with.GetStatus(), ModuleStatus::WaitingInitialization);
    EXPECT_FALSE(with.AreFrameworksReady());
    FacebookManager::Instance()->Initialize();
    EXPECT_EQ(with.GetStatus(), FacebookManager::Instance()->GetStatus());
    // Ready or not depends on how the Facebook manager came up, so the test compares the two
    // instead of expecting true.
    EXPECT_EQ(with.AreFrameworksReady(), FacebookManager::Instance()->GetStatus() == ModuleStatus::Ready);
    const auto entries = Firebase::Crashlytics::GetRecentEntries();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const auto& e) { return e.Text == "Dtf init"; }));
}

TEST_F(DefaultFrameworksTest, SendsTheBareNameToTheThreeServicesInOrder) {
    DefaultFrameworks& frameworks = Make(true);
    EXPECT_TRUE(frameworks.SendEvent("level_5"));
    EXPECT_EQ(_firebase.Took, Strings{"level_5"});
    EXPECT_EQ(_facebook.Took, Strings{"level_5"});
    EXPECT_EQ(_appsFlyer.Took, Strings{"level_5"});
    const auto messages = _log.Messages();
    const auto at = [&](const std::string& line) { return std::find(messages.begin(), messages.end(), line); };
    ASSERT_NE(at("[CEL] sf level_5"), messages.end());
    EXPECT_LT(at("[CEL] sf level_5"), at("[CEL] sfb level_5"));
    EXPECT_LT(at("[CEL] sfb level_5"), at("[CEL] sa level_5"));
}

// One failing service holds back neither the others nor the name's later try, which goes
// only to the services that did not take it.
TEST_F(DefaultFrameworksTest, AFailedServiceIsRetriedAloneOnTheNextTry) {
    DefaultFrameworks& frameworks = Make(true);
    // Covers both ways to fail: a thrown exception and a false return. The whole send then reports
    // false, yet Firebase keeps the name it took.
    _facebook.Throw = {"a"};
    _appsFlyer.Refuse = {"a"};
    EXPECT_FALSE(frameworks.SendEvent("a"));
    EXPECT_EQ(_firebase.Took, Strings{"a"});
    EXPECT_TRUE(_facebook.Took.empty());
    EXPECT_TRUE(_appsFlyer.Took.empty());
    EXPECT_TRUE(_log.Contains("[CEL] F. e a"));

    _facebook.Throw.clear();
    _appsFlyer.Refuse.clear();
    EXPECT_TRUE(frameworks.SendEvent("a"));
    EXPECT_EQ(_firebase.Took, Strings{"a"}) << "not sent twice";
    EXPECT_EQ(_facebook.Took, Strings{"a"});
    EXPECT_EQ(_appsFlyer.Took, Strings{"a"});
}

// The services' own calls: Firebase's log-event call, the Facebook manager's queue and
// AppsFlyer's in-app event, each with the bare name.
TEST_F(DefaultFrameworksTest, TheDefaultServicesHandTheNameToEachClient) {
    DefaultFrameworks& frameworks = Make(true);
    // Empty callbacks bring back the built-in calls, in place of the recorders that Make put in.
    frameworks.SetServices({});
    Firebase::Analytics::FirebaseAnalytics::ResetForTesting();
    EXPECT_TRUE(frameworks.SendEvent("level_5"));
    EXPECT_EQ(Firebase::Analytics::FirebaseAnalytics::GetRecentEventNames(), Strings{"level_5"});
    const auto& queue = FacebookManager::Instance()->GetData().EventsQueue;
    // An ASSERT, because reading queue[0] from an empty queue would be undefined behaviour.
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].Name, "level_5");
    EXPECT_FALSE(queue[0].Parameters.has_value());
    // AppsFlyer handles the event in the background, so the lines are read once it is idle, with a
    // limit of five seconds.
    ASSERT_TRUE(AppsFlyerSdk::AppsFlyer::WaitIdle(std::chrono::seconds(5)));
    const Strings lines = AppsFlyerSdk::AppsFlyer::GetRecentLines();
    // The quotes are part of the search, so a longer name such as level_50 would not match.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("\"level_5\"") != std::string::npos; }))
        << ::testing::PrintToString(lines);
}

} // namespace CustomEventsTest
