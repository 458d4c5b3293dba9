#pragma once
// One event parameter: a name with exactly one of a text, a 64-bit integer or a double.
// The name is passed on as the caller wrote it (never lower-cased).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Plinth::Modules::AnalyticsSystem {

struct Parameter {
    std::string Id;
    std::optional<std::string> StringValue;
    std::optional<std::int64_t> LongValue;
    std::optional<double> DoubleValue;

    Parameter(std::string id, std::string value) : Id(std::move(id)), StringValue(std::move(value)) {}
    Parameter(std::string id, const char* value) : Id(std::move(id)), StringValue(std::string(value)) {}
    Parameter(std::string id, std::int64_t value) : Id(std::move(id)), LongValue(value) {}
    Parameter(std::string id, std::int32_t value) : Id(std::move(id)), LongValue(value) {}
    Parameter(std::string id, double value) : Id(std::move(id)), DoubleValue(value) {}

    /// A parameter that carries no value (only the providers' refusal paths see one).
    static Parameter WithoutValue(std::string id) {
        Parameter parameter(std::move(id), std::int64_t{0});
        parameter.LongValue.reset();
        return parameter;
    }
};

using Parameters = std::vector<Parameter>;

} // namespace Plinth::Modules::AnalyticsSystem
