#include "game/rules/Utils.h"

#include "Plinth/Debug.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"

#include <string>

namespace BlockPuzzle {

namespace {

constexpr std::string_view PhoneTexturesFolder = "Textures/Phone/";
constexpr std::string_view TabletTexturesFolder = "Textures/Tablet/";
constexpr std::string_view CommonTexturesFolder = "Textures/Common/";

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

bool IsAcceptedPath(std::string_view path) {
    if (path.empty()) {
        return false;
    }
    bool segmentEmpty = true;
    for (char c : path) {
        if (c == '/') {
            if (segmentEmpty) {
                return false;
            }
            segmentEmpty = true;
        } else if (IsNameCharacter(c)) {
            segmentEmpty = false;
        } else {
            return false;
        }
    }
    return !segmentEmpty;
}

// The refused text goes into the log, so keep it short and printable.
std::string Printable(std::string_view text) {
    constexpr std::size_t MaxShown = 64;
    std::string shown;
    for (char c : text.substr(0, MaxShown)) {
        shown += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    if (text.size() > MaxShown) {
        shown += "...";
    }
    return shown;
}

} // namespace

Engine::Sprite Utils::LoadDeviceSpecificSpriteResource(std::string_view path) {
    std::string name(path);
    for (std::size_t at = name.find(".png"); at != std::string::npos; at = name.find(".png", at)) {
        name.erase(at, 4);
    }
    if (!IsAcceptedPath(name)) {
        Plinth::Debug::LogError("Utils.LoadDeviceSpecificSpriteResource: refused sprite path \"" +
                                Printable(path) +
                                "\"; use names of letters, digits, '_' and '-' joined by '/'");
        return nullptr;
    }
    const std::string_view deviceFolder =
        Engine::Application::GetDeviceClass() == Engine::DeviceClass::Phone ? PhoneTexturesFolder
                                                                           : TabletTexturesFolder;
    std::string devicePath = std::string(deviceFolder) + name;
    if (Engine::Resources::HasSprite(devicePath)) {
        return Engine::Resources::LoadSprite(devicePath);
    }
    return Engine::Resources::LoadSprite(std::string(CommonTexturesFolder) + name);
}

} // namespace BlockPuzzle
