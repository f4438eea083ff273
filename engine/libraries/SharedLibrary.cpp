#include "libraries/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

bool SharedLibrary::Open(std::string& error) {
  std::lock_guard lock(mutex_);
  if (!tried_) {
    tried_ = true;
    // Local: the game reaches the library's functions through Symbol only, so nothing loaded
    // later binds to them by accident.
    handle_ = dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
      const char* reason = dlerror();
      failure_ = reason != nullptr ? reason : soname_ + ": cannot be opened";
    }
  }
  if (handle_ == nullptr) error = failure_;
  return handle_ != nullptr;
}

bool SharedLibrary::IsOpen() const {
  std::lock_guard lock(mutex_);
  return handle_ != nullptr;
}

void* SharedLibrary::Symbol(const char* name, std::string& error) {
  if (!Open(error)) return nullptr;
  std::lock_guard lock(mutex_);
  dlerror();
  void* address = dlsym(handle_, name);
  if (address == nullptr) error = soname_ + " has no function " + name;
  return address;
}

}  // namespace engine
