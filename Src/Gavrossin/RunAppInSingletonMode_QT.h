#pragma once
// Keeps a program from running twice: a system-wide named shared-memory block of one byte under the
// caller's key. The first guard to create the block runs; a later one finds the key taken.
#include <string>

class QSharedMemory;

class RunAppInSingletonMode_QT
{
public:
    RunAppInSingletonMode_QT() = default;
    // Releases the block, so that another process may take the key.
    ~RunAppInSingletonMode_QT();
    // The guard owns its block, which must be released exactly once.
    RunAppInSingletonMode_QT(const RunAppInSingletonMode_QT&) = delete;
    RunAppInSingletonMode_QT& operator=(const RunAppInSingletonMode_QT&) = delete;

    // True when this process may run under key: it now holds, or already held, the block of that key.
    // A guard that holds a block answers for that key only (exact comparison) and never takes a second.
    bool CanRunAppInSingletonMode(const std::wstring& key);

private:
    QSharedMemory* m_sharedMemory = nullptr;
};
