/*
 * Turns JSON text into values and back by handing the work to the Detail functions with this
 * serializer's settings: comments accepted, non-ASCII escaped, and an indent of 2, or -1 for
 * compact.
 */
#include "Plinth/Serialization/JsonSerializer.h"

namespace Plinth::Serialization {

Json JsonSerializer::Parse(std::string_view json) {
    return Detail::ParseJson(json, true);
}

std::string JsonSerializer::Dump(const Json& json, bool prettyJson) {
    return Detail::DumpJson(json, prettyJson ? 2 : -1, true);
}

std::string JsonSerializer::Reformat(std::string_view json, bool prettyJson) {
    return Dump(Parse(json), prettyJson);
}

bool JsonSerializer::SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds only A to Z, whatever the locale; other bytes, including those of UTF-8 text, must
        // match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// FromJson comes here once the value is known not to be a number. The match is case-sensitive, so
// "nan", null and booleans all reach the throw.
double JsonSerializer::SpecialNumberFromText(const Json& json, const std::string& path) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<double>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<double>::infinity();
        }
    }
    Detail::ThrowMismatch(json, "a number", path);
}

} // namespace Plinth::Serialization
