#pragma once

namespace tallyshade {

/// A hint that this memory is about to be read. It pays when a tight loop gives many, so that their waits overlap.
inline void prefetch(const void* address) {
  __builtin_prefetch(address);
  asm volatile("");  // Or g++ takes a function that only prefetches for one without effect, and drops its calls.
}

}  // namespace tallyshade
