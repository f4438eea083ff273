#pragma once

#include <string>

namespace engine {

class Logger;

// Opens this app's page in the platform's app store. The page's URL is a setting; only http and
// https URLs without spaces or control characters are opened, since the URL is handed to the
// desktop's opener and a text starting with "-" or naming a file would be taken for something
// else. The launch itself is the platform's (Launch).
class AppStore {
 public:
  AppStore(Logger& log, std::string storeUrl);
  virtual ~AppStore() = default;

  const std::string& StoreUrl() const { return storeUrl_; }
  void SetStoreUrl(std::string url) { storeUrl_ = std::move(url); }

  // False (with a log line) when the URL is not set, not acceptable or could not be opened.
  bool OpenStorePage();

  static bool IsOpenableUrl(const std::string& url);

 protected:
  virtual bool Launch(const std::string& url) = 0;
  Logger& Log() { return log_; }

 private:
  Logger& log_;
  std::string storeUrl_;
};

}  // namespace engine
