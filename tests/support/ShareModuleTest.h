#pragma once
// The common ground of the tests that share through the real share module: an engine whose
// device records the clipboard, the share configuration, a two-pixel picture, and the
// shared folder the share stand-ins leave their files in.
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "Plinth/Modules/Sharing/ShareManager.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SystemLocale.h"
#include "support/ClipboardRecordingDevice.h"
#include "support/EngineTestContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace BpTest {

class ShareModuleTest : public ::testing::Test {
protected:
    explicit ShareModuleTest(std::optional<Engine::RuntimePlatform> platform = std::nullopt)
        : _engine([this, platform](Engine::EngineContextDef& def) {
              _device = UseClipboardRecordingDevice(def);
              if (platform) {
                  def.Platform = *platform;
              }
          }) {
        Plinth::ThreadManager::Create();
        Engine::SystemLocale::SetRegionOverride("DE");
        _image->Width = 2;
        _image->Height = 1;
        _image->Pixels = {0xFF0000FFu, 0x00FF00FFu};
    }
    ~ShareModuleTest() override {
        Plinth::Modules::Sharing::ShareManager::Instance().Reset();
        Engine::SystemLocale::SetRegionOverride("");
    }

    /// (Re)starts the share module on the share configuration, with the platform's own
    /// share implementation. Called once the test's stand-ins are in place.
    void StartShareModule() {
        using Plinth::Modules::Sharing::ShareManager;
        ShareManager::Instance().Reset();
        _remote.Initialize(std::map<std::string, std::string>{
            {ShareManager::RemoteConfigKey, R"({"AppLink":"https://example.com/app","SharingMessages":["Play it"]})"}});
        ShareManager::Instance().Initialize(&_remote);
    }
    std::filesystem::path Shared() const { return _engine.Folder().Path() / "shared"; }

    /// The text every share of this configuration hands on.
    const std::string _message = "Play it\n\nhttps://example.com/app";
    ClipboardRecordingDevice* _device = nullptr;
    EngineTestContext _engine;
    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake _remote;
    std::shared_ptr<Engine::TextureData> _image = std::make_shared<Engine::TextureData>();
};

} // namespace BpTest
