#pragma once
// Named access for developer tools (the debug pages) to members a class does not publish.
// C++ has no run-time reflection, so a class opts in: it implements IReflectable and
// describes, by name, the fields, properties and methods the tools may reach; static
// members come from a static DescribeReflectedStaticMembers(ReflectedMembers&) of the type.
// A missing member is logged as an argument error and gives the default value; a found
// value of another type than the one asked for throws std::bad_any_cast to the caller.
// Main thread only.
#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Plinth/TypeName.h"

namespace Plinth {

/// A table of named members, filled by the class that owns them. Getters and calls
/// return std::any; an empty std::any stands for "none".
class ReflectedMembers {
public:
    using Getter = std::function<std::any()>;
    using Setter = std::function<void(const std::any&)>;
    using Call = std::function<std::any(const std::vector<std::any>&)>;

    ReflectedMembers& Field(std::string name, Getter get, Setter set = {});
    ReflectedMembers& Property(std::string name, Getter get);
    ReflectedMembers& Method(std::string name, Call call);

    const std::pair<Getter, Setter>* FindField(std::string_view name) const;
    const Getter* FindProperty(std::string_view name) const;
    const Call* FindMethod(std::string_view name) const;

private:
    std::map<std::string, std::pair<Getter, Setter>, std::less<>> _fields;
    std::map<std::string, Getter, std::less<>> _properties;
    std::map<std::string, Call, std::less<>> _methods;
};

/// Implemented by classes whose non-public members developer tools may reach by name.
class IReflectable {
public:
    virtual ~IReflectable() = default;
    /// The members declared by the object's own class.
    virtual void DescribeReflectedMembers(ReflectedMembers& members) = 0;
    /// The members declared by its base class; none by default.
    virtual void DescribeBaseReflectedMembers(ReflectedMembers& /*members*/) {}
};

class ReflectionExtensions {
public:
    template <class V>
    static V GetReflectedField(IReflectable& obj, std::string_view fieldName) {
        return GetField<V>(obj, fieldName, false);
    }
    template <class V>
    static V GetBaseTypeReflectedField(IReflectable& obj, std::string_view fieldName) {
        return GetField<V>(obj, fieldName, true);
    }
    /// False (logged) when the field is missing or read-only.
    static bool SetReflectedField(IReflectable& obj, std::string_view fieldName, const std::any& valueToSet);

    template <class V>
    static V GetReflectedProperty(IReflectable& obj, std::string_view propertyName) {
        return GetProperty<V>(obj, propertyName, false);
    }
    template <class V>
    static V GetBaseTypeReflectedProperty(IReflectable& obj, std::string_view propertyName) {
        return GetProperty<V>(obj, propertyName, true);
    }

    /// Calls a described method, dropping its result (logged when it is missing).
    static void CallViaReflection(IReflectable& obj, std::string_view methodName,
                                  const std::vector<std::any>& args = {});
    /// Calls a described method and gives its result as R (default when it gives none).
    template <class R>
    static R CallViaReflection(IReflectable& obj, std::string_view methodName,
                               const std::vector<std::any>& args = {}) {
        ReflectedMembers members = Describe(obj, false);
        if (const auto* call = members.FindMethod(methodName)) {
            return As<R>((*call)(args));
        }
        LogMissing("Method {0} on object of type {1} not found", methodName, FullTypeNameOf(obj));
        return R{};
    }

    template <class T, class V>
    static V GetReflectedStaticField(std::string_view fieldName) {
        ReflectedMembers members = DescribeStatic<T>();
        if (const auto* field = members.FindField(fieldName)) {
            return As<V>(field->first());
        }
        LogMissing("Static field {0} for type {1} not found", fieldName, FullTypeName<T>());
        return V{};
    }
    template <class T>
    static bool SetReflectedStaticField(std::string_view fieldName, const std::any& valueToSet) {
        ReflectedMembers members = DescribeStatic<T>();
        if (const auto* field = members.FindField(fieldName); field != nullptr && field->second) {
            field->second(valueToSet);
            return true;
        }
        LogMissing("Static field {0} for type {1} not found", fieldName, FullTypeName<T>());
        return false;
    }
    template <class T, class V>
    static V GetReflectedStaticProperty(std::string_view propertyName) {
        ReflectedMembers members = DescribeStatic<T>();
        if (const auto* property = members.FindProperty(propertyName)) {
            return As<V>((*property)());
        }
        LogMissing("Static property {0} for type {1} not found", propertyName, FullTypeName<T>());
        return V{};
    }
    template <class T>
    static void CallStaticViaReflection(std::string_view methodName, const std::vector<std::any>& args = {}) {
        ReflectedMembers members = DescribeStatic<T>();
        if (const auto* call = members.FindMethod(methodName)) {
            (void)(*call)(args);
            return;
        }
        LogMissing("Static method {0} on type {1} not found", methodName, FullTypeName<T>());
    }
    template <class T, class R>
    static R CallStaticViaReflection(std::string_view methodName, const std::vector<std::any>& args = {}) {
        ReflectedMembers members = DescribeStatic<T>();
        if (const auto* call = members.FindMethod(methodName)) {
            return As<R>((*call)(args));
        }
        LogMissing("Static method {0} on type {1} not found", methodName, FullTypeName<T>());
        return R{};
    }

private:
    template <class V>
    static V As(const std::any& value) {
        if (!value.has_value()) {
            return V{};
        }
        return std::any_cast<V>(value); // another type: std::bad_any_cast to the caller
    }

    static ReflectedMembers Describe(IReflectable& obj, bool baseType);

    template <class T>
    static ReflectedMembers DescribeStatic() {
        ReflectedMembers members;
        T::DescribeReflectedStaticMembers(members);
        return members;
    }

    template <class V>
    static V GetField(IReflectable& obj, std::string_view fieldName, bool baseType) {
        ReflectedMembers members = Describe(obj, baseType);
        if (const auto* field = members.FindField(fieldName)) {
            return As<V>(field->first());
        }
        LogMissing("Field {0} on object of type {1} not found", fieldName, FullTypeNameOf(obj));
        return V{};
    }

    template <class V>
    static V GetProperty(IReflectable& obj, std::string_view propertyName, bool baseType) {
        ReflectedMembers members = Describe(obj, baseType);
        if (const auto* property = members.FindProperty(propertyName)) {
            return As<V>((*property)());
        }
        LogMissing("Field {0} on object of type {1} not found", propertyName, FullTypeNameOf(obj));
        return V{};
    }

    static void LogMissing(std::string_view format, std::string_view memberName, std::string_view typeName);
};

} // namespace Plinth
