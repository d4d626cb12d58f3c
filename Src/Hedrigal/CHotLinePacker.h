#pragma once
// Scales the parts of an image's key plane to the print resolution and packs each target line into
// the print file's two-level form, without a part bitmap: target pixel (x, y) of a part of R source
// rows stretched onto P target rows covers source columns [x·W/Width, (x+1)·W/Width) and rows
// [y·R/P, (y+1)·R/P); it is blank only when every source pixel it overlaps by a positive area has
// the key 0xFF (an area average of 255, rounded down), else inked. Decided in exact integers.
// A packed line holds four pixels a byte, the leftmost in bits 7-6, an inked pixel 0b11, the bits
// after the last pixel 0.
#include <cstdint>
#include <functional>
#include <vector>

#include "CHotSplit.h"

class CHotLinePacker
{
public:
    // Gets each packed line (BytesPerLine() bytes, valid until the next call); false stops the packing.
    using LineSink = std::function<bool(const uint8_t* line)>;

    // keys: sourceRows rows of sourceWidth key bytes. Computes the column spans; false when a size is
    // below 1 or the memory cannot be had.
    bool Create(const uint8_t* keys, int32_t sourceWidth, int32_t sourceRows, int32_t targetWidth);
    int32_t BytesPerLine() const { return m_bytesPerLine; }
    // The part's target rows, top first, each handed to the sink; false when the sink said stop or the
    // part does not lie within the key plane.
    bool Part_Pack(const SHotPart& part, const LineSink& sink);

private:
    // Non-blank mask of one source row: bit i set when the key of column i is not 0xFF.
    void RowMask_Make(int64_t row, uint64_t* words) const;
    // Target mask of the row mask: bit x set when target column x is inked.
    void TargetMask_Make(const uint64_t* rowMask);
    void Line_Pack();

    const uint8_t* m_keys = nullptr;
    int64_t m_sourceWidth = 0;
    int64_t m_sourceRows = 0;
    int64_t m_targetWidth = 0;
    int32_t m_bytesPerLine = 0;
    bool m_widening = false; // sourceWidth ≤ targetWidth: runs of source columns spread onto target spans
    // Widening: source column i starts at target column m_spanLow[i], columns [s, e) end before
    // m_spanHigh[e]. Narrowing: target column x starts at source column m_spanLow[x], columns [a, b) end
    // before m_spanHigh[b].
    std::vector<uint32_t> m_spanLow;
    std::vector<uint32_t> m_spanHigh;
    std::vector<uint64_t> m_rowMask;  // the last source row's mask
    int64_t m_rowMaskRow = -1;        // its row, or -1
    std::vector<uint64_t> m_rowsMask; // the OR of a target row's source rows
    std::vector<uint64_t> m_target;
    std::vector<uint8_t> m_line;
};
