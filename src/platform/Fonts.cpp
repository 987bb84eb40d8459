#include "platform/Fonts.h"

#include "platform/Log.h"
#include "platform/Settings.h"

#include <SDL_ttf.h>
#ifndef GEARCAR_BUNDLED_FONT
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <filesystem>

namespace gc {

struct Fonts::State {
    bool searched = false;
    std::string file;
    // One open font, set to the size and outline of each use: every size opened as a font of its
    // own kept its own tables and glyph cache (8 MB in a fight).
    TTF_Font* font = nullptr;
    bool openTried = false;
    int size = 0, outline = 0;
    std::map<int, std::pair<int, int>> metrics; // pixel size → line height, ascent
    std::map<std::tuple<int, int, char32_t>, Glyph> glyphs;
    ~State() { Close(); }
    void Close() {
        if (font) TTF_CloseFont(font);
        font = nullptr;
        openTried = false;
        size = outline = 0;
        metrics.clear();
        glyphs.clear();
    }
};

Fonts::State& Fonts::state() {
    static State s;
    return s;
}

namespace {

#ifdef GEARCAR_BUNDLED_FONT
// A build that carries its font (the browser's, which has no fontconfig) names its file.
std::string FindCjkFont() { return GEARCAR_BUNDLED_FONT; }
#else
// A font that has the game's Chinese characters, through fontconfig.
std::string FindCjkFont() {
    if (!FcInit()) return "";
    std::string found;
    for (const char* query : {"WenQuanYi Micro Hei:lang=zh-cn", ":lang=zh-cn"}) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query));
        if (!pattern) continue;
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        if (!match) continue;
        FcChar8* file = nullptr;
        FcCharSet* chars = nullptr;
        // The match must really carry CJK characters (齿 of the title), not a Latin fallback.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, 0x9F7F))
            found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
        if (!found.empty()) break;
    }
    FcFini(); // the font is opened by file from here on; fontconfig's tables are not needed again
    return found;
}
#endif

// Why the game cannot draw its text with the font file, or empty when it can: it must open as a
// font and have the Chinese characters.
std::string UnusableFont(const std::string& file) {
    if (!TTF_WasInit() && TTF_Init() != 0) return std::string("the font renderer does not start: ") + TTF_GetError();
    TTF_Font* font = TTF_OpenFont(file.c_str(), 16);
    if (!font) return TTF_GetError();
    const bool chinese = TTF_GlyphIsProvided32(font, 0x9F7F) != 0;
    TTF_CloseFont(font);
    return chinese ? std::string() : "it has no Chinese characters";
}

} // namespace

const std::string& Fonts::FontFile() {
    State& s = state();
    if (s.searched) return s.file;
    s.searched = true;
    const std::string named = Settings::GetString("text.font");
    std::error_code ec;
    if (!named.empty()) {
        if (!std::filesystem::is_regular_file(named, ec)) {
            Log::Warning("the font file \"" + named + "\" of text.font does not exist; looking for a CJK font instead");
        } else if (const std::string why = UnusableFont(named); !why.empty()) {
            Log::Warning("the file \"" + named + "\" of text.font is not a usable font (" + why +
                         "); looking for a CJK font instead");
        } else {
            s.file = named;
            return s.file;
        }
    }
    s.file = FindCjkFont();
    if (s.file.empty())
        Log::Error("no font with Chinese characters found (install fonts-wqy-microhei or set text.font); "
                   "text is not drawn");
    return s.file;
}

void* Fonts::FontFor(int pixelSize, int outline) {
    State& s = state();
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (!s.openTried) {
        s.openTried = true; // a failure is remembered, so it is reported once
        const std::string& file = FontFile();
        if (!file.empty()) {
            if (!TTF_WasInit() && TTF_Init() != 0) {
                Log::Error(std::string("cannot start the font renderer: ") + TTF_GetError());
            } else if (!(s.font = TTF_OpenFont(file.c_str(), pixelSize))) {
                Log::Error("cannot open the font " + file + ": " + TTF_GetError());
            } else {
                s.size = pixelSize;
            }
        }
    }
    if (!s.font) return nullptr;
    if (s.size != pixelSize) {
        if (TTF_SetFontSize(s.font, pixelSize) != 0) {
            Log::Error(std::string("cannot size the font: ") + TTF_GetError());
            return nullptr;
        }
        s.size = pixelSize;
    }
    if (s.outline != outline) {
        TTF_SetFontOutline(s.font, outline);
        s.outline = outline;
    }
    return s.font;
}

const Glyph* Fonts::GetGlyph(int pixelSize, int outline, char32_t ch) {
    State& s = state();
    const auto key = std::make_tuple(pixelSize, outline, ch);
    if (auto it = s.glyphs.find(key); it != s.glyphs.end()) return &it->second;
    auto* font = static_cast<TTF_Font*>(FontFor(pixelSize, outline));
    if (!font) return nullptr;
    Glyph& g = s.glyphs.try_emplace(key).first->second; // made in place: its copies do not move
    int minx, maxx, miny, maxy;
    if (TTF_GlyphMetrics32(font, ch, &minx, &maxx, &miny, &maxy, &g.advance) != 0) g.advance = 0;
    if (ch != U' ' && ch != U'\t') {
        // Drawn from its scaled copies, the glyph lets its pixels go and renders them again when
        // a new size is asked for; Reset drops the glyph before its font goes.
        if (SDL_Surface* surface = RenderGlyph(pixelSize, outline, ch))
            g.picture = std::make_unique<Picture>(surface, [pixelSize, outline, ch] { return RenderGlyph(pixelSize, outline, ch); });
    }
    return &g;
}

SDL_Surface* Fonts::RenderGlyph(int pixelSize, int outline, char32_t ch) {
    auto* font = static_cast<TTF_Font*>(FontFor(pixelSize, outline));
    return font ? TTF_RenderGlyph32_Blended(font, ch, SDL_Color{255, 255, 255, 255}) : nullptr;
}

const std::pair<int, int>& Fonts::Metrics(int pixelSize) {
    State& s = state();
    if (auto it = s.metrics.find(pixelSize); it != s.metrics.end()) return it->second;
    auto* font = static_cast<TTF_Font*>(FontFor(pixelSize, 0));
    return s.metrics[pixelSize] = font ? std::pair{TTF_FontLineSkip(font), TTF_FontAscent(font)}
                                       : std::pair{pixelSize, pixelSize};
}

int Fonts::LineHeight(int pixelSize) { return Metrics(pixelSize).first; }

int Fonts::Ascent(int pixelSize) { return Metrics(pixelSize).second; }

void Fonts::Reset() {
    State& s = state();
    s.Close();
    ++generation_;
    s.searched = false;
    s.file.clear();
}

std::size_t Fonts::GlyphCount() { return state().glyphs.size(); }

} // namespace gc
