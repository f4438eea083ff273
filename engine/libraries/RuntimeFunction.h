#pragma once

namespace engine {

// For the forwarding functions of a library opened at run time: the library's function that the
// forwarding function `Stub` stands for, looked up by `name` through `Lookup` on the first call
// and kept (nullptr when `Lookup` gives none). Thread-safe, as a function's static is.
template <auto Stub, void* (*Lookup)(const char*)>
auto RuntimeFunction(const char* name) {
  static const auto real = reinterpret_cast<decltype(Stub)>(Lookup(name));
  return real;
}

}  // namespace engine
