#include "app/common/options.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace app {
namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool parseFloat(const std::string& text, double& out) {
    if (text.empty()) return false;
    size_t used = 0;
    try {
        out = std::stod(text, &used);
    } catch (...) {
        return false;
    }
    return used == text.size() && std::isfinite(out);
}

}  // namespace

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
           "  --screenshot FILE      save the window as PNG when the game ends\n"
           "  --screenshot-every S   with --headless, save a frame every S seconds of game time...\n"
           "  --screenshot-dir DIR   ... into DIR, as frame-0000.png, frame-0001.png...\n"
           "  --help                 this text (also -h)\n"
           "Exit codes:\n"
           "  0  the game ended: the window was closed, the script or the races were done, --max-seconds\n"
           "  1  an expectation of the script failed; or the window could not be opened or its\n"
           "     screenshot saved\n"
           "  2  found before any frame runs: a bad command line, a bad script or one that cannot be read,\n"
           "     a log file or screenshot folder that cannot be written, no display without --headless,\n"
           "     or a display that cannot be reached\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        auto fail = [&](const std::string& why) { return ParsedOptions{std::nullopt, why}; };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--races" || a == "--seed" || a == "--device-memory") {
            if (!value(v)) return fail(a + " needs a number");
            long long n = 0;
            if (!parseNumber(v, n) || n < 0 || n > 0x7fffffffLL)
                return fail(fmt::format("{} needs a whole number of 0 or more, not \"{}\"", a, v));
            if (a == "--races") o.races = static_cast<int>(n);
            if (a == "--seed") o.seed = static_cast<uint32_t>(n);
            if (a == "--device-memory") o.deviceMemoryMB = static_cast<int>(n);
        } else if (a == "--step" || a == "--max-seconds" || a == "--screenshot-every") {
            if (!value(v)) return fail(a + " needs a number of seconds");
            double s = 0;
            if (!parseFloat(v, s) || s <= 0.0)
                return fail(fmt::format("{} needs a number of seconds above 0, not \"{}\"", a, v));
            if (a == "--step") {
                if (s > 1.0) return fail(fmt::format("--step {} is longer than a second; use at most 1", v));
                o.step = static_cast<float>(s);
            }
            if (a == "--max-seconds") o.maxSeconds = s;
            if (a == "--screenshot-every") o.screenshotEvery = s;
        } else if (a == "--script" || a == "--data-dir" || a == "--device-model" || a == "--ads" ||
                   a == "--screenshot" || a == "--screenshot-dir" || a == "--log") {
            if (!value(v) || v.empty()) return fail(a + " needs a value");
            if (a == "--script") o.script = v;
            if (a == "--data-dir") o.dataDir = v;
            if (a == "--device-model") o.deviceModel = v;
            if (a == "--ads") o.ads = v;
            if (a == "--screenshot") o.screenshot = v;
            if (a == "--screenshot-dir") o.screenshotDir = v;
            if (a == "--log") o.logFile = v;
        } else {
            return fail(fmt::format("unknown option \"{}\" (see --help)", a));
        }
    }
    if (o.autoplay && !o.script.empty())
        return {std::nullopt, "--autoplay and --script cannot be used together"};
    if (o.races >= 0 && !o.autoplay) return {std::nullopt, "--races only works with --autoplay"};
    if ((o.screenshotEvery > 0) != !o.screenshotDir.empty())
        return {std::nullopt, "--screenshot-every and --screenshot-dir go together"};
    if (o.screenshotEvery > 0 && !o.headless)
        return {std::nullopt, "--screenshot-every saves the frames of a headless run; add --headless"};
    if ((o.quiet || !o.logFile.empty()) && !o.headless)
        return {std::nullopt,
                "--quiet and --log shape a headless run's output; add --headless (the window "
                "keeps its log in window.log in the data folder)"};
    return {o, {}};
}

}  // namespace app
