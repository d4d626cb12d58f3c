#pragma once
// Faulting a large buffer's fresh memory in, in parts that the caller may run on threads of its own:
// fresh memory costs the kernel per page on whichever thread touches it, so a band's memory faults in
// about as many times faster as there are threads.
#include <cstdint>

#include "ExpandBuffer.h"

// Faults [from, from + bytes) in writable, contents unchanged, from user space: one write per page of
// the byte already there. The kernel's own ways (a populating advice, a fault inside a system call)
// hold the process's memory map while they fault fresh pages in, and every thread that maps memory
// meanwhile (a stage making its band, a thread starting) waits, with every fault queued behind it; a
// fault from user space holds only the mapping it falls in.
void Bytes_FaultIn(uint8_t* from, int64_t bytes);
// Part part of parts of buffer.buffer_fault_in() (whole 2 MB pages each); an empty range for a part
// beyond the buffer.
void Buffer_FaultIn_Part(ExpandBuffer& buffer, int part, int parts);
