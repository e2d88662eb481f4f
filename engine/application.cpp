#include "engine/application.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cctype>
#include <string>
#include <thread>

#include "engine/log.hpp"
#include "engine/quote.hpp"

#ifdef __EMSCRIPTEN__
// The page has no processes to start: the address opens in a new tab that has no hold on this page
// (and, opened so, gives back no handle to check).
// clang-format off
EM_JS(void, openBrowserTab, (const char* url), {
    if (typeof window == "object") window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});
// clang-format on
#else
extern char** environ;
#endif

namespace engine {

std::string Application::urlRefusal(const std::string& url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const size_t scheme = lower.rfind("http://", 0) == 0 ? 7 : lower.rfind("https://", 0) == 0 ? 8 : 0;
    if (scheme == 0) return "only http and https addresses are opened";
    if (url.size() == scheme) return "it names no host";
    // No spaces or control characters: the address travels as one argument and must be one address.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c == ' '; }))
        return "it holds a space";
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < ' ' || c == 0x7f; }))
        return "it holds a control character";
    return "";
}

bool Application::openURL(const std::string& url) {
    if (const std::string refusal = urlRefusal(url); !refusal.empty()) {
        Log::error("refusing to open " + quote(url, 200) + ": " + refusal);
        return false;
    }
    Log::info("open url: " + url);
    if (!launchesBrowser_) return true;
#ifdef __EMSCRIPTEN__
    openBrowserTab(url.c_str());
    return true;
#else
    const std::string program = browser_.string();
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::error("could not start " + program + " to open " + url);
        return true;
    }
    // Reap the child off the main thread so that no zombie is left and no frame waits for the browser;
    // an opener that fails (no browser configured, say) is named in one line with the address.
    std::thread([pid, program, url] {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) return;
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
            Log::error(program + " exited with status " + std::to_string(WEXITSTATUS(status)) +
                       " and did not open " + url);
        else if (WIFSIGNALED(status))
            Log::error(program + " was stopped by signal " + std::to_string(WTERMSIG(status)) +
                       " and did not open " + url);
    }).detach();
    return true;
#endif
}

void Application::quit() {
    quitRequested_ = true;
    Log::info("quit requested");
}

}  // namespace engine
