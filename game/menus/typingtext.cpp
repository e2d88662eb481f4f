#include "game/menus/typingtext.hpp"

#include "engine/log.hpp"
#include "engine/object.hpp"

namespace game {

namespace {

// The length of the UTF-8 character that starts at `at`, so that no half character is ever shown.
size_t characterLength(const std::string& s, size_t at) {
    size_t n = 1;
    while (at + n < s.size() && (static_cast<unsigned char>(s[at + n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace

void typingtext::onEnable() {
    engine::Log::info("PrintOnEnable: script was enabled");
    txt = object().getComponent<engine::Text>();
    if (!txt) {
        engine::Log::error("typingtext on \"" + object().name() + "\" has no text to type");
        return;
    }
    story = txt->text;
    txt->text = "";
    startSequence(PlayText());
}

void typingtext::onDisable() {
    engine::Log::info("PrintOnDisable: script was disabled");
    if (txt) txt->text = "";
}

engine::Sequence typingtext::PlayText() {
    const std::string letters = story;
    for (size_t at = 0; at < letters.size();) {
        const size_t n = characterLength(letters, at);
        if (!txt) co_return;
        txt->text += letters.substr(at, n);  // appended to whatever the text holds now
        at += n;
        co_await engine::WaitSeconds{textSpeed};
    }
}

}  // namespace game
