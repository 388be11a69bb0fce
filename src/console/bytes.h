// A run of bytes that grows as needed, for the input the program holds: a
// paste has no size limit, and none of it may be dropped.
#pragma once

#include <cstddef>

namespace console {

struct Bytes {
  char* data = nullptr;  // from malloc; released with the program
  std::size_t size = 0;  // bytes held
  std::size_t capacity = 0;
};

// Makes room for at least `more` bytes after the `size` held, growing by
// doubling. False when memory runs out; the bytes held stay as they were.
bool Reserve(Bytes& bytes, std::size_t more);

}  // namespace console
