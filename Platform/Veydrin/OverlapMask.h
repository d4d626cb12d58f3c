#pragma once
// Head overlap masks of the halftoning library: where two heads of one colour share nozzle rows, each
// shared row is printed partly by one head and partly by the other.
//
// Rules of a mask for a request (SInParam):
// - One mask row per overlap nozzle, BytesPerLine() = 8 bytes per row; row r of Mask_head() is for
//   the r-th nozzle of the head whose head end lies in the overlap ("first head"), row r of
//   Mask_tail() for the nozzle of the other head ("second head") that prints the same line.
// - The two masks are complementary row by row: every bit is set in exactly one of them.
// - Rows the first head abandons (its first abandonNozzles_First rows) go wholly to the second head;
//   rows the second head abandons (the last abandonNozzles_Second rows) go wholly to the first head.
// - In every other row the first head gets inkPercent percent of the pixels, rounded to the nearest
//   pixel; a 2-bit pixel always goes whole to one head. The chosen pixels change from row to row.
// - is_valid_abandon_nozzles is true when both abandoned counts are >= 0 and their sum is at most
//   the overlap. A request is refused (logged, no mask) when that fails, the overlap is below 1 or
//   above kOverlapRows_Max (no head has that many nozzles), the bits per pixel are neither 1 nor 2, or
//   the ink percent lies outside 0 … 100.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class OverlapMask
{
public:
    struct SInParam
    {
        int32_t overlapNozzles = 0;
        int32_t abandonNozzles_First = 0;  // at the head end of the first head
        int32_t abandonNozzles_Second = 0; // at the tail end of the second head
        int32_t verifyValue_Int = 0;       // head-overlap verification settings, carried as given
        float verifyValue_Float = 0.0f;
        int32_t bitsPerPixel = 0;
        int32_t inkPercent = 0;            // share of the first head

        bool operator==(const SInParam&) const = default;
    };

    static constexpr int kBytesPerLine = 8;
    static constexpr int kOverlapRows_Max = 65536;

    // The mask for a request, or null (the reason logged) when the rules above refuse it.
    static std::unique_ptr<OverlapMask> Create(const SInParam& param);
    static bool is_valid_abandon_nozzles(const SInParam& param);

    const SInParam& InParam() const { return m_param; }
    int Rows() const { return m_param.overlapNozzles; }
    int BytesPerLine() const { return kBytesPerLine; }
    const uint8_t* Mask_head() const { return m_head.data(); }
    const uint8_t* Mask_tail() const { return m_tail.data(); }

private:
    explicit OverlapMask(const SInParam& param);

    SInParam m_param;
    std::vector<uint8_t> m_head;
    std::vector<uint8_t> m_tail;
};

// Owner of the overlap masks: one mask per distinct request, safe for concurrent callers; every mask
// stays valid until the storage is destroyed.
class OverlapMaskStorage
{
public:
    OverlapMaskStorage();
    ~OverlapMaskStorage();
    OverlapMaskStorage(const OverlapMaskStorage&) = delete;
    OverlapMaskStorage& operator=(const OverlapMaskStorage&) = delete;

    bool OverlapMask_Create(const OverlapMask::SInParam& param, const OverlapMask*& out);
    int MaskCount() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<OverlapMask>> m_masks;
};
