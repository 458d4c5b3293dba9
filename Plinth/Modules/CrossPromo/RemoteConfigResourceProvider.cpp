/*
 * Reads the promoted games from one remote value during construction: fetch the text, parse and
 * check it, load the icons, keep the entries. Parsing is all or nothing, so one malformed entry
 * refuses the whole list, while an icon absent from the resources only leaves its entry without a
 * loaded sprite. These failures leave the constructor as a CrossPromoException that wraps the
 * cause, so no half-filled provider exists.
 */
#include "Plinth/Modules/CrossPromo/RemoteConfigResourceProvider.h"

#include "Plinth/Modules/CrossPromo/CrossPromoException.h"
#include "Plinth/Modules/CrossPromo/PackageId.h"
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"
#include "platform/engine/JsonDepth.h"
#include "platform/engine/Resources.h"

#include <nlohmann/json.hpp>

namespace Plinth::Modules::CrossPromo {
namespace {

// A missing or null member reads as empty text; a member of another type throws, so a number is
// not turned into text.
std::string TextMember(const nlohmann::json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null()) {
        return {};
    }
    if (!member->is_string()) {
        throw CrossPromoException(std::string("\"") + name + "\" is not a text");
    }
    return member->get<std::string>();
}

// A folder inside the resources: names joined by '/', none of them "." or "..".
bool IsResourceFolder(const std::string& path) {
    if (path.empty() || path.size() > 256) {
        return false;
    }
    std::size_t start = 0;
    // "a/b" is checked as "a" and "b". The loop also runs when start equals the size, so "a/"
    // yields a last empty name and is refused, as is a leading '/'.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (!PackageId::IsValidResourceName(std::string_view(path).substr(start, end - start))) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

} // namespace

RemoteConfigResourceProvider::RemoteConfigResourceProvider(const RemoteConfig::IRemoteConfigSystem* remoteConfigSystem) {
    try {
        if (remoteConfigSystem == nullptr) {
            throw CrossPromoException("no remote configuration");
        }
        const std::optional<std::string> text = remoteConfigSystem->GetValueString(RemoteConfigKey);
        if (!text || text->empty()) {
            throw CrossPromoException(std::string("the remote value \"") + RemoteConfigKey + "\" is missing");
        }
        ResourceData data = ParseResourceData(*text);
        for (GameEntry& entry : data.Entries) {
            const std::string path = data.ResourcesPath + "/" + entry.IconName;
            if (!entry.IconName.empty() && Engine::Resources::HasSprite(path)) {
                entry.Icon = Engine::Resources::LoadSprite(path);
            }
        }
        _entries = std::move(data.Entries);
    } catch (const std::exception& failure) {
        throw CrossPromoException("Error initializing RemoteConfigResourceProvider", failure);
    }
}

RemoteConfigResourceProvider::ResourceData RemoteConfigResourceProvider::ParseResourceData(const std::string& text) {
    // Length and nesting are checked before the parse, so an oversized or too deeply nested value
    // is not built into a tree. The shape read below nests three deep: the object, its list, an
    // entry.
    if (text.size() > MaxValueLength) {
        throw CrossPromoException("the value is longer than " + std::to_string(MaxValueLength) + " characters");
    }
    if (const auto scan = Engine::ScanJsonDepth(text, 4); scan.TooDeep) {
        throw CrossPromoException("the value is " + scan.Describe());
    }
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // test turns into the module's own exception.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        throw CrossPromoException("the value is not a JSON object");
    }
    ResourceData data;
    data.ResourcesPath = TextMember(json, "ResourcesPath");
    if (!IsResourceFolder(data.ResourcesPath)) {
        throw CrossPromoException("\"ResourcesPath\" is not a folder inside the resources");
    }
    // No list, or a null one, means no games and is not an error.
    const auto entries = json.find("Entries");
    if (entries == json.end() || entries->is_null()) {
        return data;
    }
    if (!entries->is_array()) {
        throw CrossPromoException("\"Entries\" is not a list");
    }
    for (const nlohmann::json& item : *entries) {
        if (!item.is_object()) {
            throw CrossPromoException("an entry is not a JSON object");
        }
        GameEntry entry;
        entry.Id = TextMember(item, "Id");
        entry.IconName = TextMember(item, "IconName");
        entry.TrackId = TextMember(item, "TrackId");
        entry.AppName = TextMember(item, "AppName");
        entry.AppAction = TextMember(item, "AppAction");
        // The constructor joins this name to the folder with '/', so it must be a single name; an
        // empty one is allowed and loads no icon.
        if (!entry.IconName.empty() && !PackageId::IsValidResourceName(entry.IconName)) {
            throw CrossPromoException("the icon name of \"" + entry.Id + "\" is not a resource name");
        }
        data.Entries.push_back(std::move(entry));
    }
    return data;
}

} // namespace Plinth::Modules::CrossPromo
