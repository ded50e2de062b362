/*
 * Stands in for the platform's application calls: it builds the store link from the application
 * id, records it and passes it to an opener if there is one, and notes a quit request for the
 * host.
 */
#include "platform/services/SimApplication.h"

#include <SDL.h>

#include "platform/services/StorePageUrl.h"

namespace pr {

SimApplication::SimApplication(const SimConfig& sim, const ServicesConfig& config, UrlOpener opener,
                               ServiceLog log)
    : sim_(sim), config_(config), opener_(std::move(opener)), log_(std::move(log)) {}

std::string SimApplication::ApplicationIdentifier() const {
    // An id in the simulation settings overrides the configured one.
    return sim_.applicationId.empty() ? config_.applicationId : sim_.applicationId;
}

void SimApplication::OpenStorePage() {
    const std::string url = StorePageUrl(ApplicationIdentifier());
    // Recorded before opening, so the list also holds links that failed to open.
    openedUrls_.push_back(url);
    if (!opener_) {
        if (log_) log_("[app] store page " + url + " (recorded, not opened)");
        return;
    }
    const bool opened = opener_(url);
    if (log_) log_("[app] store page " + url + (opened ? " opened" : " could not be opened"));
}

void SimApplication::Quit() {
    quitRequested_ = true;
    if (log_) log_("[app] quit requested");
}

bool SimApplication::OpenUrlWithSdl(const std::string& url) {
    // SDL reports success as 0, hence the comparison.
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace pr
