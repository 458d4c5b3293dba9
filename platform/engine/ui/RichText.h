#pragma once
// The rich-text tags of UI texts, turned into styled runs: <b>, <i>, <u>, <color=#RRGGBB>,
// <color=#RRGGBBAA>, <color=name>, <size=N> (canvas units), <size=N%> (of the enclosing
// size), <link="id"> and <link=id>, each closed by its </name>. Tags of different names
// may overlap; a closing tag pairs with the latest open tag of its name. A tag that is
// unknown, malformed or left without its partner is kept in the text as written, so no
// character of the input is ever lost. Tags are ASCII, so UTF-8 text passes through whole.
#include "platform/engine/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

/// One stretch of text with one style. Sizes resolve against the text's own font size:
/// absolute sizes stay, factors multiply it.
struct RichTextRun {
    std::string Text; ///< UTF-8, may hold '\n'
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool SizeIsAbsolute = false; ///< Size is canvas units when set, else a factor of the font size
    float Size = 1.0f;
    std::optional<Color> TextColor; ///< none: the graphic's own colour alone
    std::string LinkId;             ///< empty outside links

    /// The run's font size in canvas units for a text of `fontSize`.
    float ResolveSize(float fontSize) const { return SizeIsAbsolute ? Size : fontSize * Size; }
    /// Same style (everything but the text).
    bool HasSameStyle(const RichTextRun& other) const;
};

/// The runs of `text` with its tags applied; neighbouring runs of one style are merged and
/// empty ones left out, so an empty text gives no run.
std::vector<RichTextRun> ParseRichText(std::string_view text);

/// A colour tag's value: "#RRGGBB", "#RRGGBBAA" (hex digits of either case) or one of the
/// names white, black, red, green, blue, yellow, cyan, magenta, grey, gray, orange.
std::optional<Color> ParseRichTextColor(std::string_view value);

} // namespace Engine::UI
