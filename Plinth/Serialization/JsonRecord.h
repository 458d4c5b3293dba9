#pragma once
// How a record type tells the two JSON policies (JsonSerializer, JsonUtility) its fields.
// A record lists its fields once; both policies write and read it from that one list, in
// that order, each member named exactly as the field:
//
//   struct Settings {
//       bool Sound = true;
//       std::vector<int> Levels;
//       PLINTH_JSON_FIELDS(Sound, Levels)
//   };
//
//   struct Derived : Settings {
//       int Extra = 0;
//       PLINTH_JSON_FIELDS_WITH_BASE(Settings, Extra)   // the base's fields come first
//   };
//
// Records are classes at namespace scope (a local class cannot hold the member template the
// macro writes). A type that cannot be edited (an engine value type) lists its fields from outside, at
// namespace scope of the type's own namespace or the global one:
//
//   PLINTH_JSON_FIELDS_OF(Engine::Vector2, x, y)
//
// Enumerations that JsonSerializer writes by name declare their member names once, in the
// enumeration's namespace (for an enumeration inside a class: the class's namespace):
//
//   enum class Skin { Bubbles, Wood };
//   PLINTH_JSON_ENUM(Skin, Bubbles, Wood)
//
// A type with its own JSON form gives JsonSerializer a converter by specialising
// Plinth::Serialization::JsonConverter<T> (see JsonSerializer.h).
#include <array>
#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// --- a for-each over macro arguments (up to 256) ---------------------------------------
#define PLINTH_JSON_PARENS ()
#define PLINTH_JSON_EXPAND(...) PLINTH_JSON_EXPAND3(PLINTH_JSON_EXPAND3(PLINTH_JSON_EXPAND3(PLINTH_JSON_EXPAND3(__VA_ARGS__))))
#define PLINTH_JSON_EXPAND3(...) PLINTH_JSON_EXPAND2(PLINTH_JSON_EXPAND2(PLINTH_JSON_EXPAND2(PLINTH_JSON_EXPAND2(__VA_ARGS__))))
#define PLINTH_JSON_EXPAND2(...) PLINTH_JSON_EXPAND1(PLINTH_JSON_EXPAND1(PLINTH_JSON_EXPAND1(PLINTH_JSON_EXPAND1(__VA_ARGS__))))
#define PLINTH_JSON_EXPAND1(...) __VA_ARGS__
#define PLINTH_JSON_FOR_EACH(macro, ...) \
    __VA_OPT__(PLINTH_JSON_EXPAND(PLINTH_JSON_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define PLINTH_JSON_FOR_EACH_HELPER(macro, first, ...) \
    macro(first) __VA_OPT__(PLINTH_JSON_FOR_EACH_AGAIN PLINTH_JSON_PARENS(macro, __VA_ARGS__))
#define PLINTH_JSON_FOR_EACH_AGAIN() PLINTH_JSON_FOR_EACH_HELPER

#define PLINTH_JSON_VISIT_FIELD(field) plinthVisit(#field, plinthSelf.field);
#define PLINTH_JSON_ENUM_ENTRY(member) std::pair{PlinthEnum::member, std::string_view(#member)},

/// Inside a record: its fields, in the order they are written.
#define PLINTH_JSON_FIELDS(...)                                                            \
    template <class PlinthSelf, class PlinthVisitor>                                       \
    static void PlinthJsonVisitFields(PlinthSelf& plinthSelf, PlinthVisitor& plinthVisit) { \
        (void)plinthSelf;                                                                  \
        (void)plinthVisit;                                                                 \
        PLINTH_JSON_FOR_EACH(PLINTH_JSON_VISIT_FIELD, __VA_ARGS__)                         \
    }

/// Inside a record derived from another record: the base's fields, then these.
#define PLINTH_JSON_FIELDS_WITH_BASE(Base, ...)                                            \
    template <class PlinthSelf, class PlinthVisitor>                                       \
    static void PlinthJsonVisitFields(PlinthSelf& plinthSelf, PlinthVisitor& plinthVisit) { \
        using PlinthBaseRef = std::conditional_t<std::is_const_v<PlinthSelf>, const Base&, Base&>; \
        Base::PlinthJsonVisitFields(static_cast<PlinthBaseRef>(plinthSelf), plinthVisit);  \
        PLINTH_JSON_FOR_EACH(PLINTH_JSON_VISIT_FIELD, __VA_ARGS__)                         \
    }

/// Outside a type that cannot be edited; found by argument-dependent lookup.
#define PLINTH_JSON_FIELDS_OF(Type, ...)                                                    \
    template <class PlinthVisitor>                                                         \
    inline void PlinthJsonVisitFields(Type& plinthSelf, PlinthVisitor& plinthVisit) {      \
        PLINTH_JSON_FOR_EACH(PLINTH_JSON_VISIT_FIELD, __VA_ARGS__)                         \
    }                                                                                      \
    template <class PlinthVisitor>                                                         \
    inline void PlinthJsonVisitFields(const Type& plinthSelf, PlinthVisitor& plinthVisit) { \
        PLINTH_JSON_FOR_EACH(PLINTH_JSON_VISIT_FIELD, __VA_ARGS__)                         \
    }

/// The member names of an enumeration; found by argument-dependent lookup.
#define PLINTH_JSON_ENUM(Type, ...)                                                         \
    [[maybe_unused]] inline constexpr auto PlinthJsonEnumNames(const Type*) {              \
        using PlinthEnum = Type;                                                           \
        return std::array{PLINTH_JSON_FOR_EACH(PLINTH_JSON_ENUM_ENTRY, __VA_ARGS__)};      \
    }

namespace Plinth::Serialization {

namespace Detail {
/// Stands in for a policy's visitor when probing whether a type lists its fields.
struct FieldProbe {
    template <class F>
    void operator()(std::string_view, F&) {}
};
} // namespace Detail

/// A type that lists its fields with one of the macros above.
template <class T>
concept JsonRecord = std::is_class_v<T> && requires(T& self, Detail::FieldProbe& probe) {
    T::PlinthJsonVisitFields(self, probe);
} || requires(T& self, Detail::FieldProbe& probe) {
    { PlinthJsonVisitFields(self, probe) };
};

/// Calls `visit(name, field)` for every field of `record`, in order. `Self` may be const.
template <class Self, class Visitor>
void VisitJsonFields(Self& record, Visitor& visit) {
    using Plain = std::remove_const_t<Self>;
    if constexpr (requires { Plain::PlinthJsonVisitFields(record, visit); }) {
        Plain::PlinthJsonVisitFields(record, visit);
    } else {
        PlinthJsonVisitFields(record, visit); // found through the record's namespace
    }
}

/// An enumeration that declared its member names with PLINTH_JSON_ENUM.
template <class T>
concept NamedJsonEnum = std::is_enum_v<T> && requires(const T* probe) {
    { PlinthJsonEnumNames(probe) };
};

/// The declared name of `value`, or nullopt when it is not a declared member.
template <NamedJsonEnum T>
constexpr std::optional<std::string_view> JsonEnumName(T value) {
    for (const auto& [member, name] : PlinthJsonEnumNames(static_cast<const T*>(nullptr))) {
        if (member == value) {
            return name;
        }
    }
    return std::nullopt;
}

} // namespace Plinth::Serialization
