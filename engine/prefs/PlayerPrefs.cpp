/*
 * Takes ownership of the store and rejects null, so Store() can dereference it.
 */
#include "prefs/PlayerPrefs.h"

#include <stdexcept>

namespace engine {

PlayerPrefs::PlayerPrefs(std::unique_ptr<PreferenceStore> store) : store_(std::move(store)) {
  if (!store_) throw std::invalid_argument("PlayerPrefs needs a store");
}

}  // namespace engine
