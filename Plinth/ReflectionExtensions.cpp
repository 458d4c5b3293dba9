/*
 * Reads, writes and calls an object's members by name, using tables of callbacks that the object
 * fills in itself. Each set or call asks the object for a fresh table, looks the name up and runs
 * the callback found. A name that yields no usable callback is logged and not thrown from here.
 */
#include "Plinth/ReflectionExtensions.h"

#include "Plinth/Debug.h"
#include "Plinth/StringFormat.h"

namespace Plinth {

// Registering a name again replaces both callbacks of the earlier entry.
ReflectedMembers& ReflectedMembers::Field(std::string name, Getter get, Setter set) {
    _fields.insert_or_assign(std::move(name), std::make_pair(std::move(get), std::move(set)));
    return *this;
}

ReflectedMembers& ReflectedMembers::Property(std::string name, Getter get) {
    _properties.insert_or_assign(std::move(name), std::move(get));
    return *this;
}

ReflectedMembers& ReflectedMembers::Method(std::string name, Call call) {
    _methods.insert_or_assign(std::move(name), std::move(call));
    return *this;
}

// An entry without a getter counts as absent, even if it has a setter. The pointer leads into this
// table, so it must not outlive it.
const std::pair<ReflectedMembers::Getter, ReflectedMembers::Setter>*
ReflectedMembers::FindField(std::string_view name) const {
    auto it = _fields.find(name);
    return it != _fields.end() && it->second.first ? &it->second : nullptr;
}

const ReflectedMembers::Getter* ReflectedMembers::FindProperty(std::string_view name) const {
    auto it = _properties.find(name);
    return it != _properties.end() && it->second ? &it->second : nullptr;
}

const ReflectedMembers::Call* ReflectedMembers::FindMethod(std::string_view name) const {
    auto it = _methods.find(name);
    return it != _methods.end() && it->second ? &it->second : nullptr;
}

ReflectedMembers ReflectionExtensions::Describe(IReflectable& obj, bool baseType) {
    ReflectedMembers members;
    if (baseType) {
        obj.DescribeBaseReflectedMembers(members);
    } else {
        obj.DescribeReflectedMembers(members);
    }
    return members;
}

// A field registered with a getter but an empty setter is found, yet still ends in the log and
// false. An exception from the setter reaches the caller.
bool ReflectionExtensions::SetReflectedField(IReflectable& obj, std::string_view fieldName,
                                             const std::any& valueToSet) {
    ReflectedMembers members = Describe(obj, false);
    if (const auto* field = members.FindField(fieldName); field != nullptr && field->second) {
        field->second(valueToSet);
        return true;
    }
    LogMissing("Field {0} on object of type {1} not found", fieldName, FullTypeNameOf(obj));
    return false;
}

// The call's result is discarded, and a missing method leaves the caller no sign but the log.
void ReflectionExtensions::CallViaReflection(IReflectable& obj, std::string_view methodName,
                                             const std::vector<std::any>& args) {
    ReflectedMembers members = Describe(obj, false);
    if (const auto* call = members.FindMethod(methodName)) {
        (void)(*call)(args);
        return;
    }
    LogMissing("Method {0} on object of type {1} not found", methodName, FullTypeNameOf(obj));
}

// `format` takes the member name as {0} and the type name as {1}.
void ReflectionExtensions::LogMissing(std::string_view format, std::string_view memberName,
                                      std::string_view typeName) {
    Debug::LogException(std::invalid_argument(Format(format, memberName, typeName)));
}

} // namespace Plinth
