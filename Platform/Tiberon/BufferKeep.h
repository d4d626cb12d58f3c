#pragma once
// Large buffers' memory kept, faulted in, when the buffers go, for the next large buffers of the same
// size: a print job's bands go at its end and the next job's bands, of the same sizes, take that memory
// back without the kernel's cost of fresh pages (1-1.5 ms per MB on a virtual machine, most of a job's
// first band). The room is set by the owner of the memory (the print road's budget); with no room
// nothing is kept. What is kept stays resident until a buffer takes it, Release_To gives it back, or
// the process ends.
#include <cstddef>
#include <cstdint>

namespace BufferKeep
{
// Buffers from this size on are kept: the allocator maps larger blocks afresh (and unmaps them when
// they go) where it reuses smaller ones from its heap, whose pages stay in.
constexpr size_t kFrom = size_t(128) << 10;

// Bytes that may be kept at most from now on (negative counts as 0). What is kept already stays (a
// buffer about to take it back may have been counted by the owner first): Release_To gives it back.
void Room_Set(int64_t bytes);
int64_t Room();
// Bytes and blocks kept now.
int64_t Bytes();
int Blocks();
// Gives kept blocks back to the system until at most bytes are kept, the largest first.
void Release_To(int64_t bytes);

// A block of capacity bytes from malloc that its buffer lets go: true when it is kept (the caller no
// longer owns it), false when the caller is to free it.
bool Put(void* block, size_t capacity);
// A kept block of at least bytes and at most an eighth more (the smallest such), its capacity in
// capacity; nullptr when none fits.
void* Take(size_t bytes, size_t& capacity);
} // namespace BufferKeep
