#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "services/AppStore.h"

namespace engine {

// The desktop's app store: hands the page to xdg-open, started directly (posix_spawnp, no shell,
// the URL as a single argument). Finished openers are reaped on the next open and when this
// object goes, so none is left as a zombie.
class XdgAppStore : public AppStore {
 public:
  using AppStore::AppStore;
  ~XdgAppStore() override;

 protected:
  bool Launch(const std::string& url) override;

 private:
  void Reap();
  std::vector<pid_t> children_;
};

}  // namespace engine
