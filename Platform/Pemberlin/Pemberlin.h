#pragma once
// RIP-file preview stand-in: files queued for background preview generation. The stand-in makes no
// image itself: while the library is started (Initialize to UnInitialize), each queueing takes from the
// queue, in queue order, every file with the preview the RIP writes beside it ("<file>.png"), registers
// that image as the file's preview (GC_Helper::PreviewFilePath) and announces it with bus message 33
// (RipPreview_Completed, the file's UTF-16 path). A file without one stays queued and gets no preview.
#include <string>
#include <vector>

class Pemberlin
{
public:
    // The library's start and release: both always succeed (the queue lives with the process) and
    // count their calls, so a test can show the stack start-up called them. Between them the queued
    // files that have their image are made previews of (above).
    static bool Initialize();
    static bool UnInitialize();
    static int InitializeCount_Get();
    static int UnInitializeCount_Get();

    // Queues the file, then (started) takes the files that have their image; false for an empty path
    // or when the queue is full.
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
