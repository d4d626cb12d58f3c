#pragma once
// A job's first band crosses the road one stage after another (the first band's hold keeps the reader
// back meanwhile), so while a stage's threads make it, the cores the later stages will take sit idle. A
// stage makes its first band in parts on threads of their own beside its own; later bands find every
// stage busy and are made as always.
#include <functional>

namespace FirstBandParts
{
// The most parts a stage thread splits a band into.
constexpr int kMost = 4;

// The cores the process may run on (its affinity; at least 1).
int Cores();
// Parts per thread for a stage of stageThreads threads that work at once: the cores shared out among
// them, 1 to kMost.
int PerThread(int stageThreads);
// Runs piece(0) ... piece(parts - 1) at once, the last on the calling thread and the others on threads
// of their own, and waits for all of them; true when every piece returned true. A piece that throws
// counts as false (logged); a piece whose thread cannot be made runs on the caller after the others
// have started. Pieces must not write what another piece reads or writes.
bool Run(int parts, const std::function<bool(int part)>& piece);
} // namespace FirstBandParts
