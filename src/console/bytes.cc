/*
 * Grows a Bytes buffer by doubling, starting from 16384 bytes, until the requested room fits; on
 * overflow or a failed realloc it leaves the buffer untouched.
 */
#include "console/bytes.h"

#include <cstdlib>

namespace console {

bool Reserve(Bytes& bytes, std::size_t more) {
  if (bytes.capacity - bytes.size >= more) return true;
  std::size_t capacity = bytes.capacity ? bytes.capacity : 1 << 14;
  while (capacity - bytes.size < more) {
    // Refuses before a doubling could wrap past SIZE_MAX.
    if (capacity > static_cast<std::size_t>(-1) / 2) return false;
    capacity *= 2;
  }
  void* grown = std::realloc(bytes.data, capacity);
  if (!grown) return false;
  bytes.data = static_cast<char*>(grown);
  bytes.capacity = capacity;
  return true;
}

}  // namespace console
