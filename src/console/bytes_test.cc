#include "console/bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

// The held input's buffer: it keeps what it holds as it grows, keeps the room
// it has grown to, grows as far as asked in one call, and says when memory
// runs out without losing a byte.
TEST(Reserve, GrowsAsFarAsAskedAndKeepsWhatItHolds) {
  console::Bytes bytes;
  ASSERT_TRUE(console::Reserve(bytes, 1));
  ASSERT_GE(bytes.capacity, 5u);
  const std::string text = "10\n2\n";
  std::memcpy(bytes.data, text.data(), text.size());
  bytes.size = text.size();

  // Far more than one doubling at once: a paste of megabytes.
  const std::size_t more = 40 * bytes.capacity + 3;
  ASSERT_TRUE(console::Reserve(bytes, more));
  ASSERT_GE(bytes.capacity, bytes.size + more);
  EXPECT_EQ(std::string(bytes.data, bytes.size), text);
  std::memset(bytes.data + bytes.size, 'x', more);  // all of it is there
  bytes.size += more;

  // The room grown to stays: asking for less moves nothing.
  const char* data = bytes.data;
  const std::size_t capacity = bytes.capacity;
  ASSERT_TRUE(console::Reserve(bytes, capacity - bytes.size));
  EXPECT_EQ(bytes.data, data);
  EXPECT_EQ(bytes.capacity, capacity);

#if !defined(__SANITIZE_ADDRESS__) && !defined(__has_feature)
#define GAMMALUNE_CAN_FAIL_MALLOC 1
#elif defined(__has_feature)
#if !__has_feature(address_sanitizer)
#define GAMMALUNE_CAN_FAIL_MALLOC 1
#endif
#endif
#ifdef GAMMALUNE_CAN_FAIL_MALLOC
  // More than memory holds: refused, with the bytes as they were.
  EXPECT_FALSE(console::Reserve(bytes, SIZE_MAX / 4));
  EXPECT_EQ(bytes.data, data);
  EXPECT_EQ(bytes.capacity, capacity);
  EXPECT_EQ(std::string(bytes.data, text.size()), text);
#endif
  EXPECT_FALSE(console::Reserve(bytes, SIZE_MAX - 8));
  EXPECT_EQ(bytes.capacity, capacity);
  std::free(bytes.data);
}
