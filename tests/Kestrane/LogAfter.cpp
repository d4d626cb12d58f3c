#include "LogAfter.h"

#include <algorithm>

#include "BLW_Helper.h"
#include "LogFiles.h"

namespace testlog
{
std::string Log_After(const std::string& marker, const char* channel)
{
    // Removing the sinks flushes and closes the files; the next record opens a new file, so the
    // channel's files are read in the order of their names (their start times).
    BLW_Helper::UnInitialize();
    const std::string all = logtest::Channel_Read(channel);
    BLW_Helper::Initialize();
    const size_t at = all.rfind(marker);
    return at == std::string::npos ? std::string() : all.substr(at + marker.size());
}
} // namespace testlog
