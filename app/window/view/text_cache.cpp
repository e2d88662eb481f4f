/*
 * Turns texts into SDL textures and keeps the recent ones in a list ordered by use, with a hash
 * index from key to list position. get() answers from the index if it can and moves the entry to
 * the front; otherwise it renders the text, drops the entry at the back when the cache is full and
 * stores the new one. If the constructor stops early for want of a font, get() returns empty
 * results.
 */
#include "app/window/view/text_cache.hpp"

#include <algorithm>
#include <functional>

#include "engine/log.hpp"

namespace app {

std::filesystem::path findFont() {
    static const char* const kPlaces[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
    };
    // With an error_code, a place that cannot be looked at counts as not found instead of
    // throwing.
    std::error_code ec;
    for (const char* place : kPlaces)
        if (std::filesystem::is_regular_file(place, ec)) return place;
    return {};
}

size_t TextCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>{}(k.text);
    for (size_t v : {static_cast<size_t>(k.size), static_cast<size_t>(k.color), static_cast<size_t>(k.wrap)})
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// The capacity is at least 1, since get() with a capacity of 0 would take entries_.back() from an
// empty list.
TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile, size_t capacity)
    : renderer_(renderer), capacity_(std::max<size_t>(capacity, 1)) {
    if (fontFile.empty()) fontFile = findFont();
    if (fontFile.empty()) {
        engine::Log::error(
            "window: DejaVuSans.ttf not found (install fonts-dejavu-core); texts are not drawn");
        return;
    }
    if (TTF_Init() != 0) {
        engine::Log::error(std::string("window: the font library did not start: ") + TTF_GetError());
        return;
    }
    // Kept apart from font_: if the font fails to open, TTF_Quit() is still due.
    ttfStarted_ = true;
    font_ = TTF_OpenFont(fontFile.c_str(), 24);
    if (!font_) {
        engine::Log::error("window: cannot open font " + fontFile.string() + ": " + TTF_GetError() +
                           "; texts are not drawn");
        return;
    }
    TTF_SetFontWrappedAlign(font_, TTF_WRAPPED_ALIGN_CENTER);
}

TextCache::~TextCache() {
    for (auto& e : entries_) SDL_DestroyTexture(e.rendered.texture);
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

TextCache::Rendered TextCache::get(const std::string& text, int pixelSize, SDL_Color color, int wrapWidth) {
    if (!font_ || text.empty()) return {};
    pixelSize = std::clamp(pixelSize, 1, 512);
    wrapWidth = std::max(wrapWidth, 0);
    Key key{text, pixelSize,
            static_cast<uint32_t>(color.r) << 24 | static_cast<uint32_t>(color.g) << 16 |
                static_cast<uint32_t>(color.b) << 8 | color.a,
            wrapWidth};
    if (auto it = index_.find(key); it != index_.end()) {
        // splice() relinks the node without moving it, so the iterators in index_ stay valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->rendered;
    }

    TTF_SetFontSize(font_, pixelSize);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), color, static_cast<Uint32>(wrapWidth));
    if (!surface) return {};  // e.g. text of only line breaks
    Rendered r;
    r.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    r.width = surface->w;
    r.height = surface->h;
    SDL_FreeSurface(surface);
    if (!r.texture) return {};
    ++renders_;

    if (entries_.size() >= capacity_) {
        SDL_DestroyTexture(entries_.back().rendered.texture);
        // The index entry goes first, because its key is read from the list node that is removed
        // next.
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    entries_.push_front({key, r});
    index_.emplace(std::move(key), entries_.begin());
    return r;
}

}  // namespace app
