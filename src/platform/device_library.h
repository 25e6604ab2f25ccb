#pragma once
#include <string>

namespace tevo::platform {

// A device's shared library (the print spooler's client, the speech and braille display
// libraries), opened the first time the device is used rather than by the loader at start, so
// that start-up does not wait for libraries a session may never need. The library stays loaded
// to the end of the process (its threads may still run); a missing library or function leaves
// the device "not available", as in a build without it.
class DeviceLibrary {
 public:
  explicit DeviceLibrary(const char* soname);

  bool loaded() const { return handle_ != nullptr; }
  // Why the library or a function in it is missing; empty when nothing is.
  const std::string& error() const { return error_; }

  // Sets `function` to the library's function `name`; false (and the error set) when the
  // library or the function is missing.
  template <typename F>
  bool bind(F& function, const char* name) {
    function = reinterpret_cast<F>(symbol(name));
    return function != nullptr;
  }

 private:
  void* symbol(const char* name);

  void* handle_ = nullptr;
  std::string soname_;
  std::string error_;
};

}  // namespace tevo::platform
