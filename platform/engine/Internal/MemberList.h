#pragma once
// An unordered list of live members of one kind (renderers, colliders...), each of which
// keeps its own index so that leaving is O(1).
#include <cstddef>
#include <vector>

namespace Engine {

template <class T>
class MemberList {
public:
    void Add(T* member, std::size_t& index) {
        index = _members.size();
        _members.push_back(member);
    }
    /// `indexOf` reads a member's stored index, so the moved member's index can be fixed.
    template <class IndexOf>
    void Remove(T* member, IndexOf&& indexOf) {
        std::size_t& index = indexOf(member);
        if (index >= _members.size() || _members[index] != member) {
            return;
        }
        T* last = _members.back();
        _members[index] = last;
        indexOf(last) = index;
        _members.pop_back();
        index = static_cast<std::size_t>(-1);
    }
    const std::vector<T*>& GetMembers() const { return _members; }
    std::size_t GetCount() const { return _members.size(); }

private:
    std::vector<T*> _members;
};

} // namespace Engine
