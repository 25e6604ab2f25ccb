/*
 * Loads one library that does not exist and one that does, checking that failures are reported
 * through return values and error text.
 */
#include "platform/device_library.h"

#include <gtest/gtest.h>

namespace tevo::platform {
namespace {

TEST(DeviceLibrary, AMissingLibraryOrFunctionLeavesTheDeviceNotAvailable) {
  DeviceLibrary missing("libtevo-no-such-device.so.1");
  double (*cosine)(double) = nullptr;
  EXPECT_FALSE(missing.loaded());
  EXPECT_FALSE(missing.bind(cosine, "cos"));
  EXPECT_EQ(cosine, nullptr);
  EXPECT_EQ(missing.error(), "libtevo-no-such-device.so.1 not available");

  DeviceLibrary maths("libm.so.6");
  ASSERT_TRUE(maths.loaded());
  ASSERT_TRUE(maths.bind(cosine, "cos"));
  EXPECT_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(maths.error(), "");
  // A library that loaded can still lack a function, and the message then names both.
  void (*none)() = nullptr;
  EXPECT_FALSE(maths.bind(none, "tevo_no_such_function"));
  EXPECT_EQ(maths.error(), "libm.so.6: no tevo_no_such_function");
}

}  // namespace
}  // namespace tevo::platform
