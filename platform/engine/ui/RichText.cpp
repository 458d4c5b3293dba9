/*
 * Turns marked-up text into runs of equal style in three passes. Tokenize cuts the input into tags
 * and the plain text between them, PairTags marks the tags that have a partner, and ParseRichText
 * walks the tokens in order, keeping the current style in counters and stacks and appending text
 * to the runs. A tag that is malformed, unknown or without a partner is kept as literal text, so
 * malformed markup is not reported as an error. Tokens are views into the input, which must stay
 * alive during the parse; the runs hold copies.
 */
#include "platform/engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace Engine::UI {

namespace {

enum class TagName : std::uint8_t { Bold, Italic, Underline, Color, Size, Link };
// Must match the number of TagName entries: PairTags indexes an array of this size by the enum's
// value.
constexpr std::size_t TagNameCount = 6;

struct NamedColor {
    std::string_view Name;
    // Packed with red in the high byte, then green and blue; named colors come out with alpha 1.
    std::uint32_t Rgb;
};

constexpr std::array<NamedColor, 11> NamedColors{{
    {"white", 0xFFFFFF},
    {"black", 0x000000},
    {"red", 0xFF0000},
    {"green", 0x008000},
    {"blue", 0x0000FF},
    {"yellow", 0xFFFF00},
    {"cyan", 0x00FFFF},
    {"magenta", 0xFF00FF},
    {"grey", 0x808080},
    {"gray", 0x808080},
    {"orange", 0xFFA500},
}};

// A percentage is stored as a fraction, so "150%" becomes 1.5 with Percent set.
struct SizeValue {
    bool Percent = false;
    float Value = 0.0f;
};

// A tag found in the text: where it is written, what it says.
struct Token {
    bool IsTag = false;
    bool Closing = false;
    // Stays false until PairTags finds the partner; ParseRichText applies only paired tags.
    bool Paired = false;
    TagName Name = TagName::Bold;
    std::size_t Begin = 0; ///< the written form, [Begin, End) of the input
    std::size_t End = 0;
    Color TagColor;
    SizeValue TagSize;
    std::string_view LinkId;
};

std::optional<TagName> NameOf(std::string_view name) {
    if (name == "b") {
        return TagName::Bold;
    }
    if (name == "i") {
        return TagName::Italic;
    }
    if (name == "u") {
        return TagName::Underline;
    }
    if (name == "color") {
        return TagName::Color;
    }
    if (name == "size") {
        return TagName::Size;
    }
    if (name == "link") {
        return TagName::Link;
    }
    return std::nullopt;
}

bool HasValue(TagName name) { return name == TagName::Color || name == TagName::Size || name == TagName::Link; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::optional<SizeValue> ParseSize(std::string_view value) {
    SizeValue size;
    if (!value.empty() && value.back() == '%') {
        size.Percent = true;
        value.remove_suffix(1);
    }
    if (value.empty() || !((value.front() >= '0' && value.front() <= '9') || value.front() == '.')) {
        return std::nullopt; // no sign, no blanks, no exponent-only forms
    }
    const char* end = value.data() + value.size();
    const auto [ptr, error] = std::from_chars(value.data(), end, size.Value, std::chars_format::fixed);
    // The whole value must be consumed, so "24px" and "1e3" are refused, as the fixed format stops
    // at the letter. Zero is refused too.
    if (error != std::errc() || ptr != end || !std::isfinite(size.Value) || size.Value <= 0.0f) {
        return std::nullopt;
    }
    if (size.Percent) {
        size.Value /= 100.0f;
    }
    return size;
}

// The tag written at `pos` (a '<'), or nothing when what follows is not a well-formed
// known tag with a valid value.
std::optional<Token> ReadTag(std::string_view text, std::size_t pos) {
    Token token;
    token.IsTag = true;
    token.Begin = pos;
    std::size_t i = pos + 1;
    if (i < text.size() && text[i] == '/') {
        token.Closing = true;
        ++i;
    }
    const std::size_t nameBegin = i;
    // Names are lower case only: "<B>" yields an empty name here and stays text.
    while (i < text.size() && text[i] >= 'a' && text[i] <= 'z') {
        ++i;
    }
    const std::optional<TagName> name = NameOf(text.substr(nameBegin, i - nameBegin));
    if (!name) {
        return std::nullopt;
    }
    token.Name = *name;
    // A closing tag carries no value, so "</color>" ends right after its name, as "<b>" does.
    if (token.Closing || !HasValue(*name)) {
        if (i >= text.size() || text[i] != '>') {
            return std::nullopt;
        }
        token.End = i + 1;
        return token;
    }
    if (i >= text.size() || text[i] != '=') {
        return std::nullopt;
    }
    ++i;
    std::string_view value;
    if (i < text.size() && text[i] == '"') {
        // Inside quotes the value may hold '<' and '>', but the closing quote must be followed
        // directly by '>'. An empty quoted value gets through here; color and size then refuse it,
        // while a link accepts it.
        const std::size_t close = text.find('"', i + 1);
        if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != '>') {
            return std::nullopt;
        }
        value = text.substr(i + 1, close - i - 1);
        token.End = close + 2;
    } else {
        // Stopping at '<' as well keeps an unfinished tag from swallowing the next one: in
        // "<color=red <b>" the first part stays text and the bold tag is still found. An empty
        // unquoted value is refused.
        const std::size_t close = text.find_first_of("<>", i);
        if (close == std::string_view::npos || text[close] != '>' || close == i) {
            return std::nullopt;
        }
        value = text.substr(i, close - i);
        token.End = close + 1;
    }
    switch (*name) {
    case TagName::Color: {
        const std::optional<Color> color = ParseRichTextColor(value);
        if (!color) {
            return std::nullopt;
        }
        token.TagColor = *color;
        break;
    }
    case TagName::Size: {
        const std::optional<SizeValue> size = ParseSize(value);
        if (!size) {
            return std::nullopt;
        }
        token.TagSize = *size;
        break;
    }
    // Only a link gets here, since the names without a value have already returned.
    default:
        token.LinkId = value;
        break;
    }
    return token;
}

// Tags and the text between them; texts are tokens that are not tags.
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t textBegin = 0;
    auto flushText = [&](std::size_t end) {
        // Adjacent tags leave no text between them and so produce no empty token.
        if (end > textBegin) {
            Token plain;
            plain.Begin = textBegin;
            plain.End = end;
            tokens.push_back(plain);
        }
    };
    std::size_t pos = text.find('<');
    while (pos != std::string_view::npos) {
        if (std::optional<Token> tag = ReadTag(text, pos)) {
            flushText(pos);
            tokens.push_back(*tag);
            textBegin = tag->End;
            pos = text.find('<', tag->End);
        } else {
            // The refused '<' stays in the current stretch of text because textBegin does not
            // move. The search goes on one character later, so "<<b>" still yields the tag at
            // index 1.
            pos = text.find('<', pos + 1);
        }
    }
    flushText(text.size());
    return tokens;
}

// Each closing tag takes the latest unpaired opening tag of its name; the rest stay unpaired.
void PairTags(std::vector<Token>& tokens) {
    // One stack for each name lets tags overlap: in "<b><i>x</b></i>" both pairs match.
    std::array<std::vector<std::size_t>, TagNameCount> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        if (!token.IsTag) {
            continue;
        }
        auto& stack = open[static_cast<std::size_t>(token.Name)];
        if (!token.Closing) {
            stack.push_back(i);
        } else if (!stack.empty()) {
            // In "<b><b>x</b>" the second opening tag is paired, and the first is shown as text.
            tokens[stack.back()].Paired = true;
            token.Paired = true;
            stack.pop_back();
        }
    }
}

} // namespace

// Compares the style and leaves the text out, so that ParseRichText can join neighbouring pieces.
bool RichTextRun::HasSameStyle(const RichTextRun& other) const {
    return Bold == other.Bold && Italic == other.Italic && Underline == other.Underline &&
           SizeIsAbsolute == other.SizeIsAbsolute && Size == other.Size && TextColor == other.TextColor &&
           LinkId == other.LinkId;
}

std::optional<Color> ParseRichTextColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) {
            return std::nullopt;
        }
        // Six digits leave the last channel at 1, which is opaque; eight digits set it too, "80"
        // giving 128 / 255, about 0.5.
        std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
        for (std::size_t c = 0; c < hex.size() / 2; ++c) {
            const int high = HexDigit(hex[c * 2]);
            const int low = HexDigit(hex[c * 2 + 1]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    for (const NamedColor& named : NamedColors) {
        if (EqualsIgnoringCase(value, named.Name)) {
            return Color{static_cast<float>((named.Rgb >> 16) & 0xFFu) / 255.0f,
                         static_cast<float>((named.Rgb >> 8) & 0xFFu) / 255.0f,
                         static_cast<float>(named.Rgb & 0xFFu) / 255.0f, 1.0f};
        }
    }
    return std::nullopt;
}

std::vector<RichTextRun> ParseRichText(std::string_view text) {
    std::vector<Token> tokens = Tokenize(text);
    PairTags(tokens);

    struct ResolvedSize {
        bool Absolute = false;
        float Value = 1.0f;
    };
    // Counters, not flags: in "<b><b>x</b>y</b>" the inner close lowers the count to 1, so "y"
    // stays bold.
    int bold = 0;
    int italic = 0;
    int underline = 0;
    std::vector<Color> colors;
    std::vector<ResolvedSize> sizes;
    std::vector<std::string_view> links;

    std::vector<RichTextRun> runs;
    auto styleNow = [&] {
        RichTextRun style;
        style.Bold = bold > 0;
        style.Italic = italic > 0;
        style.Underline = underline > 0;
        if (!sizes.empty()) {
            style.SizeIsAbsolute = sizes.back().Absolute;
            style.Size = sizes.back().Value;
        }
        if (!colors.empty()) {
            style.TextColor = colors.back();
        }
        if (!links.empty()) {
            style.LinkId = std::string(links.back());
        }
        return style;
    };
    auto append = [&](std::string_view piece) {
        RichTextRun style = styleNow();
        // A new run starts only when the style changes, so "a<b></b>c" becomes the single run
        // "ac", and a tag kept as text joins the text around it.
        if (runs.empty() || !runs.back().HasSameStyle(style)) {
            runs.push_back(std::move(style));
        }
        runs.back().Text += piece;
    };

    for (const Token& token : tokens) {
        if (!token.IsTag || !token.Paired) {
            append(text.substr(token.Begin, token.End - token.Begin));
            continue;
        }
        const int step = token.Closing ? -1 : 1;
        switch (token.Name) {
        case TagName::Bold:
            bold += step;
            break;
        case TagName::Italic:
            italic += step;
            break;
        case TagName::Underline:
            underline += step;
            break;
        case TagName::Color:
            if (token.Closing) {
                // PairTags guarantees an earlier opening tag for each paired close, so the stack
                // is not empty here, and its latest-first matching makes the popped entry the
                // partner's own.
                colors.pop_back();
            } else {
                colors.push_back(token.TagColor);
            }
            break;
        case TagName::Size:
            if (token.Closing) {
                sizes.pop_back();
            } else {
                // Percentages multiply with the enclosing size and keep its kind: 50% inside size
                // 40 gives an absolute 20, while 50% inside 50% gives a relative 0.25. With
                // nothing outside, the base is a relative 1. A plain number replaces the outer
                // size.
                const ResolvedSize outer = sizes.empty() ? ResolvedSize{} : sizes.back();
                sizes.push_back(token.TagSize.Percent ? ResolvedSize{outer.Absolute, outer.Value * token.TagSize.Value}
                                                      : ResolvedSize{true, token.TagSize.Value});
            }
            break;
        case TagName::Link:
            if (token.Closing) {
                links.pop_back();
            } else {
                links.push_back(token.LinkId);
            }
            break;
        }
    }
    // Empty input, or paired tags with no text between them, gives an empty list.
    return runs;
}

} // namespace Engine::UI
