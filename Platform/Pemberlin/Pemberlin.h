#pragma once
// RIP-file preview stand-in: files queued for background preview generation. While the library is
// started (Initialize to UnInitialize), each queueing takes from the queue, in queue order, every file
// with its picture beside it ("<file>.png", the RIP's or one drawn before), registers that image as the
// file's preview (GC_Helper::PreviewFilePath) and announces it with bus message 33
// (RipPreview_Completed, the file's UTF-16 path). A thread of the library draws, one after the other,
// the picture of each queued file that has none (Picture_Draw), and then registers and announces it
// the same way. Each file leaves the queue once the thread has tried it; one it does not draw leaves
// without a preview: one that is no print file (missing, cut short, a header the rules refuse), one
// below the hot folder (the search deletes it or prints it and removes it, so nothing is left beside
// it), one whose picture cannot be written (logged once; it is not drawn again). A later queueing of
// such a file tries it again (a picture that came beside it since is then taken). A file waiting to be
// tried is queued once, however often it is queued.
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

    // Queues the file (nothing more when it waits already), then (started) takes the files that have
    // their image; false for an empty path or when 4096 files wait to be tried.
    static bool PreviewGenerate_Queue(const std::wstring& ripPath);
    // Drops every queued file (a folder left before its previews were made); true.
    static bool PreviewGenerate_Queue_RemoveAll();
    // The generator's side: the oldest queued file; false when none is queued.
    static bool PreviewQueue_Take(std::wstring& ripPath);

    // The picture of a raster file, drawn by the stand-in: its planes inked over white (each ink takes
    // its complement out of white: C, M, Y, K, then light C, M, Y and K at half strength; further planes
    // are not drawn), each picture pixel the mean of the job's pixels it covers, at most
    // PictureSide_Max pixels on the long side with the job's physical aspect (its X and Y resolutions).
    // The file is read in pieces of a bounded size, so a large job costs no more memory than a small one.
    enum class EPicture
    {
        Drawn,
        NoPrintFile, // no raster reader takes it, it is cut short or has no lines: nothing is logged
        NotWritten,  // the picture cannot be written (logged)
        Stopped      // the library was released while it drew
    };
    static constexpr int PictureSide_Max = 1024;
    static EPicture Picture_Draw(const std::wstring& ripPath, const std::wstring& picturePath);
    // The picture's size for a job of width x height pixels at those resolutions (one not given counts
    // as the other); false for a job without pixels.
    static bool PictureSize_Get(int width, int height, int xResolution, int yResolution, int& pictureWidth,
                                int& pictureHeight);

    // Test hooks: what is queued, emptying the queue, refusing every new entry.
    static std::vector<std::wstring> Queued_Get();
    static void Queue_Clear();
    static void QueueRefused_Set(bool refused);
    // Waits up to ms of clock time until the drawing thread has tried every queued file and announced
    // what it drew; true when it has (or none is started).
    static bool Drawing_WaitIdle(unsigned int ms);
};
