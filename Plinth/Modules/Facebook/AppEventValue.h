#pragma once
// One parameter value of a Facebook app event: text, a 64-bit integer or a double, as the
// analytics parameters carry them. Stored in the queue record as the JSON string, integer
// or number it is.
#include "Plinth/Serialization/JsonSerializer.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

namespace Plinth::Modules::Facebook {

class AppEventValue {
public:
    using Variant = std::variant<std::string, std::int64_t, double>;

    AppEventValue() = default;
    AppEventValue(std::string text) : _value(std::move(text)) {}
    AppEventValue(const char* text) : _value(std::string(text != nullptr ? text : "")) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    AppEventValue(I number) : _value(static_cast<std::int64_t>(number)) {}
    AppEventValue(double number) : _value(number) {}

    const Variant& Get() const { return _value; }
    bool operator==(const AppEventValue& other) const = default;

private:
    Variant _value;
};

} // namespace Plinth::Modules::Facebook

namespace Plinth::Serialization {

template <>
struct JsonConverter<Modules::Facebook::AppEventValue> {
    static Json Write(const Modules::Facebook::AppEventValue& value) {
        return std::visit([](const auto& v) { return Json(v); }, value.Get());
    }
    static void Read(const Json& json, Modules::Facebook::AppEventValue& value) {
        if (json.is_string()) {
            value = json.get<std::string>();
        } else if (json.is_number_integer()) {
            value = json.get<std::int64_t>();
        } else if (json.is_number()) {
            value = json.get<double>();
        } else {
            throw std::invalid_argument("an app event value is text or a number");
        }
    }
};

} // namespace Plinth::Serialization
