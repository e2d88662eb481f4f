#pragma once
// Renders texts with the DejaVu Sans font into textures, keeping the most recently used ones so that a
// steady screen renders no text twice. Without the font file it draws nothing and says so once.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <list>
#include <string>
#include <unordered_map>

namespace app {

// The first DejaVuSans.ttf found in the usual Debian places, or an empty path.
std::filesystem::path findFont();

class TextCache {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;  // owned by the cache; valid until the next get()
        int width = 0, height = 0;       // in pixels
    };

    // fontFile empty: findFont(). capacity: how many rendered texts are kept.
    explicit TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile = {}, size_t capacity = 256);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool hasFont() const { return font_ != nullptr; }
    // text at pixelSize in colour, wrapped (centred) at wrapWidth pixels (0: lines break at '\n' only).
    // An empty Rendered for an empty text or without a font.
    Rendered get(const std::string& text, int pixelSize, SDL_Color color, int wrapWidth);
    size_t size() const { return entries_.size(); }
    size_t renders() const { return renders_; }  // textures made so far (cache misses)

private:
    struct Key {
        std::string text;
        int size;
        uint32_t color;
        int wrap;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        Rendered rendered;
    };

    SDL_Renderer* renderer_;
    TTF_Font* font_ = nullptr;
    bool ttfStarted_ = false;
    size_t capacity_;
    size_t renders_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace app
