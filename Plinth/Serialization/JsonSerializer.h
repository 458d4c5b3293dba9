#pragma once
// JsonSerializer: the general JSON serializer behind DataCache and remote configuration.
// Records list their fields once (JsonRecord.h); JsonUtility reads the same lists with
// other rules (see the table there).
//
// Writing (compact form unless pretty):
// - a record is an object with one member per field, named as the field, in field order;
//   no white space between tokens; the pretty form indents by two spaces per level;
// - integers as JSON integers, booleans as true/false, text as strings;
// - every character outside ASCII as a \u escape of four lower-case hex digits (UTF-16
//   units, so a character beyond the BMP gives a surrogate pair); the text is plain ASCII;
// - floats in the shortest form that reads back to the same value in the field's own
//   precision, with ".0" on whole numbers (1.0, 0.1, 1e+20); NaN and the infinities as
//   the strings "NaN", "Infinity", "-Infinity";
// - enumerations as the member's declared name in a string (PLINTH_JSON_ENUM), a value
//   without a declared name as its number;
// - std::optional: null when empty; std::vector as an array; std::map as an object whose
//   member names are the keys (integers in decimal, enumerations by name), in key order;
// - Json values as they are; a type with a JsonConverter<T> through it.
//
// Reading:
// - members in any order; unknown members ignored; a member that is absent leaves the
//   field as the record's constructor set it;
// - any JSON value at the top level, and // and /* */ comments are skipped;
// - null: an empty optional; empty text, list or map; a record reset to its defaults; an
//   error for numbers, booleans and enumerations, which cannot hold it;
// - integers from integral numbers only (3 and 3.0, not 3.5), in the field's range;
// - enumerations from their name (case ignored) or from a number;
// - anything else of the wrong kind, and text that is not JSON, throws JsonException
//   naming the field's path. Nothing is repaired silently.
// - text nested deeper than Engine::MaxJsonDepth is refused (one log line, JsonException)
//   before it is parsed: the value may come from outside.
//
// Stateless; any thread.
#include "Plinth/Serialization/IntegerText.h"
#include "Plinth/Serialization/Internal/JsonDetail.h"
#include "Plinth/Serialization/JsonRecord.h"

#include <exception>
#include <string>
#include <string_view>

namespace Plinth::Serialization {

/// Gives JsonSerializer the JSON form of a type it cannot take apart by itself:
///   template <> struct JsonConverter<MyType> {
///       static Json Write(const MyType& value);
///       static void Read(const Json& json, MyType& value);
///   };
/// Whatever Read throws reaches the caller as a JsonException naming the field.
template <class T>
struct JsonConverter {};

template <class T>
concept HasJsonConverter = requires(const T& value, T& out, const Json& json) {
    { JsonConverter<T>::Write(value) } -> std::convertible_to<Json>;
    JsonConverter<T>::Read(json, out);
};

class JsonSerializer {
public:
    /// The JSON text of `value`: compact, or indented by two spaces when `prettyJson`.
    template <class T>
    static std::string Serialize(const T& value, bool prettyJson = false) {
        return Detail::DumpJson(ToJson(value), prettyJson ? 2 : -1, true);
    }

    /// `json` read as a T, starting from a default T. Throws JsonException.
    template <class T>
    static T Deserialize(std::string_view json) {
        T result{};
        FromJson(Parse(json), result);
        return result;
    }

    /// Reads `json` into `target`, keeping the fields it does not mention.
    template <class T>
    static void Populate(std::string_view json, T& target) {
        FromJson(Parse(json), target);
    }

    /// The given JSON text re-printed in this serializer's compact or indented form.
    static std::string Reformat(std::string_view json, bool prettyJson);

    /// One JSON value from text (comments allowed). Throws JsonException.
    static Json Parse(std::string_view json);
    /// The text of a JSON value in this serializer's form.
    static std::string Dump(const Json& json, bool prettyJson = false);

    template <class T>
    static Json ToJson(const T& value);

    /// Reads `json` into `value`; `path` names the value in error messages.
    template <class T>
    static void FromJson(const Json& json, T& value, const std::string& path = {});

private:
    struct WriteVisitor {
        Json& Object;
        template <class F>
        void operator()(std::string_view name, const F& field) {
            Object[std::string(name)] = ToJson(field);
        }
    };

    struct ReadVisitor {
        const Json& Object;
        const std::string& Path;
        template <class F>
        void operator()(std::string_view name, F& field) {
            const auto member = Object.find(std::string(name));
            if (member != Object.end()) {
                FromJson(*member, field, Detail::FieldPath(Path, name));
            }
        }
    };

    template <class K>
    static std::string KeyToText(const K& key);
    template <class K>
    static K KeyFromText(const std::string& text, const std::string& path);
    template <class E>
    static E EnumFromName(const Json& json, const std::string& path);
    static bool SameNameIgnoringCase(std::string_view a, std::string_view b);
    static double SpecialNumberFromText(const Json& json, const std::string& path);
};

// ---------------------------------------------------------------------------------------

template <class T>
Json JsonSerializer::ToJson(const T& value) {
    if constexpr (HasJsonConverter<T>) {
        return JsonConverter<T>::Write(value);
    } else if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (Detail::IsInteger<T>) {
        return Json(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value)) {
            return Json("NaN");
        }
        if (std::isinf(value)) {
            return Json(value > 0 ? "Infinity" : "-Infinity");
        }
        return Detail::FiniteNumberToJson(value);
    } else if constexpr (Detail::IsText<T>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedJsonEnum<T>,
                      "JsonSerializer writes enumerations by name: declare them with PLINTH_JSON_ENUM");
        if (const auto name = JsonEnumName(value)) {
            return Json(std::string(*name));
        }
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Detail::IsOptional<T>::value) {
        return value ? ToJson(*value) : Json(nullptr);
    } else if constexpr (Detail::IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) {
            using Element = typename T::value_type;
            array.push_back(ToJson(static_cast<const Element&>(element)));
        }
        return array;
    } else if constexpr (Detail::IsMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, element] : value) {
            object[KeyToText(key)] = ToJson(element);
        }
        return object;
    } else if constexpr (JsonRecord<T>) {
        Json object = Json::object();
        WriteVisitor visitor{object};
        VisitJsonFields(value, visitor);
        return object;
    } else {
        static_assert(Detail::AlwaysFalse<T>,
                      "JsonSerializer cannot write this type: list its fields with PLINTH_JSON_FIELDS "
                      "or give it a JsonConverter");
    }
}

template <class T>
void JsonSerializer::FromJson(const Json& json, T& value, const std::string& path) {
    if constexpr (HasJsonConverter<T>) {
        try {
            JsonConverter<T>::Read(json, value);
        } catch (const JsonException&) {
            throw;
        } catch (const std::exception& error) {
            // Callers catch one error type, whatever the converter threw.
            Detail::ThrowAt(std::string("Cannot read the value: ") + error.what(), path);
        }
    } else if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            Detail::ThrowMismatch(json, "a boolean", path);
        }
        value = json.get<bool>();
    } else if constexpr (Detail::IsInteger<T>) {
        value = Detail::ReadInteger<T>(json, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (json.is_number()) {
            value = Detail::ReadFloatingPoint<T>(json, path);
        } else {
            value = static_cast<T>(SpecialNumberFromText(json, path));
        }
    } else if constexpr (Detail::IsText<T>) {
        if (json.is_null()) {
            value.clear();
        } else if (json.is_string()) {
            value = json.get<std::string>();
        } else {
            Detail::ThrowMismatch(json, "text", path);
        }
    } else if constexpr (std::is_enum_v<T>) {
        value = EnumFromName<T>(json, path);
    } else if constexpr (Detail::IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            typename T::value_type inner{};
            FromJson(json, inner, path);
            value = std::move(inner);
        }
    } else if constexpr (Detail::IsVector<T>::value) {
        if (json.is_null()) {
            value.clear();
            return;
        }
        if (!json.is_array()) {
            Detail::ThrowMismatch(json, "an array", path);
        }
        T result;
        result.reserve(json.size());
        std::size_t index = 0;
        for (const auto& element : json) {
            typename T::value_type item{};
            FromJson(element, item, Detail::IndexPath(path, index++));
            result.push_back(std::move(item));
        }
        value = std::move(result);
    } else if constexpr (Detail::IsMap<T>::value) {
        if (json.is_null()) {
            value.clear();
            return;
        }
        if (!json.is_object()) {
            Detail::ThrowMismatch(json, "an object", path);
        }
        T result;
        for (const auto& [key, element] : json.items()) {
            const std::string elementPath = Detail::FieldPath(path, key);
            typename T::mapped_type item{};
            FromJson(element, item, elementPath);
            result.insert_or_assign(KeyFromText<typename T::key_type>(key, elementPath), std::move(item));
        }
        value = std::move(result);
    } else if constexpr (JsonRecord<T>) {
        if (json.is_null()) {
            value = T{};
            return;
        }
        if (!json.is_object()) {
            Detail::ThrowMismatch(json, "an object", path);
        }
        ReadVisitor visitor{json, path};
        VisitJsonFields(value, visitor);
    } else {
        static_assert(Detail::AlwaysFalse<T>,
                      "JsonSerializer cannot read this type: list its fields with PLINTH_JSON_FIELDS "
                      "or give it a JsonConverter");
    }
}

template <class K>
std::string JsonSerializer::KeyToText(const K& key) {
    if constexpr (Detail::IsText<K>) {
        return key;
    } else if constexpr (Detail::IsInteger<K>) {
        return std::to_string(key);
    } else if constexpr (std::is_enum_v<K>) {
        return ToJson(key).template get<std::string>();
    } else {
        static_assert(Detail::AlwaysFalse<K>, "map keys are text, integers or named enumerations");
    }
}

template <class K>
K JsonSerializer::KeyFromText(const std::string& text, const std::string& path) {
    if constexpr (Detail::IsText<K>) {
        return text;
    } else if constexpr (Detail::IsInteger<K>) {
        const auto number = TryParseInt64(text);
        if (!number || !std::in_range<K>(*number)) {
            Detail::ThrowMismatch(Json(text), "an integer key", path);
        }
        return static_cast<K>(*number);
    } else if constexpr (std::is_enum_v<K>) {
        return EnumFromName<K>(Json(text), path);
    } else {
        static_assert(Detail::AlwaysFalse<K>, "map keys are text, integers or named enumerations");
    }
}

template <class E>
E JsonSerializer::EnumFromName(const Json& json, const std::string& path) {
    static_assert(NamedJsonEnum<E>,
                  "JsonSerializer reads enumerations by name: declare them with PLINTH_JSON_ENUM");
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        for (const auto& [member, name] : PlinthJsonEnumNames(static_cast<const E*>(nullptr))) {
            if (SameNameIgnoringCase(name, text)) {
                return member;
            }
        }
        Detail::ThrowMismatch(json, "a member of the enumeration", path);
    }
    if (json.is_number()) {
        return static_cast<E>(Detail::ReadInteger<std::underlying_type_t<E>>(json, path));
    }
    Detail::ThrowMismatch(json, "an enumeration member's name", path);
}

} // namespace Plinth::Serialization
