// The launch a user makes with --screenshot or --headless and --frames N, through the app's
// own start-up. A first run stops at the consent screen until the player presses accept; a
// later run (terms accepted and the tutorial done before) has the game on screen after N
// frames, fresh or restored, on a phone or a tablet, and the same when the outside world
// answers slowly (the frames wait for it).
#include "app/AppLaunchSupport.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"

#include "Plinth/DataCache.h"
#include "Plinth/Modules/Consent/ASingleButtonCountryView.h"
#include "Plinth/Modules/Consent/ConsentManager.h"

#include "game/presentation/Art/SpriteLibrary.h"
#include "game/presentation/Board/BoardView.h"
#include "game/presentation/Screens/UserAgreementScreenView.h"
#include "game/rules/GameController.h"
#include "game/rules/GameModel.h"
#include "game/rules/SaveManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/NullDevice.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/sdl/SdlEventInjector.h"
#include "platform/sdk/firebase/Internal/Worker.h"
#include "platform/sdk/firebase/RemoteConfigSource.h"
#include "support/FramePixels.h"
#include "support/LocalHttpServer.h"
#include "support/SessionFakes/SessionHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using BlockPuzzle::Shape;

// Occupied cells of the saved game; the rest of the board is free.
const std::vector<std::string> SavedRows = {"XX......", "........", "........", "...XX...",
                                            "...XX...", "........", "........", "X......X"};
const std::vector<int> SavedCells = {0, 1, 27, 28, 35, 36, 56, 63};
const std::vector<int> FreeCells = {2, 9, 20, 45, 60};

struct LaunchCase {
    const char* Name;
    bool Tablet;
    bool Restored;
    bool SlowOutsideWorld; ///< the remote values answer only after 400 ms of real time
};

class LaunchRunTest : public ::testing::TestWithParam<LaunchCase> {
protected:
    void TearDown() override {
        ::Firebase::Internal::Worker::WaitIdle(std::chrono::seconds(20));
        ::Firebase::RemoteConfigSource::Set("");
    }

    App::AppOptions Options(const LaunchCase& c, int frames, const std::string& remote) {
        std::vector<std::string> args = {"--data", _folder.Path().string(), "--frames", std::to_string(frames)};
        if (c.Tablet) {
            args.emplace_back("--tablet");
        }
        if (!remote.empty()) {
            args.insert(args.end(), {"--remote-config", remote});
        }
        args.insert(args.end(), {"--screenshot", (_folder.Path() / "shot.png").string()});
        const std::vector<std::string_view> views(args.begin(), args.end());
        const App::ParseResult parsed = App::ParseAppOptions(views, _folder.Path());
        EXPECT_TRUE(parsed.Options) << parsed.Error;
        return parsed.Options.value_or(App::AppOptions{});
    }

    BpTest::TempFolder _folder{"bp-launch"};
};

TEST_P(LaunchRunTest, AfterTheFramesOfALaterLaunchTheBoardIsOnScreen) {
    const LaunchCase& c = GetParam();
    Engine::ScopedLogMute mute;
    AppTest::AcceptTermsInAnEarlierLaunch(
        _folder,
        c.Restored ? std::optional(BlockPuzzle::Testing::MakeGameInfo(SavedRows, {Shape::A, Shape::CC, Shape::DDD}, 12))
                   : std::nullopt);
    std::unique_ptr<BpTest::LocalHttpServer> server;
    if (c.SlowOutsideWorld) {
        server = std::make_unique<BpTest::LocalHttpServer>([](const std::string&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(400)); // the server's own thread
            return BpTest::LocalHttpServer::Response{200, "{}", {}, false};
        });
    }
    const App::AppOptions options = Options(c, 120, server ? server->Url("/remote.json") : "");
    App::StartedGame game(options);
    game.GetContext().RunFrames(options.Frames);

    auto& device = static_cast<Engine::SdlDevice&>(game.GetContext().GetDevice());
    const auto frame = device.CaptureFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Width, c.Tablet ? 768 : 540);
    auto* board = Engine::FindObjectOfType<BlockPuzzle::BoardView>();
    auto* controller = Engine::FindObjectOfType<BlockPuzzle::GameController>();
    ASSERT_NE(board, nullptr) << "the game scene is not loaded after " << options.Frames << " frames";
    ASSERT_NE(controller, nullptr);

    using BlockPuzzle::Art::SpriteLibrary;
    const char* device_ = c.Tablet ? "Tablet" : "Phone";
    const Engine::Sprite square = SpriteLibrary::Find(std::string("Textures/Common/Skins/Wood/woodBlock") + device_);
    const Engine::Sprite cell = SpriteLibrary::Find(std::string("Textures/Common/Skins/Wood/boardCell") + device_);
    ASSERT_TRUE(square);
    ASSERT_TRUE(cell);
    const std::vector<int> filled = c.Restored ? SavedCells : std::vector<int>{};
    for (int index : filled) {
        EXPECT_LT(BpTest::DistanceToPicture(*frame, board->GetCellPositionByIndex(index), board->CellSize, square), 20.0)
            << "saved square at cell " << index;
    }
    for (int index : FreeCells) {
        EXPECT_LT(BpTest::DistanceToPicture(*frame, board->GetCellPositionByIndex(index), board->CellSize, cell), 20.0)
            << "free cell " << index;
    }
    auto* model = controller->GetModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetHeader().CurrentScore, c.Restored ? 12 : 0);
    Engine::Application::NotifyQuitting();
}

INSTANTIATE_TEST_SUITE_P(Launches, LaunchRunTest,
                         ::testing::Values(LaunchCase{"FreshPhone", false, false, false},
                                           LaunchCase{"FreshTablet", true, false, false},
                                           LaunchCase{"RestoredPhone", false, true, false},
                                           LaunchCase{"RestoredTablet", true, true, false},
                                           LaunchCase{"FreshPhoneSlowRemoteValues", false, false, true},
                                           LaunchCase{"RestoredTabletSlowRemoteValues", true, true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The first run, played: the consent screen holds the flow for as many frames as it takes;
// the player presses its accept button (a pointer press and release at the centre of its
// rectangle, through the device's own input), the splash and then the game scene follow with
// the tutorial's first board on screen, and the next launch on the same data goes straight to
// the game scene.
struct FirstRunCase {
    const char* Name;
    bool Offscreen; ///< the SDL device offscreen (pixels, SDL's events); else the null device
    const char* Country;
    const char* AcceptButton;
};

void PrintTo(const FirstRunCase& c, std::ostream* os) { *os << c.Name; }

class FirstRunTest : public ::testing::TestWithParam<FirstRunCase> {
protected:
    void TearDown() override { AppTest::WaitForWorkers(); }

    App::AppOptions Options(const FirstRunCase& c) {
        std::vector<std::string> args =
            c.Offscreen ? AppTest::OffscreenArgs(_folder, 120) : std::vector<std::string>{"--headless", "--frames", "120"};
        args.insert(args.end(), {"--country", c.Country});
        return AppTest::ParseOptions(_folder, args);
    }

    // The scene active at the start and each one loaded after it, in order.
    void Watch() {
        _seen.clear();
        Note(Engine::SceneManager::GetActiveScene());
        _loaded = Engine::SceneManager::OnSceneLoaded().Subscribe([this](const Engine::Scene& scene) { Note(scene); });
    }
    void Note(const Engine::Scene& scene) {
        if (_seen.empty() || _seen.back() != scene.Name) {
            _seen.push_back(scene.Name);
        }
    }
    static bool InMain() { return Engine::SceneManager::GetActiveScene().Name == "Main"; }

    // A player's tap: pressed and released at `point` (screen points), a frame apart.
    static void Tap(App::StartedGame& game, const FirstRunCase& c, Engine::Vector2 point) {
        for (Engine::PointerPhase phase : {Engine::PointerPhase::Down, Engine::PointerPhase::Up}) {
            if (c.Offscreen) {
                ASSERT_TRUE(Engine::SdlEventInjector::PushPointer(phase, point));
            } else {
                static_cast<Engine::NullDevice&>(game.GetContext().GetDevice()).QueuePointer(phase, point);
            }
            game.GetContext().RunFrames(1);
        }
    }

    BpTest::TempFolder _folder{"bp-first-run"};
    Engine::ScopedLogMute _mute;
    std::vector<std::string> _seen;
    Engine::Subscription _loaded;
};

TEST_P(FirstRunTest, ThePlayerAcceptsOnTheConsentScreenAndTheGameFollowsThenTheNextLaunchGoesStraightToPlay) {
    const FirstRunCase& c = GetParam();
    const App::AppOptions options = Options(c);
    {
        App::StartedGame game(options);
        Watch();
        game.GetContext().RunFrames(options.Frames);
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name, "Consent");
        EXPECT_NE(BlockPuzzle::UserAgreementScreenView::Instance(), nullptr);
        EXPECT_EQ(Engine::FindObjectOfType<BlockPuzzle::GameController>(), nullptr) << "no game before the consent";
        auto* view = Engine::FindObjectOfType<Plinth::Modules::Consent::ASingleButtonCountryView>();
        ASSERT_NE(view, nullptr);
        Engine::GameObject* button = AppTest::FindChild(view->GetGameObject(), c.AcceptButton);
        ASSERT_NE(button, nullptr) << "the country's view has its " << c.AcceptButton;

        // A press beside the button is no answer.
        const Engine::Rect rect = AppTest::ScreenRect(button);
        Tap(game, c, {rect.x + rect.width / 2, rect.y - 12.0f});
        game.GetContext().RunFrames(10);
        EXPECT_FALSE(Plinth::Modules::Consent::ConsentManager::AreTermsAccepted());
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name, "Consent");

        Tap(game, c, AppTest::Centre(rect));
        EXPECT_TRUE(Plinth::Modules::Consent::ConsentManager::AreTermsAccepted());
        ASSERT_TRUE(AppTest::RunUntil(game, InMain)) << "the flow stopped in " << _seen.back();
        EXPECT_EQ(_seen, (std::vector<std::string>{"Preloader", "Consent", "SplashScreen", "Main"}));
        game.GetContext().RunFrames(options.Frames);
        auto* controller = Engine::FindObjectOfType<BlockPuzzle::GameController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(controller->GetModel(), nullptr);
        EXPECT_EQ(controller->GetModel()->GetBlockPool().GetBlocksInfo(), std::vector<Shape>{Shape::CC})
            << "the tutorial's first step comes first, with its bar of three";
        auto* board = Engine::FindObjectOfType<BlockPuzzle::BoardView>();
        ASSERT_NE(board, nullptr);
        if (c.Offscreen) {
            const auto frame = AppTest::CaptureFrame(game);
            ASSERT_TRUE(frame);
            const Engine::Sprite cell = BlockPuzzle::Art::SpriteLibrary::Find("Textures/Common/Skins/Wood/boardCellPhone");
            ASSERT_TRUE(cell);
            // The step's board: nothing shows outside its three columns, and its gap is lit.
            for (int index : {9, 45, 63}) {
                EXPECT_LT(BpTest::DistanceToPicture(*frame, board->GetCellPositionByIndex(index), board->CellSize, cell),
                          20.0)
                    << "the board's empty-looking cell " << index << " is on screen";
            }
            for (int index : {34, 35, 36}) {
                EXPECT_GT(BpTest::DistanceToPicture(*frame, board->GetCellPositionByIndex(index), board->CellSize, cell),
                          20.0)
                    << "the gap's cell " << index << " is lit";
            }
        }
        _loaded.Reset(); // the event belongs to this launch's context
        Engine::Application::NotifyQuitting();
    }
    AppTest::WaitForWorkers();
    {
        App::StartedGame game(options);
        Watch();
        ASSERT_TRUE(AppTest::RunUntil(game, InMain));
        EXPECT_EQ(std::find(_seen.begin(), _seen.end(), "Consent"), _seen.end()) << "the accepted terms were kept";
        game.GetContext().RunFrames(10);
        EXPECT_NE(Engine::FindObjectOfType<BlockPuzzle::BoardView>(), nullptr);
        EXPECT_NE(Engine::FindObjectOfType<BlockPuzzle::GameController>(), nullptr);
        _loaded.Reset();
        Engine::Application::NotifyQuitting();
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, FirstRunTest,
                         ::testing::Values(FirstRunCase{"OffscreenOptIn", true, "DE", "AcceptButton"},
                                           FirstRunCase{"OffscreenOptOut", true, "US", "PlayButton"},
                                           FirstRunCase{"HeadlessOptOut", false, "US", "PlayButton"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

namespace {

// With no display the game must say so and stop, not run unseen. SDL would otherwise fall
// back to a driver whose window nobody can see.
TEST(NoDisplayTest, AWindowRunWithoutADisplaySaysSoInOneLineAndFails) {
    BpTest::TempFolder folder("bp-nodisplay");
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        ::unsetenv(variable);
    }
    const std::vector<std::string> args = {"--data", folder.Path().string()};
    const std::vector<std::string_view> views(args.begin(), args.end());
    const App::ParseResult parsed = App::ParseAppOptions(views, folder.Path());
    ASSERT_TRUE(parsed.Options);
    ::testing::internal::CaptureStderr();
    const int status = App::RunGame(*parsed.Options);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(status, 0);
    EXPECT_NE(printed.find("blockpuzzle: no display: use --headless or --screenshot\n"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Error ["), std::string::npos) << "one line, not a log of errors: " << printed;
}

} // namespace
