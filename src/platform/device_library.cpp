/*
 * Loads a shared library at run time and looks up its functions by name.
 */
#include "platform/device_library.h"

#include <dlfcn.h>

namespace tevo::platform {

DeviceLibrary::DeviceLibrary(const char* soname) : soname_(soname) {
  handle_ = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) error_ = soname_ + " not available";
}

void* DeviceLibrary::symbol(const char* name) {
  if (handle_ == nullptr) return nullptr;
  void* address = ::dlsym(handle_, name);
  // The first failure is kept; later missing names do not overwrite it.
  if (address == nullptr && error_.empty()) error_ = soname_ + ": no " + name;
  return address;
}

}  // namespace tevo::platform
