/*
 * Checks the configured store URL and hands it to the platform's Launch, logging the outcome
 * either way.
 */
#include "services/AppStore.h"

#include <algorithm>

#include "core/Logger.h"

namespace engine {

AppStore::AppStore(Logger& log, std::string storeUrl) : log_(log), storeUrl_(std::move(storeUrl)) {}

bool AppStore::IsOpenableUrl(const std::string& url) {
  const bool scheme = url.starts_with("https://") || url.starts_with("http://");
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    // Plain char may be signed, and UTF-8 bytes above 0x7f would then compare as negative and be
    // refused.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
  return scheme && clean && url.find("://") + 3 < url.size();
}

bool AppStore::OpenStorePage() {
  if (storeUrl_.empty()) {
    log_.Warning("The app store page is not configured; nothing to open");
    return false;
  }
  if (!IsOpenableUrl(storeUrl_)) {
    log_.Warning("The app store page \"" + storeUrl_ + "\" is not an http(s) address; not opened");
    return false;
  }
  if (!Launch(storeUrl_)) {
    log_.Warning("The app store page " + storeUrl_ + " could not be opened");
    return false;
  }
  log_.Info("Opened the app store page " + storeUrl_);
  return true;
}

}  // namespace engine
