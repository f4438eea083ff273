#pragma once

#include <string>
#include <vector>

#include "services/AppStore.h"

namespace engine {

// The app store of headless runs and tests: remembers the pages it was asked to open.
class RecordingAppStore : public AppStore {
 public:
  using AppStore::AppStore;

  const std::vector<std::string>& Opened() const { return opened_; }

 protected:
  bool Launch(const std::string& url) override {
    opened_.push_back(url);
    return true;
  }

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
