// Packed messages in the order they came, in a ring of fixed size: keeping a message never allocates.
#pragma once

#include <cstdint>

namespace nw {

class MessageQueue {
  public:
    static constexpr uint32_t kCapacity = 1024;

    bool empty() const { return count_ == 0; }
    bool full() const { return count_ == kCapacity; }
    uint32_t size() const { return count_; }

    uint32_t front() const { return ring_[head_]; }
    void pop() {
        head_ = (head_ + 1) % kCapacity;
        --count_;
    }
    // Only when not full.
    void push(uint32_t packed) {
        ring_[(head_ + count_) % kCapacity] = packed;
        ++count_;
    }
    void clear() { head_ = count_ = 0; }

  private:
    uint32_t ring_[kCapacity];
    uint32_t head_ = 0;
    uint32_t count_ = 0;
};

}  // namespace nw
