#pragma once
// RIP-file preview stand-in: files queued for background preview generation. The generator takes
// them in queue order; its completion is reported on the message bus by the generator itself.
#include <string>
#include <vector>

class Pemberlin
{
public:
    // The library's start and release: both always succeed (the queue lives with the process) and
    // count their calls, so a test can show the stack start-up called them.
    static bool Initialize();
    static bool UnInitialize();
    static int InitializeCount_Get();
    static int UnInitializeCount_Get();

    // Queues the file; false for an empty path or when the queue is full.
    static bool PreviewGenerate_Queue(const std::wstring& ripPath);
    // Drops every queued file (a folder left before its previews were made); true.
    static bool PreviewGenerate_Queue_RemoveAll();
    // The generator's side: the oldest queued file; false when none is queued.
    static bool PreviewQueue_Take(std::wstring& ripPath);

    // Test hooks: what is queued, emptying the queue, refusing every new entry.
    static std::vector<std::wstring> Queued_Get();
    static void Queue_Clear();
    static void QueueRefused_Set(bool refused);
};
