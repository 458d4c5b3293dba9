#include "Plinth/Serialization/Internal/JsonDetail.h"

#include "platform/engine/JsonDepth.h"
#include "platform/engine/Log.h"

#include <charconv>
#include <system_error>

namespace Plinth::Serialization::Detail {

Json ParseJson(std::string_view text, bool allowComments) {
    // Refused before parsing: reading a record, printing and copying recurse per level.
    if (const auto scan = Engine::ScanJsonDepth(text); scan.TooDeep) {
        const std::string reason = "JSON " + scan.Describe() + " is refused";
        Engine::WriteLog(Engine::LogType::Warning, reason, "json");
        throw JsonException(reason);
    }
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, allowComments);
    } catch (const nlohmann::json::exception& e) {
        throw JsonException(std::string("Invalid JSON: ") + e.what());
    }
}

std::string DumpJson(const Json& value, int indent, bool escapeNonAscii) {
    return value.dump(indent, ' ', escapeNonAscii, nlohmann::json::error_handler_t::replace);
}

namespace {

template <class F>
Json ShortestNumber(F value) {
    // The shortest digits that read back as the same F, then the double of those digits:
    // the library prints a double in its own shortest form, which gives the same digits.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double asDouble = 0.0;
    std::from_chars(buffer, written.ptr, asDouble);
    return Json(asDouble);
}

std::string Describe(const Json& found) {
    switch (found.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "an array";
    default: {
        std::string text = DumpJson(found, -1, true);
        if (text.size() > 40) {
            text = text.substr(0, 37) + "...";
        }
        return std::string(found.type_name()) + " " + text;
    }
    }
}

} // namespace

Json FiniteNumberToJson(float value) {
    return ShortestNumber(value);
}

Json FiniteNumberToJson(double value) {
    return Json(value);
}

std::string FieldPath(const std::string& path, std::string_view field) {
    if (path.empty()) {
        return std::string(field);
    }
    std::string result = path;
    result += '.';
    result += field;
    return result;
}

std::string IndexPath(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

void ThrowAt(std::string_view message, const std::string& path) {
    std::string text(message);
    text += path.empty() ? std::string(" at the top level") : " at '" + path + "'";
    throw JsonException(text);
}

void ThrowMismatch(const Json& found, std::string_view expected, const std::string& path) {
    ThrowAt("Cannot read " + Describe(found) + " as " + std::string(expected), path);
}

} // namespace Plinth::Serialization::Detail
