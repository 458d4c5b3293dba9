#pragma once
// Rich-text, time-format and debug-display helpers with fixed output forms, used by screens
// and debug pages. Rich text is the tag syntax of the engine's text component: <b>, <i>,
// <u>, <color=#RRGGBBAA>, <size=..>, <link=..>; texts and links are inserted unchanged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Plinth/DebugPalette.h"
#include "Plinth/StringFormat.h"
#include "Plinth/StringHelper.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

namespace Engine {
class GameObject;
}

namespace Engine {
class Component;
class GameObject;
} // namespace Engine
namespace Engine::UI {
class Image;
class RectTransform;
class Selectable;
} // namespace Engine::UI

namespace Plinth {

class UiUtility {
public:
    // ---- rich text ----
    /// "#RRGGBBAA" (ColorHelper::Encode32).
    static std::string EncodeColor(Engine::Color c);
    /// "<color=#RRGGBBAA>text</color>"; a null text counts as empty.
    static std::string ColoredText(std::string_view text, Engine::Color c);
    static std::string ColoredText(const char* text, Engine::Color c);
    static std::string Hyperlink(std::string_view text, std::string_view link);
    /// "<link=\"link\"><u>text</u></link>".
    static std::string HyperlinkUnderlined(std::string_view text, std::string_view link);
    static std::string Underline(std::string_view text);
    static std::string BoldText(std::string_view text);
    static std::string Bold(std::string_view text) { return BoldText(text); }
    static std::string ItalicText(std::string_view text);
    static std::string Italic(std::string_view text) { return ItalicText(text); }
    /// "<size=N>text</size>".
    static std::string SizedText(std::string_view text, int size);
    /// "<size=P%>text</size>", P = percent x 100 rounded (halves to even).
    static std::string SizedText(std::string_view text, float percent);
    static std::string SizedText(std::string_view text, double percent) {
        return SizedText(text, static_cast<float>(percent));
    }
    static std::string Size(std::string_view text, float percent) { return SizedText(text, percent); }
    /// value x 100 rounded (halves to even) followed by "%".
    static std::string Percent(float value);

    // ---- debug display lines; each appends one line ending in "\n" and returns the builder ----
    template <class T>
    static std::string& AppendValue(std::string& builder, std::string_view name, const T& value) {
        builder.append(name).append(": ").append(ToColoredString(value)).append("\n");
        return builder;
    }
    /// name: bold green "True" or bold red "False".
    static std::string& AppendBoolStatus(std::string& builder, std::string_view name, bool value);
    /// name: bold red "NULL" (absent), bold red "EMPTY" (empty) or bold white value.
    static std::string& AppendNonEmptyStr(std::string& builder, std::string_view name,
                                          std::optional<std::string_view> value);
    /// name: bold white text of a date in its stored 64-bit form.
    static std::string& AppendDate(std::string& builder, std::string_view name, std::int64_t value);

    /// Absent values give bold yellow "NULL", an empty text bold yellow "Empty", a bool bold
    /// blue "True" or bold cyan "False", a 64-bit integer whose `fieldName` starts or ends with
    /// "date" (any case) bold white date text, anything else bold white text of the value.
    template <class T>
    static std::string ToColoredString(const T& value, std::string_view fieldName = {}) {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<V, std::nullptr_t> || std::is_same_v<V, std::nullopt_t>) {
            return NullText();
        } else if constexpr (IsOptional<V>::value) {
            return value ? ToColoredString(*value, fieldName) : NullText();
        } else if constexpr (std::is_same_v<V, bool>) {
            return BoolText(value);
        } else if constexpr (std::is_pointer_v<V> && !std::is_convertible_v<V, const char*>) {
            return value == nullptr ? NullText() : ToColoredString(*value, fieldName);
        } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            if constexpr (std::is_pointer_v<V>) {
                if (value == nullptr) {
                    return NullText();
                }
            }
            return TextOrEmpty(std::string_view(value));
        } else if constexpr (std::is_same_v<V, std::int64_t> || std::is_same_v<V, long long>) {
            return IsDateField(fieldName) ? WhiteBold(DateText(static_cast<std::int64_t>(value)))
                                          : WhiteBold(ToText(value));
        } else {
            return WhiteBold(ToText(value));
        }
    }

    // ---- time and text ----
    /// "0" for a negative value; else [hours ":"] minutes ":" seconds, each formatted with
    /// `format` ("0", "00", "D2"...); hours only when not 0. Whole days are not shown: the
    /// hours are those of the day (25 h shows as 1).
    static std::string SecondsToString(std::int64_t sec, std::string_view format);
    /// SecondsToString of `sec` rounded up.
    static std::string SecondsToStringFloat(float sec, std::string_view format);
    /// "0" for a negative value; else [hh ":"] mm ":" ss ":" ffff (milliseconds, four digits).
    static std::string SecondsToFormat(float sec);
    /// `source` with its first occurrence of `oldString` replaced; unchanged when absent or
    /// when `oldString` is empty.
    static std::string Replace(std::string_view source, std::string_view oldString,
                               std::string_view newString, StringComparison comparison);
    /// Every space and line feed removed; an absent or empty text is returned as it is.
    static std::optional<std::string> StripJson(std::optional<std::string_view> text);
    /// 0, 1, ..., count - 1.
    static std::vector<int> GetIntIDs(int count);

    /// The date text the debug lines show for a stored 64-bit date: "MM/dd/yyyy HH:mm:ss";
    /// a local date is shown in the device's time zone.
    static std::string DateText(std::int64_t value);

    // ---- objects ----
    /// False for nulls; true when `parent` is a proper ancestor of `child`.
    static bool IsChild(const Engine::GameObject* parent, const Engine::GameObject* child);
    /// True when `parent` is `child` or one of its ancestors.
    static bool IsParent(const Engine::GameObject* child, const Engine::GameObject* parent);
    /// The component's UI rectangle, or null (also for null).
    static Engine::UI::RectTransform* AsUiRect(const Engine::Component* component);

    // ---- UI selection ----
    /// Makes `object` the UI's selected object (null clears the selection).
    static void Focus(Engine::GameObject* object);
    /// `object` is selected, or is an ancestor of the selected object.
    static bool IsFocused(const Engine::GameObject* object);
    static bool IsSelected(const Engine::UI::Selectable* selectable);
    /// Clears the selection when `selectable` is selected.
    static void Unselect(const Engine::UI::Selectable* selectable);
    /// Clears the selection, then selects `selectable`.
    static void ForceSelect(Engine::UI::Selectable* selectable);
    static void SetSelection(Engine::UI::Selectable* selectable, bool select);

    // ---- UI layout ----
    /// Moves `rect` back inside the screen: with anchored (x, y) and size (w, h), x
    /// decreases by max(0, x + w - screen width / scaleX) and y by min(0, y - h).
    static void ClampToScreen(Engine::UI::RectTransform* rect, float scaleX);
    /// When `sprite` differs from the image's: sets it and gives the image its native size.
    static void SetAndResize(Engine::UI::Image* image, const Engine::Sprite& sprite);

private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};

    static std::string NullText();
    static std::string BoolText(bool value);
    static std::string TextOrEmpty(std::string_view text);
    static std::string WhiteBold(std::string_view text);
    static bool IsDateField(std::string_view fieldName);
};

} // namespace Plinth
