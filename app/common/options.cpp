/*
 * Turns the command line into an options value, or into one line that says why it cannot be used,
 * and holds the help text. The parser walks the arguments once: it splits off an attached value,
 * matches the name against a chain of known options, reads numbers through the ranged readers and
 * stores the result in a field. It stops at the first error, and compares options with each other
 * only after the last argument. File and folder names are stored as typed; nothing is opened here.
 */
#include "app/common/options.hpp"

#include <fmt/format.h>

#include <cstdint>

#include "app/common/numbers.hpp"
#include "engine/quote.hpp"

namespace app {
namespace {

// The least value of each option given in seconds, so zero and negative times are refused.
constexpr double kLeastSeconds = 0.001;
constexpr double kYearSeconds = 365.0 * 24 * 3600;

}  // namespace

// The defaults and limits in this text are written by hand, so a changed option name, default or
// limit, such as the step's top value of 1, must be changed here as well.
std::string usage() {
    return "usage: horserace [options]\n"
           "With a display it opens a window; with --headless it plays with no window and prints the log.\n"
           "  --headless             run without a window, stepping a fixed frame time\n"
           "  --autoplay             a built-in player plays (headless)\n"
           "  --races N              stop after N races (with --autoplay)\n"
           "  --script FILE          play the actions of FILE, one a line (headless)\n"
           "  --quiet                print only the runner's own lines: race results, ads on screen,\n"
           "                         errors and failed expectations (headless)\n"
           "  --log FILE             write the whole log to FILE; standard output then prints as with\n"
           "                         --quiet (headless; the window keeps its log in window.log in the\n"
           "                         data folder, the latest 1 MB)\n"
           "  --ghost                with --headless, keep each level's best run and let it ride along as\n"
           "                         a ghost, as the window does (the Settings switch still applies)\n"
           "  --data-dir DIR         the data folder: settings store, analytics log, window.log\n"
           "                         (default $XDG_DATA_HOME/horserace or ~/.local/share/horserace);\n"
           "                         progress stays there between runs\n"
           "  --seed N               the seed of the one random source (default 1)\n"
           "  --device-memory MB     the simulated phone's memory (default 4096)\n"
           "  --device-model NAME    the simulated phone's model\n"
           "  --ads k=v,k=v          the simulated ad networks' profile: a.fill, b.fill, a.load, b.load,\n"
           "                         a.reward, b.start, b.show, b.outcome, ad.seconds\n"
           "  --step SECONDS         the headless frame time (default 1/60, at most 1)\n"
           "  --max-seconds S        stop after S seconds of game time\n"
           "  --max-wall-seconds S   stop a headless run after S seconds of real time (a script: 300)\n"
           "  --screenshot FILE      save the window as PNG when the game ends\n"
           "  --screenshot-every S   with --headless, save a frame every S seconds of game time...\n"
           "  --screenshot-dir DIR   ... into DIR, as frame-0000.png, frame-0001.png...\n"
           "  --audio-out FILE       with --headless, write the game's sound as 16-bit PCM WAV in game\n"
           "                         time (listen to it, or look: sox FILE -n spectrogram -o FILE.png)\n"
           "  --still                in the window, the menus' horse and camera stand still and the 3D\n"
           "                         view keeps every pixel however long frames take: pictures that\n"
           "                         match from one machine to the next\n"
           "  --help                 this text (also -h)\n"
           "  --version              the game's version and the commit it was built from\n"
           "Every option that takes a value takes it either way: --seed 7 or --seed=7.\n"
           "Exit codes:\n"
           "  0  the game ended: the window was closed, the script or the races were done, --max-seconds\n"
           "     passed, --help or --version\n"
           "  1  an expectation of the script failed; the real-time limit ended the run; or the window\n"
           "     could not be opened or its screenshot saved\n"
           "  2  found before any frame runs: a bad command line, a bad script or one that cannot be read,\n"
           "     a log file or screenshot folder that cannot be written, no display without --headless,\n"
           "     a display that cannot be reached, another copy of the game using the data folder, a\n"
           "     data folder that is not a folder, cannot be reached or has too long a path, a lock file\n"
           "     that is no lock, or a store, log or script that is not a regular file\n";
}

// An option given twice keeps its later value: "--seed 1 --seed 2" leaves 2.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        // "--seed 7" and "--seed=7" are the same option; the text after the first '=' is its value.
        const size_t equals = args[i].rfind("--", 0) == 0 ? args[i].find('=') : std::string::npos;
        // Without an '=' the position is npos and substr gives the whole argument. Only arguments
        // that begin with two dashes are split, so "-h=1" stays whole and ends as an unknown
        // option.
        const std::string a = args[i].substr(0, equals);
        // The value keeps any further '=': "--ads=k=v" gives the option "--ads" and the value
        // "k=v".
        const std::optional<std::string> attached =
            equals == std::string::npos ? std::nullopt : std::optional(args[i].substr(equals + 1));
        // Fetches the option's value, from the same argument or from the next one. Taking the next
        // one advances the loop's own index, so that the value is not read again as an option; it
        // is taken whatever it looks like, even with leading dashes. An empty attached value fails
        // here, while an empty separate one passes and is left to the caller.
        auto value = [&](std::string& out) -> bool {
            if (attached) {
                out = *attached;
                return !out.empty();
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        auto fail = [&](const std::string& why) { return ParsedOptions{std::nullopt, why}; };
        // The options that stand alone. A new one must be added here as well as to the chain
        // below, or "--name=x" would be accepted and its x silently dropped. An unknown name
        // counts as taking a value, so "--foo=1" still reaches the answer for unknown options.
        const bool takesValue = a != "--headless" && a != "--autoplay" && a != "--quiet" && a != "--still" &&
                                a != "--ghost" && a != "--help" && a != "--version" && a != "-h";
        if (attached && !takesValue) return fail(fmt::format("{} takes no value (see --help)", a));
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--still") {
            o.still = true;
        } else if (a == "--ghost") {
            o.ghost = true;
        } else if (a == "--help" || a == "-h") {
            // Help and version only set a field and the parsing goes on, so a bad option elsewhere
            // on the line still gives an error.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--races" || a == "--seed" || a == "--device-memory") {
            if (!value(v)) return fail(a + " needs a number");
            // Each is read in the range its field holds, so that no value is cut on the way in.
            const int64_t most = a == "--seed" ? UINT32_MAX : INT32_MAX;
            // For example, --seed takes 4294967295 and refuses 4294967296, while the other two end
            // at 2147483647. The range starts at 0, so a negative count of races cannot be typed.
            // An empty text is refused here too.
            const auto n = wholeIn(v, 0, most);
            if (!n) return fail(outOfRange(a, "a whole number", 0, static_cast<double>(most), v));
            if (a == "--races") o.races = static_cast<int>(*n);
            if (a == "--seed") o.seed = static_cast<uint32_t>(*n);
            if (a == "--device-memory") o.deviceMemoryMB = static_cast<int>(*n);
        } else if (a == "--step" || a == "--max-seconds" || a == "--screenshot-every" ||
                   a == "--max-wall-seconds") {
            if (!value(v)) return fail(a + " needs a number of seconds");
            // A step below a millisecond would barely move a float clock; the other limits are a year.
            const double most = a == "--step" ? 1.0 : kYearSeconds;
            // For example, --step takes 0.001 and 1 but refuses 0.0001 and 1.5, while
            // --max-seconds goes up to 31536000. Since zero cannot pass, a value above zero later
            // shows that the option was given.
            const auto s = realIn(v, kLeastSeconds, most);
            if (!s) return fail(outOfRange(a, "a number of seconds", kLeastSeconds, most, v));
            if (a == "--step") o.step = static_cast<float>(*s);
            if (a == "--max-seconds") o.maxSeconds = *s;
            if (a == "--max-wall-seconds") o.maxWallSeconds = *s;
            if (a == "--screenshot-every") o.screenshotEvery = *s;
        } else if (a == "--script" || a == "--data-dir" || a == "--device-model" || a == "--ads" ||
                   a == "--screenshot" || a == "--screenshot-dir" || a == "--log" || a == "--audio-out") {
            // The second test catches an empty separate argument, which the value reader lets
            // through.
            if (!value(v) || v.empty()) return fail(a + " needs a value");
            if (a == "--script") o.script = v;
            if (a == "--data-dir") o.dataDir = v;
            if (a == "--device-model") o.deviceModel = v;
            if (a == "--ads") o.ads = v;
            if (a == "--screenshot") o.screenshot = v;
            if (a == "--screenshot-dir") o.screenshotDir = v;
            if (a == "--log") o.logFile = v;
            if (a == "--audio-out") o.audioOut = v;
        } else {
            return fail(fmt::format("unknown option {} (see --help)", engine::quote(a)));
        }
    }
    // The rules between options wait until the loop is done, so that the order on the command line
    // does not matter.
    if (o.autoplay && !o.script.empty())
        return {std::nullopt, "--autoplay and --script cannot be used together"};
    // Zero counts as given, so even "--races 0" needs --autoplay.
    if (o.races >= 0 && !o.autoplay) return {std::nullopt, "--races only works with --autoplay"};
    // Comparing the two conditions for inequality is true when just one of the options was given;
    // both or neither pass.
    if ((o.screenshotEvery > 0) != !o.screenshotDir.empty())
        return {std::nullopt, "--screenshot-every and --screenshot-dir go together"};
    // The check above has already tied the folder to the interval, so testing the interval covers
    // both options.
    if (o.screenshotEvery > 0 && !o.headless)
        return {std::nullopt, "--screenshot-every saves the frames of a headless run; add --headless"};
    if (!o.audioOut.empty() && !o.headless)
        return {std::nullopt, "--audio-out writes the sound of a headless run; add --headless"};
    if ((o.quiet || !o.logFile.empty()) && !o.headless)
        return {std::nullopt,
                "--quiet and --log shape a headless run's output; add --headless (the window "
                "keeps its log in window.log in the data folder)"};
    // Success is a filled options value with an empty text; every failure above is the reverse, no
    // options and one line.
    return {o, {}};
}

}  // namespace app
