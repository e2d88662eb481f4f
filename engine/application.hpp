#pragma once
// Application and device services: frame rate, quality, screen sleep, the device's memory and model,
// opening a URL and quitting.
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class Application {
public:
    // Target frame rate in frames per second; -1 is the platform default.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // Texture resolution limit: 0 full resolution, 1 half, 2 quarter...
    int textureLimit() const { return textureLimit_; }
    void setTextureLimit(int limit) { textureLimit_ = limit; }
    // Screen sleep timeout in seconds, or one of these two.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepSetting = -2;
    int sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(int seconds) { sleepTimeout_ = seconds; }

    // The simulated phone: memory in MB and model name, settable by tests and the runner.
    int deviceMemoryMB() const { return deviceMemoryMB_; }
    void setDeviceMemoryMB(int mb) { deviceMemoryMB_ = mb; }
    const std::string& deviceModel() const { return deviceModel_; }
    void setDeviceModel(std::string model) { deviceModel_ = std::move(model); }

    // Opens an http or https address in the browser (xdg-open, no shell, the address as one argument).
    // Anything else is refused with a log line. Returns whether the address was accepted.
    bool openURL(const std::string& url);
    // Why url is not opened (not http or https, no host, a space or control character in it), or empty.
    static std::string urlRefusal(const std::string& url);
    // Headless runs only log the address; the window launches the browser.
    void setLaunchesBrowser(bool launches) { launchesBrowser_ = launches; }
    void setBrowserCommand(std::filesystem::path program) { browser_ = std::move(program); }  // tests

    void quit();
    bool quitRequested() const { return quitRequested_; }

private:
    int targetFrameRate_ = -1;
    int textureLimit_ = 0;
    int sleepTimeout_ = kSystemSleepSetting;
    int deviceMemoryMB_ = 4096;
    std::string deviceModel_ = "Simulated Phone";
    bool launchesBrowser_ = false;
    std::filesystem::path browser_ = "xdg-open";
    bool quitRequested_ = false;
};

}  // namespace engine
