#pragma once
// JsonUtility: the engine's JSON utility for plain records, behind DataCacheLite, the cloud
// data store, the inventory record and the file cache index. It reads the same field lists
// as JsonSerializer (JsonRecord.h) with the utility's own rules:
//
//                         JsonUtility                      JsonSerializer
//   top level             a record (object) only           any value
//   enumerations          their number                     their declared name
//   text outside ASCII    raw UTF-8                        \u escapes (lower-case hex)
//   indented form         four spaces per level            two spaces per level
//   null                  never written; read as "leave    written for an empty optional;
//                         the field as it is"              read per type (see there)
//   NaN, infinities       written as null, so they read    the strings "NaN", "Infinity",
//                         back as the field's default      "-Infinity", read back
//   comments in input     a parse error                    skipped
//   types                 bool, numbers, text, enums,      also std::optional, std::map,
//                         std::vector, nested records      Json values, JsonConverter types
//
// Shared by both: members in field order, compact form without white space; floats in the
// shortest text that reads back in the field's precision, ".0" on whole numbers; members in
// any order when reading, unknown ones ignored, absent ones leave the constructor's value;
// integers only from integral numbers in range; a value of the wrong kind, or text that is
// not JSON, throws JsonException naming the field's path; text nested deeper than
// Engine::MaxJsonDepth is refused before parsing (one log line). A type the utility
// cannot write is a compile error, not a silently skipped field.
//
// Stateless; any thread.
#include "Plinth/Serialization/Internal/JsonDetail.h"
#include "Plinth/Serialization/JsonRecord.h"

#include <string>
#include <string_view>

namespace Plinth::Serialization {

class JsonUtility {
public:
    /// The JSON text of the record `value`: compact, or indented by four spaces.
    template <JsonRecord T>
    static std::string ToJson(const T& value, bool prettyPrint = false) {
        return Detail::DumpJson(Write(value), prettyPrint ? 4 : -1, false);
    }

    /// `json` read as a new T (from its defaults). Throws JsonException, also when the text
    /// is not an object.
    template <JsonRecord T>
    static T FromJson(std::string_view json) {
        T result{};
        FromJsonOverwrite(json, result);
        return result;
    }

    /// Reads `json` into `target`, keeping the fields it does not mention.
    template <JsonRecord T>
    static void FromJsonOverwrite(std::string_view json, T& target) {
        const Json parsed = Detail::ParseJson(json, false);
        if (!parsed.is_object()) {
            Detail::ThrowMismatch(parsed, "an object (JSON must represent an object type)", {});
        }
        Read(parsed, target, {});
    }

    template <class T>
    static Json Write(const T& value);
    template <class T>
    static void Read(const Json& json, T& value, const std::string& path);

private:
    struct WriteVisitor {
        Json& Object;
        template <class F>
        void operator()(std::string_view name, const F& field) {
            Object[std::string(name)] = Write(field);
        }
    };

    struct ReadVisitor {
        const Json& Object;
        const std::string& Path;
        template <class F>
        void operator()(std::string_view name, F& field) {
            const auto member = Object.find(std::string(name));
            if (member != Object.end()) {
                Read(*member, field, Detail::FieldPath(Path, name));
            }
        }
    };
};

// ---------------------------------------------------------------------------------------

template <class T>
Json JsonUtility::Write(const T& value) {
    if constexpr (std::is_same_v<T, bool> || Detail::IsInteger<T> || Detail::IsText<T>) {
        return Json(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::isfinite(value) ? Detail::FiniteNumberToJson(value) : Json(nullptr);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Detail::IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) {
            using Element = typename T::value_type;
            array.push_back(Write(static_cast<const Element&>(element)));
        }
        return array;
    } else if constexpr (JsonRecord<T>) {
        Json object = Json::object();
        WriteVisitor visitor{object};
        VisitJsonFields(value, visitor);
        return object;
    } else {
        static_assert(Detail::AlwaysFalse<T>,
                      "JsonUtility writes plain records only: bool, numbers, text, enumerations, "
                      "std::vector and records listed with PLINTH_JSON_FIELDS");
    }
}

template <class T>
void JsonUtility::Read(const Json& json, T& value, const std::string& path) {
    if (json.is_null()) {
        return; // the utility has no nulls: the field keeps what it had
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            Detail::ThrowMismatch(json, "a boolean", path);
        }
        value = json.get<bool>();
    } else if constexpr (Detail::IsInteger<T>) {
        value = Detail::ReadInteger<T>(json, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) {
            Detail::ThrowMismatch(json, "a number", path);
        }
        value = Detail::ReadFloatingPoint<T>(json, path);
    } else if constexpr (Detail::IsText<T>) {
        if (!json.is_string()) {
            Detail::ThrowMismatch(json, "text", path);
        }
        value = json.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        if (!json.is_number()) {
            Detail::ThrowMismatch(json, "an enumeration's number", path);
        }
        value = static_cast<T>(Detail::ReadInteger<std::underlying_type_t<T>>(json, path));
    } else if constexpr (Detail::IsVector<T>::value) {
        if (!json.is_array()) {
            Detail::ThrowMismatch(json, "an array", path);
        }
        T result;
        result.reserve(json.size());
        std::size_t index = 0;
        for (const auto& element : json) {
            typename T::value_type item{};
            Read(element, item, Detail::IndexPath(path, index++));
            result.push_back(std::move(item));
        }
        value = std::move(result);
    } else if constexpr (JsonRecord<T>) {
        if (!json.is_object()) {
            Detail::ThrowMismatch(json, "an object", path);
        }
        ReadVisitor visitor{json, path};
        VisitJsonFields(value, visitor);
    } else {
        static_assert(Detail::AlwaysFalse<T>,
                      "JsonUtility reads plain records only: bool, numbers, text, enumerations, "
                      "std::vector and records listed with PLINTH_JSON_FIELDS");
    }
}

} // namespace Plinth::Serialization
