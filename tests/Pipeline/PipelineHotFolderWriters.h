#pragma once
// Writers into the hot folder that both front ends' window tests drive, the file settled and
// searched after each piece: how often the search names a copy that is not whole, and whether the
// whole file is listed and queued.
#include <cstddef>
#include <vector>

namespace pipeline
{
// A piece's part of the file's data behind its header; or the file left as it is, or removed.
constexpr double HotFolderWriter_Same = 0.0;
constexpr double HotFolderWriter_Gone = -1.0;

struct SHotFolderWriterRow
{
    const char* name;
    std::vector<double> pieces;
    size_t named;
    bool taken;
};

inline const std::vector<SHotFolderWriterRow>& HotFolderWriter_Rows()
{
    constexpr double same = HotFolderWriter_Same;
    constexpr double gone = HotFolderWriter_Gone;
    static const std::vector<SHotFolderWriterRow> rows = {
        {"a whole file written in pieces", {0.2, 0.4, 0.6, 0.8, 1.0}, 1, true},
        {"a cut copy left as it is", {0.5, same, same, same}, 1, false},
        {"a cut copy replaced by a shorter one", {0.5, 0.25, same}, 2, false},
        {"a cut copy removed and copied in again", {0.5, gone, 0.5, same}, 2, false},
    };
    return rows;
}
} // namespace pipeline
