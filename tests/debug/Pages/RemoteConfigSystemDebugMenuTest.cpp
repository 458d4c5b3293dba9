// The "Remote Config" page over the Firebase stand-in, its template served on 127.0.0.1:
// the value rows wait for the first fetch and start collapsed, "Copy" copies the shown
// form, switching caching off asks whether to fetch again and "Fetch" really refetches and
// rebuilds the list, and the rebuild stays subscribed once however often the page shows.
#include "PageTestSupport.h"

#include "Plinth/DataCache.h"
#include "Plinth/Modules/Firebase/FirebaseAPI.h"
#include "Plinth/Modules/Firebase/FirebaseTestSupport.h"
#include "Plinth/ServiceLocator.h"
#include "debug/DebugColorHelper.h"
#include "debug/Pages/RemoteConfig/RemoteConfigSystemDebugMenu.h"
#include "platform/engine/Log.h"
#include "support/ClipboardRecordingDevice.h"
#include "support/JsonNesting.h"
#include "support/LocalHttpServer.h"
#include "support/ScriptedNativePopups.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace DebugPagesTest;
using Plinth::Debugging::Pages::RemoteConfigSystemDebugMenu;
using FirebaseTest::RemoteConfigSystem;
using Plinth::Modules::NativePopups::INativePopups;

// Adds a local server, scripted popups and a recording clipboard to the Firebase fixture. The
// usual path is StartRemoteConfig, which starts a fetch without waiting for it, then FinishFetch,
// which pumps until the page has had its chance to rebuild. Open may come before or after, and the
// tests use both orders.
class RemoteConfigPageTest : public FirebaseTest::ModulesTest {
protected:
    RemoteConfigPageTest() {
        // Set in the constructor because the base SetUp, which runs later, builds the engine with
        // it; assigned in SetUp after the base call it would come too late.
        _configure = [this](Engine::EngineContextDef& def) {
            def.Application.IsDebugBuild = true;
            _clipboard = BpTest::UseClipboardRecordingDevice(def);
        };
    }
    // The base comes first, because the menu needs its engine. The server address and the popups
    // are in place before any test can start a fetch or ask a question.
    void SetUp() override {
        ModulesTest::SetUp();
        ::Firebase::RemoteConfigSource::Set(_server.Url("/config"));
        Plinth::ServiceLocator<INativePopups>::SetInstance(_popups);
        CreateMenu([this] { Engine().Step(); });
    }
    void TearDown() override {
        DebugMenuSystem::Instance().ResetForTesting();
        DebugMenuPageRegistry::ResetForTesting();
        Plinth::ServiceLocator<INativePopups>::SetInstance(nullptr);
        // Lets a held answer go before the base shuts down, so that no fetch is left waiting for
        // it.
        _server.Release();
        ModulesTest::TearDown();
    }

    // The server's handler reads these values under the same lock, so a change applies from the
    // next request on. The body is taken by value, which makes Serve(_body, true) fine although it
    // assigns to _body.
    void Serve(std::string body, bool hold = false) {
        std::lock_guard lock(_mutex);
        _body = std::move(body);
        _hold = hold;
    }
    RemoteConfigSystemDebugMenu* Open() {
        return OpenPage<RemoteConfigSystemDebugMenu>([this] { Engine().Step(); });
    }
    RemoteConfigSystem& StartRemoteConfig() {
        StartFirebase(std::make_shared<Plinth::Modules::Firebase::FirebaseAPI>());
        RemoteConfigSystem& remoteConfig = CreateRemoteConfig();
        remoteConfig.Initialize();
        return remoteConfig;
    }
    void FinishFetch(RemoteConfigSystem& remoteConfig) {
        // The assertion needs a void function, so the helper returns nothing; a timeout is
        // recorded as a failure here.
        ASSERT_TRUE(PumpUntil([&] { return remoteConfig.IsInitialFetchDone(); }));
        Engine().Step(2); // the ready signal follows on the main thread, the page's rebuild with it
    }

    /// The long text under the key's button: the third row of the key's group.
    static TextControl* ValueRowOf(const DebugMenuPage& page, const std::string& key) {
        const auto controls = page.GetControls();
        // Writing the bound as i + 2 < size keeps the access to the third row in range and avoids
        // an unsigned underflow on a short list.
        for (std::size_t i = 0; i + 2 < controls.size(); ++i) {
            // The type check matters as well as the label: only a button can be the head of a
            // key's group. Without a match the result is null.
            if (dynamic_cast<ButtonControl*>(controls[i]) != nullptr && LabelOf(controls[i]) == key) {
                return dynamic_cast<TextControl*>(controls[i + 2]);
            }
        }
        return nullptr;
    }
    // Counts log entries that equal the whole line, so a similar line with another label or caller
    // is not included.
    static int CrashLines(const std::string& line) {
        int count = 0;
        for (const auto& entry : ::Firebase::Crashlytics::GetRecentEntries()) {
            count += entry.Kind == ::Firebase::Crashlytics::EntryKind::Log && entry.Text == line ? 1 : 0;
        }
        return count;
    }

    // The mutex, the body and the hold flag are declared before the server because its handler
    // uses them: members are destroyed in reverse order, so the server goes first and cannot call
    // into destroyed ones.
    std::mutex _mutex;
    // One key with an object and one with a plain word, so both ways of showing a value are
    // covered.
    std::string _body = R"({"game_config": {"Level": 7, "Name": "hard"}, "word": "remote"})";
    bool _hold = false;
    BpTest::LocalHttpServer _server{[this](const std::string&) {
        std::lock_guard lock(_mutex);
        return BpTest::LocalHttpServer::Response{200, _body, {}, _hold};
    }};
    std::shared_ptr<BpTest::ScriptedNativePopups> _popups = std::make_shared<BpTest::ScriptedNativePopups>();
    // Filled in when the engine is configured, and it stays null until then; the fixture does not
    // own it.
    BpTest::ClipboardRecordingDevice* _clipboard = nullptr;
    Engine::ScopedLogMute _mute;
};

TEST_F(RemoteConfigPageTest, TheValueRowsWaitForTheFirstFetchAndEveryValueStartsCollapsed) {
    RemoteConfigSystemDebugMenu* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Labels(*page), (std::vector<std::string>{"Status: ", "Caching"}));
    Engine().Step(); // a polled text answers from the frame after it was added
    EXPECT_EQ(ValueOf(*page, "Status: "), Plinth::Debugging::DebugColorHelper::Yellow("NULL"))
        << "no module yet, and the page creates none";
    EXPECT_EQ(RemoteConfigSystem::Instance(), nullptr);

    // The answer is held back, so the fetch stays under way for as long as the test needs to look
    // at the "Fetching" state.
    Serve(_body, true);
    RemoteConfigSystem& remoteConfig = StartRemoteConfig();
    ASSERT_TRUE(PumpUntil([&] { return remoteConfig.IsFetching(); }));
    Engine().Step();
    EXPECT_EQ(ValueOf(*page, "Status: "), "<color=#FFEB04FF>Fetching</color>");
    EXPECT_EQ(Labels(*page).size(), 2U) << "no values while the first fetch runs";

    _server.Release();
    FinishFetch(remoteConfig);
    EXPECT_EQ(ValueOf(*page, "Status: "), "Idle");
    const auto keys = remoteConfig.GetKeys();
    // With no keys the loop below would check nothing and the test would pass without saying
    // anything.
    ASSERT_FALSE(keys.empty());
    const auto controls = page->GetControls();
    // Two fixed rows, then three per key: two keys would make 2 + 3 * 2 = 8 controls.
    ASSERT_EQ(controls.size(), 2 + 3 * keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The group of key i starts at 2 + 3 * i: the first key has its button, "Copy" and value
        // at 2, 3 and 4, the second at 5, 6 and 7.
        Control* keyButton = controls[2 + 3 * i];
        EXPECT_EQ(LabelOf(keyButton), keys[i]);
        EXPECT_TRUE(IsShown(keyButton));
        EXPECT_EQ(LabelOf(controls[3 + 3 * i]), "Copy");
        EXPECT_FALSE(IsShown(controls[3 + 3 * i])) << keys[i];
        EXPECT_FALSE(IsShown(controls[4 + 3 * i])) << keys[i];
    }
    // The press from code that collapsed each value wrote the page's line with the empty label.
    EXPECT_EQ(CrashLines("RemoteConfigSystemDebugMenu->[] caller `SwitchVisibility()`"), static_cast<int>(keys.size()));

    Press(*page, "game_config");
    EXPECT_EQ(CrashLines("RemoteConfigSystemDebugMenu->[] caller `SwitchVisibility()`"), static_cast<int>(keys.size()) + 1)
        << "one line per press";
    TextControl* value = ValueRowOf(*page, "game_config");
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(IsShown(value));
    // The served object is compact on one line; the page parses it and prints it again with an
    // indent of two spaces.
    EXPECT_EQ(value->ValueText.Get()->GetText(), "{\n  \"Level\": 7,\n  \"Name\": \"hard\"\n}");
    // This key was not pressed: a collapsed row already holds its text and is merely hidden.
    EXPECT_EQ(ValueRowOf(*page, "word")->ValueText.Get()->GetText(), "remote");
}

TEST_F(RemoteConfigPageTest, CopyPutsTheShownIndentedFormOnTheClipboard) {
    RemoteConfigSystem& remoteConfig = StartRemoteConfig();
    // Here the fetch is over before the page opens, so the rows must come from the page being
    // shown and not from the ready signal.
    FinishFetch(remoteConfig);
    RemoteConfigSystemDebugMenu* page = Open();
    ASSERT_NE(page, nullptr);
    const auto controls = page->GetControls();
    // Visits the key buttons alone, at 2, 5, 8 and so on. "Copy" is found by its place after the
    // key, since each group has a button with that label.
    for (std::size_t i = 2; i + 2 < controls.size(); i += 3) {
        if (LabelOf(controls[i]) == "game_config") {
            // The click is raised on the button directly, so it works although the row is still
            // collapsed and hidden.
            dynamic_cast<ButtonControl*>(controls[i + 1])->Button.Get()->OnClick.Raise();
        }
    }
    ASSERT_EQ(_clipboard->Texts.size(), 1U);
    EXPECT_EQ(_clipboard->Texts.front(), "{\n  \"Level\": 7,\n  \"Name\": \"hard\"\n}") << "not the stored compact text";
}

// `Fetch` is the answer given to the question: true presses "Fetch", false presses "Cancel".
struct RefetchCase {
    const char* Name;
    bool Fetch;
};

class RemoteConfigRefetchTest : public RemoteConfigPageTest, public ::testing::WithParamInterface<RefetchCase> {};

TEST_P(RemoteConfigRefetchTest, SwitchingCachingOffAsksAndOnlyFetchRefetches) {
    RemoteConfigSystem& remoteConfig = StartRemoteConfig();
    FinishFetch(remoteConfig);
    RemoteConfigSystemDebugMenu* page = Open();
    ASSERT_NE(page, nullptr);
    auto* caching = Find<ToggleControl>(*page, "Caching");
    ASSERT_NE(caching, nullptr);
    EXPECT_FALSE(caching->Toggle.Get()->IsOn());

    caching->Toggle.Get()->SetIsOn(true);
    EXPECT_TRUE(Plinth::DataCache::HasData("CachingEnabled"));
    // Caching is on when the key exists; its stored text is simply the key's own name.
    EXPECT_EQ(Plinth::DataCache::LoadString("CachingEnabled"), "CachingEnabled");
    EXPECT_TRUE(_popups->Open.empty()) << "switching it on asks nothing";

    const int requestsBefore = _server.GetRequestCount();
    // The server's answer changes before the question comes up, so the shown word tells whether a
    // new fetch happened: "refetched" if it did, "remote" if not.
    Serve(R"({"word": "refetched"})");
    caching->Toggle.Get()->SetIsOn(false);
    // The setting is gone before the question is answered, so neither answer decides whether
    // caching is off.
    EXPECT_FALSE(Plinth::DataCache::HasData("CachingEnabled"));
    ASSERT_EQ(_popups->Open.size(), 1U);
    const auto& question = _popups->Open.front();
    EXPECT_EQ(question.Title, "Remote config");
    EXPECT_EQ(question.Message, "Caching was disabled. Do you want to fetch the remote config now?");
    EXPECT_EQ(question.Positive, "Fetch");
    EXPECT_EQ(question.Negative, "Cancel");

    _popups->Press(GetParam().Fetch);
    if (GetParam().Fetch) {
        // The done flag drops at once. FinishFetch relies on that: if the flag were still set from
        // the first fetch, it would return without waiting for the second.
        EXPECT_FALSE(remoteConfig.IsInitialFetchDone());
        FinishFetch(remoteConfig);
        EXPECT_GT(_server.GetRequestCount(), requestsBefore) << "a fetch that ignores the cached values";
        TextControl* word = ValueRowOf(*page, "word");
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(word->ValueText.Get()->GetText(), "refetched") << "the list was rebuilt when the fetch ended";
        // A rebuilt row starts collapsed again, like the first time.
        EXPECT_FALSE(IsShown(word));
    } else {
        // Gives an unwanted fetch the chance to show itself: a few frames, then a wait until the
        // worker is idle. Checking the count right after the press could miss a request that was
        // still on its way.
        Engine().Step(3);
        ASSERT_TRUE(::Firebase::Internal::Worker::WaitIdle(std::chrono::seconds(20)));
        EXPECT_EQ(_server.GetRequestCount(), requestsBefore);
        EXPECT_TRUE(remoteConfig.IsInitialFetchDone());
        EXPECT_EQ(ValueRowOf(*page, "word")->ValueText.Get()->GetText(), "remote");
    }
    EXPECT_FALSE(Plinth::DataCache::HasData("CachingEnabled"));
}

INSTANTIATE_TEST_SUITE_P(Answers, RemoteConfigRefetchTest,
                         ::testing::Values(RefetchCase{"Fetch", true}, RefetchCase{"Cancel", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RemoteConfigPageTest, TheRebuildIsSubscribedOnceHoweverOftenThePageShows) {
    RemoteConfigSystem& remoteConfig = StartRemoteConfig();
    FinishFetch(remoteConfig);
    // Others may listen to the signal too, so the count is taken before the page opens and only
    // the difference is checked.
    const std::size_t before = remoteConfig.OnConfigReady().GetHandlerCount();
    RemoteConfigSystemDebugMenu* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsSubscribedToConfigReady());
    // With the first opening this makes four showings; a page that subscribed on each of them
    // would add 4 handlers and not 1.
    for (int i = 0; i < 3; ++i) {
        DebugMenuSystem::Instance().CloseMenu();
        Engine().Step();
        DebugMenuSystem::Instance().OpenMenu();
        Engine().Step(2);
    }
    EXPECT_EQ(remoteConfig.OnConfigReady().GetHandlerCount(), before + 1);
    // The count of rows also stays the same, so a rebuild replaces the old groups and does not
    // append new ones.
    EXPECT_EQ(page->GetControls().size(), 2 + 3 * remoteConfig.GetKeys().size()) << "each showing rebuilt in place";
}

// `Value` is optional so that a key without any value can be told apart from an empty text,
// although both must be shown alike.
struct ShownValueCase {
    const char* Name;
    std::optional<std::string> Value;
    std::string Shown;
};

// ShownValue is static and works on the text alone, so these cases need neither menu nor engine
// nor server.
class RemoteConfigShownValueTest : public ::testing::TestWithParam<ShownValueCase> {};

TEST_P(RemoteConfigShownValueTest, ValuesAreShownParsedAndPrintedAgain) {
    EXPECT_EQ(RemoteConfigSystemDebugMenu::ShownValue(GetParam().Value), GetParam().Shown);
}

// A JSON string loses its quotes, while text that does not parse is shown unchanged.
INSTANTIATE_TEST_SUITE_P(
    Values, RemoteConfigShownValueTest,
    ::testing::Values(ShownValueCase{"Object", R"({"a":1,"b":[true]})", "{\n  \"a\": 1,\n  \"b\": [\n    true\n  ]\n}"},
                      ShownValueCase{"String", R"("plain")", "plain"},
                      ShownValueCase{"Number", "42.5", "42.5"},
                      ShownValueCase{"NotJson", "hello world", "hello world"},
                      ShownValueCase{"Empty", "", "<color=#FF7862FF>empty string</color>"},
                      ShownValueCase{"Absent", std::nullopt, "<color=#FF7862FF>empty string</color>"},
                      // Printing again would recurse once per level: shown as it came.
                      ShownValueCase{"TooDeep", BpTest::NestedArrays(5000), BpTest::NestedArrays(5000)}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
