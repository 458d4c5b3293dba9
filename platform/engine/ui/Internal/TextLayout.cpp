/*
 * Turns styled runs into positioned pieces of text, line boxes and link boxes for a given box.
 * LayOutText settles the font size and calls LayOutAtSize once, or repeatedly while searching for
 * the best fit. Each such pass resolves a size and style per run, cuts the runs into tokens, lets
 * LineBreaker fill lines greedily, then stacks, truncates and aligns those lines. Tokens and
 * pieces refer to the text by run index and byte range, so the runs must stay unchanged during a
 * pass. The caller's TextMeasurer is shared by the passes and keeps its line measures between
 * them.
 */
#include "platform/engine/ui/Internal/TextLayout.h"

#include "platform/engine/Device.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

// Large enough for a title across a tablet, small enough that a stray size can't ask the
// font library for gigabytes.
constexpr int MaxPixelSize = 512;
// Caps font sizes in canvas units, before scaling; TextPixelSize applies the pixel cap separately,
// after scaling.
constexpr float MaxSize = 4096.0f;
// Widths are sums of measured pieces; a rounding's worth of slack keeps a text that fits
// exactly from wrapping.
constexpr float Slack = 0.001f;

// The fixed metrics, in font sizes.
constexpr float FixedAdvance = 0.5f;
// Ascent and descent add up to one font size, so the 1.2 line skip leaves 0.2 of leading.
// LayOutAtSize puts half of it above the ascent, which sets the baseline 0.9 font sizes below the
// line's top.
constexpr float FixedAscent = 0.8f;
constexpr float FixedDescent = 0.2f;
constexpr float FixedLineSkip = 1.2f;

// Reads the length from the lead byte's high bits alone: 0xE2 & 0xF0 is 0xE0, so 3. The bytes that
// follow are not checked, and the text may end before the sequence does, so the caller must limit
// the result to what is left.
std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80u) {
        return 1;
    }
    if ((lead & 0xE0u) == 0xC0u) {
        return 2;
    }
    if ((lead & 0xF0u) == 0xE0u) {
        return 3;
    }
    if ((lead & 0xF8u) == 0xF0u) {
        return 4;
    }
    return 1; // a stray continuation or invalid byte stands alone
}

// The share of the free width that goes to the left of a line. With a box of 100 and a line of 60,
// 0.5 gives x = 20 and 1.0 gives x = 40. A line of 140 when centred starts at -20, sticking out
// equally on both sides.
float HorizontalFactor(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return 1.0f;
    default:
        return 0.0f;
    }
}

// The same share for the height, applied once to the block of kept lines rather than to each line.
float VerticalFactor(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
        return 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
        return 1.0f;
    default:
        return 0.0f;
    }
}

enum class TokenKind : std::uint8_t { Word, Space, Newline };

// A stretch of one run's text: [Begin, End) of its bytes.
struct Piece {
    TokenKind Kind = TokenKind::Word;
    std::size_t Run = 0;
    std::size_t Begin = 0;
    std::size_t End = 0;
    // Zero when it leaves Tokenize; LineBreaker measures a piece before adding it to a line.
    float Width = 0.0f;
};

// A line while it is being filled. Width counts the blanks between words but not those at the end,
// because blanks are added only once a word follows them. HasWord stays false while a line holds
// nothing but leading blanks, and wrapping relies on it to avoid leaving a line without a word.
struct LineBuild {
    std::vector<Piece> Pieces;
    float Width = 0.0f;
    bool HasWord = false;
    std::size_t MeasuresRun = 0; ///< whose measures an empty line takes
};

// Splits each run on its own, so a token stays within one run and a word that changes style
// halfway becomes two neighbouring Word tokens. "a  b\nc" gives Word [0,1), Space [1,3), Word
// [3,4), Newline [4,5) and Word [5,6). Each newline is its own token, so that blank lines survive;
// an empty run yields nothing.
std::vector<Piece> Tokenize(const std::vector<RichTextRun>& runs) {
    std::vector<Piece> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].Text;
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            // ASCII blanks never occur inside a multi-byte sequence, so cutting here is UTF-8 safe.
            if (c == '\n') {
                tokens.push_back({TokenKind::Newline, r, i, i + 1, 0.0f});
                ++i;
                continue;
            }
            const bool blank = c == ' ' || c == '\t';
            std::size_t end = i + 1;
            // Extends the token while the bytes stay of the same sort, blank or not blank.
            while (end < text.size() && text[end] != '\n' && ((text[end] == ' ' || text[end] == '\t') == blank)) {
                ++end;
            }
            tokens.push_back({blank ? TokenKind::Space : TokenKind::Word, r, i, end, 0.0f});
            i = end;
        }
    }
    return tokens;
}

// Fills lines greedily from the tokens. It keeps references, so the runs, sizes, styles and
// measurer must outlive it, and sizes and styles need one entry per run.
class LineBreaker {
public:
    LineBreaker(const std::vector<RichTextRun>& runs, const std::vector<float>& sizes,
                const std::vector<FontStyle>& styles, bool wrap, float maxWidth, TextMeasurer& measurer)
        : _runs(runs), _sizes(sizes), _styles(styles), _wrap(wrap), _maxWidth(maxWidth), _measurer(measurer) {
        // Current() takes the last line, so there has to be one from the start.
        _lines.emplace_back();
    }

    void Run(std::vector<Piece>& tokens) {
        std::vector<Piece> spaces; // blanks since the last word: dropped if the line breaks there
        std::size_t i = 0;
        while (i < tokens.size()) {
            Piece& token = tokens[i];
            if (token.Kind == TokenKind::Newline) {
                // Blanks before a line break are dropped, so they don't widen the line or shift
                // its alignment.
                spaces.clear();
                // This matters if the line being closed is empty: its height then comes from the
                // run that holds the newline. The new line starts with the same run in case it
                // stays empty too.
                Current().MeasuresRun = token.Run;
                _lines.emplace_back();
                Current().MeasuresRun = token.Run;
                ++i;
                continue;
            }
            if (token.Kind == TokenKind::Space) {
                token.Width = Measure(token);
                spaces.push_back(token);
                ++i;
                continue;
            }
            // A word runs on across style changes until a blank or a line break.
            std::size_t end = i;
            float wordWidth = 0.0f;
            while (end < tokens.size() && tokens[end].Kind == TokenKind::Word) {
                tokens[end].Width = Measure(tokens[end]);
                wordWidth += tokens[end].Width;
                ++end;
            }
            float spaceWidth = 0.0f;
            for (const Piece& space : spaces) {
                spaceWidth += space.Width;
            }
            // With a width of 100, a line at 60, a blank of 5 and a word of 40 make 105, so the
            // word moves down and the blank is dropped. Without the HasWord test, a wide first
            // word would leave an empty line above it.
            if (_wrap && Current().HasWord && Current().Width + spaceWidth + wordWidth > _maxWidth + Slack) {
                _lines.emplace_back();
                Current().MeasuresRun = token.Run;
            } else {
                for (const Piece& space : spaces) {
                    Append(space);
                }
            }
            spaces.clear();
            // The word can still be too wide here, on a fresh line or after leading blanks. It is
            // then cut, starting on the current line.
            if (_wrap && Current().Width + wordWidth > _maxWidth + Slack) {
                for (std::size_t w = i; w < end; ++w) {
                    BreakWord(tokens[w]);
                }
            } else {
                for (std::size_t w = i; w < end; ++w) {
                    Append(tokens[w]);
                    Current().HasWord = true;
                }
            }
            i = end;
        }
        // The last line may have no pieces because the text ended in a newline or in blanks that
        // were dropped. It takes its height from the last token's run, so blanks in a larger style
        // after the newline still count.
        if (!tokens.empty() && Current().Pieces.empty()) {
            Current().MeasuresRun = tokens.back().Run;
        }
    }

    std::vector<LineBuild>& Lines() { return _lines; }
    bool CutAWord() const { return _cutWord; }

private:
    LineBuild& Current() { return _lines.back(); }

    float Measure(const Piece& piece) {
        const std::string_view text = std::string_view(_runs[piece.Run].Text).substr(piece.Begin, piece.End - piece.Begin);
        return _measurer.MeasureWidth(text, _sizes[piece.Run], _styles[piece.Run]);
    }

    // Joins a word piece to the one before it when they touch in the same run, so the code points
    // from BreakWord become one piece again: [3,4) and [4,5) turn into [3,5). The width stays the
    // sum of the separate measurements.
    void Append(const Piece& piece) {
        LineBuild& line = Current();
        if (!line.Pieces.empty() && line.Pieces.back().Run == piece.Run && line.Pieces.back().End == piece.Begin &&
            line.Pieces.back().Kind == TokenKind::Word && piece.Kind == TokenKind::Word) {
            line.Pieces.back().End = piece.End;
            line.Pieces.back().Width += piece.Width;
        } else {
            line.Pieces.push_back(piece);
        }
        line.Width += piece.Width;
    }

    // A word wider than the box goes on code point by code point, a line at a time.
    void BreakWord(const Piece& word) {
        const std::string& text = _runs[word.Run].Text;
        std::size_t at = word.Begin;
        while (at < word.End) {
            const std::size_t length =
                std::min(CodePointLength(static_cast<unsigned char>(text[at])), word.End - at);
            Piece glyph{TokenKind::Word, word.Run, at, at + length, 0.0f};
            glyph.Width = Measure(glyph);
            // In a box 25 wide, five glyphs of 10 go 2, 2 and 1 to a line. HasWord lets the first
            // code point onto a line whatever its width, so even a box of zero width gets one per
            // line.
            if (Current().HasWord && Current().Width + glyph.Width > _maxWidth + Slack) {
                _lines.emplace_back();
                Current().MeasuresRun = word.Run;
                _cutWord = true;
            }
            Append(glyph);
            Current().HasWord = true;
            at += length;
        }
    }

    const std::vector<RichTextRun>& _runs;
    const std::vector<float>& _sizes;
    const std::vector<FontStyle>& _styles;
    bool _wrap;
    float _maxWidth;
    TextMeasurer& _measurer;
    std::vector<LineBuild> _lines;
    bool _cutWord = false;
};

// One complete pass at a given base size. Fits is judged on the full text, before truncation,
// which is what lets LayOutText compare sizes.
TextLayoutResult LayOutAtSize(const std::vector<RichTextRun>& runs, const TextLayoutSettings& settings, float fontSize,
                              Vector2 box, TextMeasurer& measurer) {
    TextLayoutResult result;
    result.FontSize = fontSize;
    if (runs.empty()) {
        // No runs means no lines and zero extent, which fits in the first size best fit tries.
        result.Fits = true;
        return result;
    }
    std::vector<float> sizes(runs.size());
    std::vector<FontStyle> styles(runs.size());
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const float size = runs[r].ResolveSize(fontSize);
        // std::clamp passes NaN through, so a size that isn't finite falls back to the base size
        // instead.
        sizes[r] = std::isfinite(size) ? std::clamp(size, 1.0f, MaxSize) : fontSize;
        styles[r] = CombineFontStyle(settings.Style, runs[r].Bold, runs[r].Italic);
    }
    std::vector<Piece> tokens = Tokenize(runs);
    LineBreaker breaker(runs, sizes, styles, settings.Horizontal == HorizontalWrapMode::Wrap, box.x, measurer);
    breaker.Run(tokens);
    std::vector<LineBuild>& built = breaker.Lines();

    // Lines from the top; spacing multiplies the distance from one line to the next.
    const float spacing = std::isfinite(settings.LineSpacing) ? settings.LineSpacing : 1.0f;
    // Offsets from the top of the text block; blockTop is added once the kept height is known.
    struct Vertical {
        float Top;
        float Baseline;
        float Height;
    };
    std::vector<Vertical> verticals;
    verticals.reserve(built.size());
    float top = 0.0f;
    float fullHeight = 0.0f;
    float fullWidth = 0.0f;
    for (const LineBuild& line : built) {
        TextMeasurer::LineMeasures m{};
        if (line.Pieces.empty()) {
            m = measurer.GetLineMeasures(sizes[line.MeasuresRun], styles[line.MeasuresRun]);
        }
        for (const Piece& piece : line.Pieces) {
            const TextMeasurer::LineMeasures pm = measurer.GetLineMeasures(sizes[piece.Run], styles[piece.Run]);
            m.Ascent = std::max(m.Ascent, pm.Ascent);
            m.Descent = std::max(m.Descent, pm.Descent);
            m.LineSkip = std::max(m.LineSkip, pm.LineSkip);
        }
        // The line skip beyond ascent and descent is split evenly above and below. At size 10 with
        // the fixed metrics, (12 - 8 - 2) / 2 = 1, so the baseline lies 9 below the top.
        const float leading = (m.LineSkip - m.Ascent - m.Descent) * 0.5f;
        verticals.push_back({top, top + leading + m.Ascent, m.LineSkip});
        // Taken from the last line's bottom, so no spacing is counted after it. Three lines of 12
        // at spacing 1.5 have tops 0, 18 and 36 and a full height of 48, not 54.
        fullHeight = top + m.LineSkip;
        fullWidth = std::max(fullWidth, line.Width);
        top += m.LineSkip * spacing;
    }
    std::size_t kept = built.size();
    if (settings.Vertical == VerticalWrapMode::Truncate) {
        kept = 0;
        // Whole lines are kept up to the first that would pass the bottom. With lines of 12 in a
        // box of 30, the bottoms are 12, 24 and 36, so two remain.
        while (kept < built.size() && verticals[kept].Top + verticals[kept].Height <= box.y + Slack) {
            ++kept;
        }
    }
    result.Fits = fullHeight <= box.y + Slack && fullWidth <= box.x + Slack && !breaker.CutAWord();

    const float hf = HorizontalFactor(settings.Alignment);
    for (std::size_t l = 0; l < kept; ++l) {
        result.Width = std::max(result.Width, built[l].Width);
        result.Height = verticals[l].Top + verticals[l].Height;
    }
    // Uses the kept lines' height, so a truncated text is aligned by what remains of it. A
    // middle-aligned block of 40 in a box of 100 starts at 30; one taller than the box starts
    // above it.
    const float blockTop = (box.y - result.Height) * VerticalFactor(settings.Alignment);
    for (std::size_t l = 0; l < kept; ++l) {
        const LineBuild& line = built[l];
        const float lineX = (box.x - line.Width) * hf;
        result.Lines.push_back({lineX, blockTop + verticals[l].Top, line.Width, verticals[l].Height});
        float x = lineX;
        // The inner loop moves p on. It gathers neighbouring pieces of one run, blanks included,
        // into one placed run; their byte ranges follow on from each other within a line, so a
        // single substring covers them.
        for (std::size_t p = 0; p < line.Pieces.size();) {
            const std::size_t run = line.Pieces[p].Run;
            const std::size_t begin = line.Pieces[p].Begin;
            float width = 0.0f;
            std::size_t end = begin;
            while (p < line.Pieces.size() && line.Pieces[p].Run == run) {
                width += line.Pieces[p].Width;
                end = line.Pieces[p].End;
                ++p;
            }
            PlacedRun placed;
            placed.Text = runs[run].Text.substr(begin, end - begin);
            placed.X = x;
            placed.Baseline = blockTop + verticals[l].Baseline;
            placed.Width = width;
            placed.Size = sizes[run];
            placed.Style = styles[run];
            placed.Underline = runs[run].Underline;
            placed.TextColor = runs[run].TextColor.value_or(Color::White());
            placed.LinkId = runs[run].LinkId;
            if (!placed.LinkId.empty()) {
                // Made per placed run, so a link that wraps gets a box on each line it touches, as
                // tall as that line. It has to come before placed is moved away below.
                result.Links.push_back({{x, blockTop + verticals[l].Top, width, verticals[l].Height}, placed.LinkId});
            }
            result.Runs.push_back(std::move(placed));
            x += width;
        }
    }
    return result;
}

} // namespace

// Counts the bytes that are not of the form 10xxxxxx: the three bytes E2 82 AC count as one.
std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    }
    return count;
}

// The scale is a divisor when pixels are turned back into canvas units, so anything not finite and
// positive becomes 1. Whether fonts are used is decided once here, by a trial query.
TextMeasurer::TextMeasurer(IDevice* device, float scale)
    : _device(device), _scale(std::isfinite(scale) && scale > 0.0f ? scale : 1.0f) {
    FontMetrics probe;
    _usesFonts = _device != nullptr && _device->HasText() && _device->GetFontMetrics(16, FontStyle::Normal, probe);
}

int TextMeasurer::GetPixelSize(float size) const { return TextPixelSize(size, _scale); }

int TextPixelSize(float size, float scale) {
    const float pixels = size * scale;
    // Tested before std::lround, which has no meaningful result for infinity or NaN.
    if (!std::isfinite(pixels)) {
        return 1;
    }
    // 14 at scale 1.5 gives 21; 0.2 rounds to 0 and is raised to 1; 1000 is cut to 512.
    return static_cast<int>(std::clamp(std::lround(pixels), 1L, static_cast<long>(MaxPixelSize)));
}

TextMeasurer::LineMeasures TextMeasurer::GetLineMeasures(float size, FontStyle style) {
    if (!_usesFonts) {
        return {FixedAscent * size, FixedDescent * size, FixedLineSkip * size};
    }
    const int pixelSize = GetPixelSize(size);
    // Keyed by pixel size, so nearby sizes that round to the same pixel size share an entry. A
    // failed device query is stored as well, with the fixed metrics, and is not repeated.
    for (const CachedMeasures& cached : _measures) {
        if (cached.PixelSize == pixelSize && cached.Style == style) {
            return cached.Measures;
        }
    }
    FontMetrics metrics;
    LineMeasures measures{FixedAscent * size, FixedDescent * size, FixedLineSkip * size};
    if (_device->GetFontMetrics(pixelSize, style, metrics)) {
        measures = {static_cast<float>(metrics.Ascent) / _scale, static_cast<float>(metrics.Descent) / _scale,
                    static_cast<float>(metrics.LineSkip) / _scale};
    }
    _measures.push_back({pixelSize, style, measures});
    return measures;
}

// Falls back to the fixed advance for a single call if the device can't measure the text: four
// code points at size 10 are 4 * 0.5 * 10 = 20 wide.
float TextMeasurer::MeasureWidth(std::string_view text, float size, FontStyle style) {
    if (_usesFonts) {
        int width = 0;
        if (_device->MeasureText(text, GetPixelSize(size), style, width)) {
            return static_cast<float>(width) / _scale;
        }
    }
    return static_cast<float>(CountCodePoints(text)) * FixedAdvance * size;
}

TextLayoutResult LayOutText(const std::vector<RichTextRun>& runs, const TextLayoutSettings& settings, Vector2 boxSize,
                            TextMeasurer& measurer) {
    const float fontSize = std::isfinite(settings.FontSize) ? std::clamp(settings.FontSize, 1.0f, MaxSize) : 14.0f;
    if (!settings.BestFit) {
        return LayOutAtSize(runs, settings, fontSize, boxSize, measurer);
    }
    // Whole sizes only; fitting shrinks as the size grows, so the largest fit is found by halving.
    float lowest = std::isfinite(settings.BestFitMin) ? std::ceil(std::clamp(settings.BestFitMin, 1.0f, MaxSize)) : 1.0f;
    float highest = std::isfinite(settings.BestFitMax) ? std::floor(std::clamp(settings.BestFitMax, 1.0f, MaxSize))
                                                       : lowest;
    // Rounding inwards can cross the limits: 10.2 to 10.8 becomes 11 and 10. The minimum wins,
    // leaving one size to try.
    highest = std::max(highest, lowest);
    TextLayoutResult best = LayOutAtSize(runs, settings, highest, boxSize, measurer);
    if (best.Fits) {
        return best;
    }
    float low = lowest;
    // The highest size has just failed, so the search starts one below it.
    float high = highest - 1.0f;
    bool found = false;
    while (low <= high) {
        // From 10 to 40, with 23 the largest fit: 24 fails, then 16, 20, 22 and 23 fit, and the
        // search ends with low at 24. best holds the last size that fitted.
        const float middle = std::floor((low + high) * 0.5f);
        TextLayoutResult trial = LayOutAtSize(runs, settings, middle, boxSize, measurer);
        if (trial.Fits) {
            best = std::move(trial);
            found = true;
            low = middle + 1.0f;
        } else {
            high = middle - 1.0f;
        }
    }
    // Here best still holds the layout at the highest size, which didn't fit, so the text is laid
    // out again at the lowest.
    if (!found) {
        return LayOutAtSize(runs, settings, lowest, boxSize, measurer);
    }
    return best;
}

} // namespace Engine::UI
