#pragma once
// The one way a file that holds state is replaced: settings files (both copies of the XML settings base),
// the job list, the ink table, the flash image and every other caller of FileHelper::write_file_atomic.
// The logging library carries it because every other library links this one, its own private copy of
// the XML settings base included.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace kestrane
{
// Replaces path with the n bytes. They go to a new temporary file "<file name>.<pid>.<n>.tmp" in the
// same folder (so that the rename stays on one file system), which is flushed to the disk (fsync),
// closed and renamed over path; the folder is flushed after, since only then does the rename survive a
// power cut. A crash or power cut at any point leaves the old file or the new one, whole. flush false
// skips both flushes, for files that hold no state (debugging dumps). False with the reason when path
// was not replaced (the temporary is removed then), or when the folder could not be flushed after the
// rename (path is replaced, but may not survive a power cut). The folder is not created.
bool File_Replace(const std::filesystem::path& path, const void* data, std::size_t n, std::string& reason,
                  bool flush = true);

// Takes the next piece of a file's content; false once a write has failed (the producer then stops).
using FileSink = std::function<bool(const void* data, std::size_t n)>;
// The same replacement for content too large to hold at once: produce hands it to the sink in pieces,
// which go straight to the temporary file. produce returning false (or a failed write) leaves path as
// it was.
bool File_Replace(const std::filesystem::path& path, const std::function<bool(const FileSink& sink)>& produce,
                  std::string& reason, bool flush = true);

// True while this process is writing the temporary of that file name (no folder) for File_Replace: a
// sweep for the temporaries of interrupted saves leaves it alone.
bool File_Replace_IsWriting(const std::string& temporaryName);
} // namespace kestrane
