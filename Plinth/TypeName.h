#pragma once
// Type names in the framework's dotted form, for log lines, object names and lookup keys:
//   FullTypeName<Plinth::ThreadManager>()  -> "Plinth.ThreadManager"
//   SimpleTypeName<Plinth::ThreadManager>() -> "ThreadManager"
//   FullTypeNameOf(obj)                     -> the dynamic type of obj, dotted
// Names come from the compiler's demangled type name with "::" written as "."; template
// arguments keep their own dotted names ("Plinth.Module<Plinth.FileCache>").
// Any thread.
#include <string>
#include <string_view>
#include <typeinfo>

namespace Plinth {

namespace Detail {
/// The dotted name of a runtime type; cached per type.
const std::string& DottedTypeName(const std::type_info& type);
/// The part after the last '.' that is outside template arguments.
std::string SimpleNameOf(std::string_view fullName);
} // namespace Detail

template <class T>
const std::string& FullTypeName() {
    return Detail::DottedTypeName(typeid(T));
}

template <class T>
const std::string& SimpleTypeName() {
    static const std::string name = Detail::SimpleNameOf(FullTypeName<T>());
    return name;
}

/// The dotted name of the object's dynamic type (its static type when T is not polymorphic).
template <class T>
const std::string& FullTypeNameOf(const T& object) {
    return Detail::DottedTypeName(typeid(object));
}

template <class T>
std::string SimpleTypeNameOf(const T& object) {
    return Detail::SimpleNameOf(FullTypeNameOf(object));
}

} // namespace Plinth
