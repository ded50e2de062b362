#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/IApplication.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/ServicesConfig.h"
#include "platform/services/SimConfig.h"

namespace pr {

// Store links are recorded and handed, as one encoded URL, to the URL opener (none when
// headless). Quit only raises a flag that the host reads at the end of the frame.
class SimApplication : public IApplication {
  public:
    using UrlOpener = std::function<bool(const std::string& url)>;

    SimApplication(const SimConfig& sim, const ServicesConfig& config, UrlOpener opener,
                   ServiceLog log);

    std::string ApplicationIdentifier() const override;
    void OpenStorePage() override;
    void Quit() override;

    bool QuitRequested() const { return quitRequested_; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

    // The desktop opener: SDL_OpenURL, which starts the system's URL handler directly, with
    // the URL as its one argument and no shell.
    static bool OpenUrlWithSdl(const std::string& url);

  private:
    const SimConfig& sim_;
    const ServicesConfig& config_;
    UrlOpener opener_;
    ServiceLog log_;
    std::vector<std::string> openedUrls_;
    bool quitRequested_ = false;
};

}  // namespace pr
