#pragma once
// A job's first band crosses the road one stage after another (the first band's hold keeps the reader
// back meanwhile), so while a stage's threads make it, the cores the later stages will take sit idle. A
// stage makes its first band in parts on threads of their own beside its own; later bands find every
// stage busy and are made as always.
#include <functional>

class ExpandBuffer;

namespace FirstBandParts
{
// The most parts a stage thread splits a band into.
constexpr int kMost = 4;

// The cores the process may run on (its affinity; at least 1).
int Cores();
// Parts per thread for a stage of stageThreads threads that work at once: the cores shared out among
// them, 1 to kMost.
int PerThread(int stageThreads);
// The parts a stage's first band is made in: set when above 0 (at most kMost), else PerThread.
int Parts_Get(int set, int stageThreads);
// Starts the process's workers (one fewer than its cores; once until Workers_Stop): a thread made while
// a band's memory is faulted in holds up every fault of the process (its stack and its heap are mapped
// under the process's memory map lock), so a job's source stage starts them before it reads. Run starts
// them too.
void Workers_Start();
// Ends and joins the workers; a Run at work meanwhile runs its pieces no worker has taken on its own
// thread. The next Workers_Start or Run starts them again. The stack's release calls it once the road
// is down, so that no worker outlives the stack.
void Workers_Stop();
// Runs piece(0) ... piece(parts - 1) at once, the last on the calling thread and the others on the
// workers, and waits for all of them; true when every piece returned true. A piece no worker has taken
// by the time the caller's own piece is done runs on the caller (several stages may ask at once). A
// piece that throws counts as false (logged). Pieces must not write what another piece reads or writes.
bool Run(int parts, const std::function<bool(int part)>& piece);
// Faults a buffer's memory in (contents unchanged) in parts run as Run runs them.
void Buffer_FaultIn(ExpandBuffer& buffer, int parts);
} // namespace FirstBandParts
