#pragma once
// Faulting a large buffer's fresh memory in on several threads.
#include "ExpandBuffer.h"

// As buffer.buffer_fault_in(), the range shared in pieces between up to threads threads (the calling
// one among them, which returns when all are done): fresh memory costs the kernel per page on whichever
// thread touches it, so a band's memory is faulted in about that many times faster.
void Buffer_FaultIn(ExpandBuffer& buffer, int threads);
// Part part of parts of that work (whole 2 MB pages each), for a caller that runs the parts on threads
// of its own; an empty range for a part beyond the buffer.
void Buffer_FaultIn_Part(ExpandBuffer& buffer, int part, int parts);
