#pragma once
// Collection, list and dictionary helpers. A "null" collection is a null pointer.
// Random choices make a new generator per call: seeded from the clock, or from `seed` when
// one is given, so equal seeds give equal choices.
#include <chrono>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <ranges>
#include <utility>
#include <vector>

namespace Plinth {

namespace Detail {
inline std::mt19937 MakeGenerator(std::optional<std::uint32_t> seed) {
    if (seed) {
        return std::mt19937(*seed);
    }
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::mt19937(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}
} // namespace Detail

class CollectionHelper {
public:
    /// True for null; else whether the range has no element.
    template <std::ranges::range R>
    static bool IsNullOrEmpty(const R* range) {
        if (range == nullptr) {
            return true;
        }
        if constexpr (std::ranges::sized_range<const R>) {
            return std::ranges::size(*range) == 0;
        } else {
            return std::ranges::begin(*range) == std::ranges::end(*range);
        }
    }
    template <std::ranges::range R>
    static bool IsNullOrEmpty(const R& range) {
        return IsNullOrEmpty(&range);
    }

    /// A uniformly drawn element; none for a null or empty list.
    template <class T>
    static std::optional<T> RandomElement(const std::vector<T>* list) {
        return RandomElementSeeded(list, std::nullopt);
    }
    template <class T>
    static std::optional<T> RandomElement(const std::vector<T>& list) {
        return RandomElementSeeded(&list, std::nullopt);
    }

    template <class T>
    static std::optional<T> RandomElementSeeded(const std::vector<T>* list, std::optional<std::uint32_t> seed) {
        if (list == nullptr || list->empty()) {
            return std::nullopt;
        }
        auto generator = Detail::MakeGenerator(seed);
        std::uniform_int_distribution<std::size_t> pick(0, list->size() - 1);
        return (*list)[pick(generator)];
    }
};

class ListExtensions {
public:
    template <class T>
    static std::optional<T> RandomElement(const std::vector<T>& list, std::optional<std::uint32_t> seed = std::nullopt) {
        return CollectionHelper::RandomElementSeeded(&list, seed);
    }

    /// Fisher-Yates in place, from the last index down to 1, each swapped with a drawn index
    /// from 0 to itself.
    template <class T>
    static void Shuffle(std::vector<T>& list, std::optional<std::uint32_t> seed = std::nullopt) {
        if (list.size() < 2) {
            return;
        }
        auto generator = Detail::MakeGenerator(seed);
        for (std::size_t i = list.size() - 1; i >= 1; --i) {
            std::uniform_int_distribution<std::size_t> pick(0, i);
            using std::swap;
            swap(list[i], list[pick(generator)]);
        }
    }
};

/// Works with std::map and std::unordered_map alike.
class DictionaryHelper {
public:
    /// The value, or the value type's default when the key is absent.
    template <class Map, class Key>
    static typename Map::mapped_type TryGetValue(const Map& dict, const Key& key) {
        auto it = dict.find(key);
        return it != dict.end() ? it->second : typename Map::mapped_type{};
    }
    template <class Map, class Key>
    static typename Map::mapped_type TryGetValue(const Map& dict, const Key& key,
                                                 const typename Map::mapped_type& def) {
        auto it = dict.find(key);
        return it != dict.end() ? it->second : def;
    }

    /// Sets every entry of `mergeDict` into `dict`, overwriting equal keys.
    template <class Map>
    static void MergeFrom(Map& dict, const Map& mergeDict) {
        for (const auto& [key, value] : mergeDict) {
            dict.insert_or_assign(key, value);
        }
    }

    /// All entries of both, `dict` first; a key met again takes combiner(so far, new).
    template <class Map, class Combiner>
    static Map Combine(const Map& dict, const Map& otherDict, Combiner combiner) {
        Map result = dict;
        for (const auto& [key, value] : otherDict) {
            auto it = result.find(key);
            if (it == result.end()) {
                result.emplace(key, value);
            } else {
                it->second = combiner(it->second, value);
            }
        }
        return result;
    }

    /// Same keys, each value passed through `convertor`; keeps the map kind.
    template <template <class...> class MapKind, class K, class V, class... Rest, class Convertor>
    static auto ConvertValues(const MapKind<K, V, Rest...>& dict, Convertor convertor) {
        using Out = std::invoke_result_t<Convertor, const V&>;
        MapKind<K, Out> result;
        for (const auto& [key, value] : dict) {
            result.emplace(key, convertor(value));
        }
        return result;
    }
};

} // namespace Plinth
