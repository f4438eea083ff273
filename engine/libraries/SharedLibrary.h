#pragma once

#include <mutex>
#include <string>

namespace engine {

// A shared library opened by its soname the first time something asks for it, and kept open for
// the rest of the process (libraries such as SDL leave handlers and threads behind that must not
// outlive their code). Opening and looking up are safe from any thread.
class SharedLibrary {
 public:
  explicit SharedLibrary(std::string soname) : soname_(std::move(soname)) {}
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  const std::string& Soname() const { return soname_; }
  // Opens the library once; false with the loader's reason in `error`, then and on every later
  // call.
  bool Open(std::string& error);
  bool IsOpen() const;
  // The address of `name`, opening the library if need be; nullptr with the reason in `error`.
  void* Symbol(const char* name, std::string& error);

 private:
  std::string soname_;
  mutable std::mutex mutex_;
  void* handle_ = nullptr;  // never closed, see above
  bool tried_ = false;
  std::string failure_;
};

}  // namespace engine
