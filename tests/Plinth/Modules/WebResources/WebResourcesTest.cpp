// Web resources over real requests to a local server on 127.0.0.1, cached in the test's
// own data folder. Requests move on only while polled, so the tests step frames (and let
// the loopback server answer between them) until the routine waiting on a loader resumes.
#include "Plinth/Modules/WebResources/WebResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Plinth/Modules/FileCache/FileCache.h"
#include "Plinth/Modules/WebResources/WebResourceDownloader.h"
#include "Plinth/Modules/WebResources/WebResourceLoader.h"
#include "Plinth/Time/TimeProviderMock.h"
#include "Plinth/PlinthTestSupport.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ImageConversion.h"
#include "support/LocalHttpServer.h"

namespace {

// Whether a captured line satisfies `match`.
template <class Match>
bool AnyLine(const PlinthTest::LogCapture& log, Match match) {
    // The list is held in a local so that begin() and end() come from the same vector.
    const std::vector<std::string> messages = log.Messages();
    return std::any_of(messages.begin(), messages.end(), match);
}

using Plinth::Modules::FileCache::FileCache;
using Plinth::Modules::WebResources::WebResourceDownloader;
using Plinth::Modules::WebResources::WebResourceLoader;
using Plinth::Modules::WebResources::WebResources;
using Response = BpTest::LocalHttpServer::Response;

// Waits on a loader the way game code does: a routine that co_awaits it.
class LoaderWaiter : public Engine::Component {
public:
    void Wait(std::shared_ptr<WebResourceLoader> loader) { StartRoutine(Run(std::move(loader))); }
    bool HasResumed() const { return _resumed; }

private:
    // The loader is taken by value because a coroutine keeps its parameters in its own frame; a
    // reference could dangle once Wait has returned while the routine is still suspended.
    Engine::Routine Run(std::shared_ptr<WebResourceLoader> loader) {
        co_await Plinth::Modules::WebResources::WaitFor(std::move(loader));
        _resumed = true;
    }
    // Set only after the co_await has returned, so it stays false for as long as the loader keeps
    // the routine waiting.
    bool _resumed = false;
};

// Encodes a picture of one colour, so checking a single decoded pixel is enough; 3 by 2 gives six
// pixels of 0x3366CCFF.
std::string MakePng(int width, int height) {
    Engine::TextureData image;
    image.Width = width;
    image.Height = height;
    image.Pixels.assign(static_cast<std::size_t>(width * height), 0x3366CCFFu);
    return Engine::ImageConversion::EncodeToPng(image);
}

// Fixture that owns the local server and starts the two modules before each test. The server
// belongs to the fixture and not to the engine context, so its request count carries on across
// Restart().
class WebResourcesTest : public PlinthTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartModules();
    }

    // Order matters: the file cache has to be initialized before WebResources receives it, since
    // WebResources::Initialize throws for a cache that was not started. A failed ASSERT leaves
    // only this function; when called from SetUp, GoogleTest then skips the test body.
    void StartModules() {
        FileCache* cache = FileCache::CreateInstance();
        ASSERT_NE(cache, nullptr);
        // With a mock clock, a test can age cached copies by moving the time instead of waiting.
        cache->Initialize(std::make_shared<Plinth::Time::TimeProviderMock>());
        _web = WebResources::CreateInstance();
        ASSERT_NE(_web, nullptr);
        _web->Initialize(cache);
        Engine::HttpRequestDef limits;
        // 64 * 1024 is 65536 bytes, the figure the refusal test expects in the log; /big.bin
        // answers with exactly one byte more.
        limits.MaxBodyBytes = 64 * 1024;
        limits.Timeout = std::chrono::seconds(20);
        _web->SetRequestLimits(limits);
    }

    // The next run of the game over the same data folder: a new engine and new modules.
    void Restart() {
        // The old context goes first, so two engines never exist side by side. The data folder is
        // left alone, which is what lets files cached earlier be found again.
        _context.reset();
        EngineTest::SetUp();
        StartModules();
    }

    // Maps a request path to a canned answer: status, body, headers and a flag that makes the
    // server hold the answer back until Release(). A path that is not listed gets the 404 at the
    // end.
    Response Answer(const std::string& path) {
        if (path == "/pic.png") {
            return {200, _png, {{"Content-Type", "image/png"}}, false};
        }
        if (path == "/text.png") {
            return {200, "not a picture", {}, false};
        }
        if (path == "/empty.png") {
            return {200, "", {}, false};
        }
        if (path == "/slow.png") {
            return {200, _png, {}, true};
        }
        if (path == "/big.bin") {
            return {200, std::string(64 * 1024 + 1, 'b'), {}, false};
        }
        if (path == "/to-file") {
            return {302, "", {{"Location", "file://" + (_folder.Path() / "secret.txt").string()}}, false};
        }
        // The target is the path itself, so following it can only end at the client's limit on
        // redirects.
        if (path == "/loop") {
            return {302, "", {{"Location", "/loop"}}, false};
        }
        if (path == "/moved.png") {
            return {301, "", {{"Location", "/pic.png"}}, false};
        }
        // The body is 6 + 2000 + 7 = 2013 bytes long, the total that the test of the shortened
        // error line looks for.
        return {404, "<html>" + std::string(2000, 'x') + "</html>", {}, false};
    }

    // Steps frames until the waiting routine resumes; the deadline only bounds a fault.
    bool StepUntilResumed(const std::shared_ptr<WebResourceLoader>& loader) {
        // Each call makes a waiter of its own, so a test can wait for several loaders one after
        // another. The result is false when the deadline passes, which callers turn into a failure
        // with ASSERT_TRUE.
        auto* waiter = Engine::GameObject::Create("waiter")->AddComponent<LoaderWaiter>();
        waiter->Wait(loader);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!waiter->HasResumed()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Context().StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // the server's turn
        }
        return true;
    }

    // Looks the instance up on each call, so after Restart() it gives the new cache and not the
    // one of the dropped context. It must not be called before StartModules() has created one.
    FileCache& Cache() { return *FileCache::Instance(); }

    // Declared before the server because members are built in order and destroyed in reverse: the
    // bytes exist before the first answer and outlive the server that hands them out.
    std::string _png = MakePng(3, 2);
    BpTest::LocalHttpServer _server{[this](const std::string& path) { return Answer(path); }};
    // Not owned. StartModules() replaces it, so a pointer copied from it before Restart() must not
    // be used afterwards.
    WebResources* _web = nullptr;
};

TEST_F(WebResourcesTest, APictureIsDownloadedCachedAndBecomesASprite) {
    const std::string url = _server.Url("/pic.png");
    EXPECT_FALSE(_web->HasInCache(url));
    EXPECT_EQ(_web->GetFilePathInCache(url), std::nullopt);

    auto loader = _web->LoadFromCacheOrDownload(url);
    // Even a fast server cannot have finished this yet, because no frame has polled the request
    // since it was made.
    EXPECT_FALSE(loader->IsFinished());
    ASSERT_TRUE(StepUntilResumed(loader));
    ASSERT_TRUE(loader->IsSuccess());
    EXPECT_EQ(loader->GetContent(), _png);

    const Engine::Sprite sprite = loader->CreateSprite();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->Texture, nullptr);
    EXPECT_EQ(sprite->Texture->Width, 3);
    EXPECT_EQ(sprite->Texture->Height, 2);
    EXPECT_EQ(sprite->Texture->Pixels.front(), 0x3366CCFFu);
    // The sprite covers the whole 3 by 2 texture, with its pivot in the middle.
    EXPECT_EQ(sprite->Region, (Engine::Rect{0.0f, 0.0f, 3.0f, 2.0f}));
    EXPECT_EQ(sprite->Pivot.x, 0.5f);
    EXPECT_EQ(sprite->Pivot.y, 0.5f);
    EXPECT_EQ(sprite->PixelsPerUnit, 100.0f);

    const std::string name = WebResources::ConvertToFileName(url);
    // 32 hex digits for the digest and 4 characters for ".png".
    EXPECT_EQ(name.size(), 32u + 4u);
    EXPECT_TRUE(_web->HasInCache(url));
    EXPECT_EQ(_web->GetFilePathInCache(url), (Cache().GetFolder() / name).string());
    EXPECT_EQ(Cache().Get(name), _png);

    // The second load comes from the cache, finished at once, with no request.
    const int requests = _server.GetRequestCount();
    auto again = _web->LoadFromCacheOrDownload(url);
    EXPECT_TRUE(again->IsFinished());
    EXPECT_TRUE(again->IsSuccess());
    EXPECT_EQ(again->GetContent(), _png);
    EXPECT_FALSE(again->KeepWaiting());
    EXPECT_EQ(_server.GetRequestCount(), requests);
}

TEST_F(WebResourcesTest, ADownloadOnceIsServedFromTheCacheFolderOnTheNextRun) {
    const std::string url = _server.Url("/pic.png");
    auto first = _web->DownloadAndCache(url);
    ASSERT_TRUE(StepUntilResumed(first));
    ASSERT_TRUE(first->IsSuccess());
    // Counted before the restart, so an equal count at the end proves that the bytes came from the
    // folder and not from a second request.
    const int requests = _server.GetRequestCount();

    Restart();
    EXPECT_TRUE(_web->HasInCache(url));
    auto loader = _web->LoadFromCacheOrDownload(url);
    // No frame is stepped here: a load served from the cache is complete when the call returns.
    EXPECT_TRUE(loader->IsSuccess());
    EXPECT_EQ(loader->GetContent(), _png);
    EXPECT_NE(loader->CreateTexture2D(), nullptr);
    EXPECT_EQ(_server.GetRequestCount(), requests);
}

TEST_F(WebResourcesTest, DownloadCachesNothingAndRaisesOnFinishOnce) {
    const std::string url = _server.Url("/pic.png");
    auto downloader = _web->Download(url);
    int finished = 0;
    auto token = downloader->OnFinish.Subscribe([&] { ++finished; });
    ASSERT_TRUE(StepUntilResumed(downloader));
    EXPECT_TRUE(downloader->IsSuccess());
    EXPECT_FALSE(downloader->KeepWaiting());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(_web->HasInCache(url));
    // LoadFromCache returns a loader on a miss too, one that reports no success, so the result can
    // be read without a null check.
    EXPECT_FALSE(_web->LoadFromCache(url)->IsSuccess());
}

TEST_F(WebResourcesTest, ANotFoundAnswerFailsWithAShortErrorLineAndIsNotCached) {
    const std::string url = _server.Url("/missing.png");
    PlinthTest::LogCapture log;
    auto loader = _web->LoadFromCacheOrDownload(url);
    ASSERT_TRUE(StepUntilResumed(loader));
    EXPECT_TRUE(loader->IsFinished());
    EXPECT_TRUE(loader->IsFail());
    EXPECT_EQ(loader->GetContent(), std::nullopt);
    EXPECT_FALSE(_web->HasInCache(url));

    // The logged text is cut after MaxLoggedTextBytes: 6 of them are "<html>" and the rest are x.
    // The expectation holds while that limit lies between 6 and 2006; above that, part of the
    // closing tag would be logged as well.
    const std::string expected = "WebResourceDownloader: the server answered HTTP 404\nText: <html>" +
                                 std::string(WebResourceDownloader::MaxLoggedTextBytes - 6, 'x') +
                                 "... (2013 bytes in all)";
    EXPECT_TRUE(log.Contains(expected)) << (log.Messages().empty() ? "" : log.Messages().back());
}

struct RefusedCase {
    std::string Path;
    std::string ErrorPart; ///< part of the logged error
};

// Takes WithParamInterface rather than TestWithParam, because the fixture already derives from
// testing::Test and a second copy of that base would be ambiguous.
class WebResourcesRefusalTest : public WebResourcesTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(WebResourcesRefusalTest, FailsLogsAndCachesNothing) {
    const RefusedCase c = GetParam();
    const std::string url = _server.Url(c.Path);
    // The temporary stream is destroyed at the end of the statement, which writes and closes the
    // file before the request starts. As the file really exists, a refusal cannot be mistaken for
    // a missing file.
    std::ofstream(_folder.Path() / "secret.txt") << "secret";
    PlinthTest::LogCapture log;
    auto loader = _web->DownloadAndCache(url);
    ASSERT_TRUE(StepUntilResumed(loader));
    EXPECT_TRUE(loader->IsFail());
    EXPECT_EQ(loader->GetContent(), std::nullopt);
    EXPECT_FALSE(_web->HasInCache(url));
    EXPECT_TRUE(AnyLine(log, [&](const std::string& m) {
        return m.starts_with("WebResourceDownloader: ") && m.find(c.ErrorPart) != std::string::npos;
    })) << (log.Messages().empty() ? "(no log line)" : log.Messages().back());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WebResourcesRefusalTest,
    ::testing::Values(RefusedCase{"/big.bin", "the answer is larger than 65536 bytes"},
                      RefusedCase{"/to-file", "Protocol \"file\" not supported"}, RefusedCase{"/loop", "redirect"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique: "/to-file" becomes "tofile" and "/big.bin" becomes "bigbin".
        std::string name = info.param.Path.substr(1);
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // may hold.
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

TEST_F(WebResourcesTest, AnEmptyBodyIsNoSuccessAndIsNotCached) {
    const std::string url = _server.Url("/empty.png");
    auto loader = _web->DownloadAndCache(url);
    ASSERT_TRUE(StepUntilResumed(loader));
    EXPECT_TRUE(loader->IsFail());
    // An empty answer leaves an empty string, unlike a refused or failed request, which leaves no
    // content at all.
    EXPECT_EQ(loader->GetContent(), "");
    EXPECT_FALSE(_web->HasInCache(url));
}

TEST_F(WebResourcesTest, AFewRedirectsWithinHttpAreFollowed) {
    auto loader = _web->LoadFromCacheOrDownload(_server.Url("/moved.png"));
    ASSERT_TRUE(StepUntilResumed(loader));
    EXPECT_TRUE(loader->IsSuccess());
    EXPECT_EQ(loader->GetContent(), _png);
}

TEST_F(WebResourcesTest, AnUrlThatIsNotHttpIsRefused) {
    std::ofstream(_folder.Path() / "secret.txt") << "secret";
    PlinthTest::LogCapture log;
    // Here the first URL itself has the file scheme, whereas /to-file reaches it through a
    // redirect; both must end in the same refusal.
    auto loader = _web->DownloadAndCache("file://" + (_folder.Path() / "secret.txt").string());
    ASSERT_TRUE(StepUntilResumed(loader));
    EXPECT_TRUE(loader->IsFail());
    EXPECT_EQ(loader->GetContent(), std::nullopt);
    EXPECT_TRUE(AnyLine(log, [](const std::string& m) {
        return m.starts_with("WebResourceDownloader: ") && m.find("Protocol \"file\" not supported") != std::string::npos;
    }));
}

TEST_F(WebResourcesTest, ASlowAnswerIsCancelledByDispose) {
    const std::string url = _server.Url("/slow.png");
    auto downloader = _web->DownloadAndCache(url);
    int finished = 0;
    auto token = downloader->OnFinish.Subscribe([&] { ++finished; });
    auto* waiter = Engine::GameObject::Create("waiter")->AddComponent<LoaderWaiter>();
    // The waiter is started by hand because StepUntilResumed would block until the deadline on an
    // answer that is being held back.
    waiter->Wait(downloader);
    // Poll the real request until the server holds it, then cancel.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (_server.GetRequestCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        Context().StepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(_server.GetRequestCount(), 1);
    Context().StepFrame();
    EXPECT_FALSE(downloader->IsFinished());
    EXPECT_FALSE(waiter->HasResumed());

    // Capturing starts just before the cancel, so the empty log at the end speaks for Dispose()
    // and the frames after it.
    PlinthTest::LogCapture log;
    downloader->Dispose();
    _server.Release(); // the answer now comes too late: the transfer is gone
    Context().StepFrame();
    Context().StepFrame();
    EXPECT_TRUE(waiter->HasResumed());
    EXPECT_TRUE(downloader->IsFinished());
    EXPECT_TRUE(downloader->IsFail());
    // Dispose() ends the wait and counts as a failure, but it does not raise OnFinish, so a
    // listener must not rely on that event for cleaning up after a cancel.
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(_web->HasInCache(url));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(WebResourcesTest, ARequestThatOutlivesItsTimeLimitFails) {
    // Starts from the current limits so that only the time changes and the body limit stays. They
    // are set before Download(), and 300 ms is far below the 20 seconds that StepUntilResumed
    // allows.
    Engine::HttpRequestDef limits = _web->GetRequestLimits();
    limits.Timeout = std::chrono::milliseconds(300);
    _web->SetRequestLimits(limits);
    PlinthTest::LogCapture log;
    auto loader = _web->Download(_server.Url("/slow.png"));
    ASSERT_TRUE(StepUntilResumed(loader)); // polls the real request until libcurl gives up
    EXPECT_TRUE(loader->IsFail());
    EXPECT_TRUE(AnyLine(log, [](const std::string& m) {
        // Leaving out the first letter matches both "Timed out" and "timed out".
        return m.starts_with("WebResourceDownloader: ") && m.find("imed out") != std::string::npos;
    })) << (log.Messages().empty() ? "(no log line)" : log.Messages().back());
}

TEST_F(WebResourcesTest, BytesThatAreNoPictureGiveNoTextureAndNoSprite) {
    PlinthTest::LogCapture log;
    auto loader = _web->LoadFromCacheOrDownload(_server.Url("/text.png"));
    ASSERT_TRUE(StepUntilResumed(loader));
    // Success speaks only of bytes having arrived. Whether they are a picture shows when a texture
    // is made, so callers have to check for null there.
    EXPECT_TRUE(loader->IsSuccess());
    EXPECT_EQ(loader->CreateTexture2D(), nullptr);
    EXPECT_EQ(loader->CreateSprite(), nullptr);
    EXPECT_EQ(WebResourceLoader::CreateSprite(std::string()), nullptr);
    EXPECT_EQ(WebResourceLoader::CreateSprite(std::nullopt), nullptr);
}

TEST_F(WebResourcesTest, CachedCopiesAreUsedByAgeUntilAPurgeAndEmptyOnesAreFetchedAgain) {
    const std::string url = _server.Url("/pic.png");
    const std::string name = WebResources::ConvertToFileName(url);
    // Plants a cached copy with no bytes, which must count as a miss.
    ASSERT_TRUE(Cache().Put(name, ""));
    auto refetched = _web->LoadFromCacheOrDownload(url);
    EXPECT_FALSE(refetched->IsFinished()) << "a cached copy without bytes is downloaded again";
    ASSERT_TRUE(StepUntilResumed(refetched));
    EXPECT_EQ(Cache().Get(name), _png);

    // Older than seven days, the copy is still served until the cache purges it.
    auto* clock = static_cast<Plinth::Time::TimeProviderMock*>(Cache().GetTimeProvider());
    // Eight days is one more than the seven after which a copy expires. The 8LL keeps the
    // multiplication in 64 bits, and the cast holds because StartModules() passed in this very
    // mock type.
    clock->SetNowLocal(clock->NowLocal() + Plinth::Time::TimeSpan(8LL * 86400 * Plinth::Time::DateTime::TicksPerSecond));
    const int requests = _server.GetRequestCount();
    EXPECT_TRUE(_web->LoadFromCacheOrDownload(url)->IsSuccess());
    EXPECT_EQ(_server.GetRequestCount(), requests);
    Cache().DeleteExpiredItems();
    EXPECT_FALSE(_web->LoadFromCache(url)->IsSuccess());
    // A miss is final at once: the loader is finished although it failed, so nobody waits for it.
    EXPECT_TRUE(_web->LoadFromCache(url)->IsFinished());
}

TEST_F(WebResourcesTest, StartingWithoutAStartedFileCacheFails) {
    // Drops the started modules and builds a bare engine. _web still holds the pointer from the
    // old context, so the test works with a local one.
    _context.reset();
    EngineTest::SetUp();
    WebResources* web = WebResources::CreateInstance();
    ASSERT_NE(web, nullptr);
    EXPECT_THROW(web->Initialize(nullptr), std::runtime_error);
    // This cache exists but was never initialized, which is refused just like a null pointer.
    EXPECT_THROW(web->Initialize(FileCache::CreateInstance()), std::runtime_error);
}

} // namespace
