// The band record and the print-data cache built on its copies.
#include <gtest/gtest.h>

#include "BandInfo_Base.h"
#include "CPrintDataCache.h"

#include <cstring>
#include <memory>

namespace
{
// Builds the band the record tests share. Index, colour, scan direction, multi_use and progress
// are set by hand, so a copy that drops one of them can be told from a full copy.
CBandData Band_Make()
{
    CBandData band;
    band.Create(10, 3, 2, 4);
    // Bytes run 1, 8, 15 and so on, cut to 8 bits. The step is odd, so no value repeats within 256
    // bytes and a shifted or truncated copy shows up. The first byte, 0 * 7 + 1 = 1, is checked by
    // CopiesAreDeep.
    for (int i = 0; i < band.m_validLen; ++i)
        band.m_buffer[i] = uint8_t(i * 7 + 1);
    band.Index_Set(12);
    band.ColorIndex(3);
    band.ScanDir_X(EScanDirection_X::Right2Left);
    band.multi_use(true);
    band.print_progress(42.5f);
    return band;
}

// The tag makes records tell apart: it is stored as the distance and, times ten, as the valid
// length, so tag 3 gives 3 and 30. That length is a field of its own and does not follow the byte
// count of the band in expandBuffer().
BandInfo_Base Record_Make(int tag)
{
    BandInfo_Base record(EBandInfoType::PrintData);
    record.BandData_Init(Band_Make());
    record.distance(tag);
    record.x_increaseDistance(40);
    record.speed_x(EPrintSpeedMode::High);
    record.Buffer_Valid_Len(tag * 10);
    return record;
}
} // namespace

TEST(BandRecordTest, Defaults)
{
    for (EBandInfoType type : {EBandInfoType::None, EBandInfoType::ExtraPass})
    {
        // None goes through the default constructor and ExtraPass through the one that takes a
        // type, so both have to set the same defaults.
        const BandInfo_Base record = type == EBandInfoType::None ? BandInfo_Base() : BandInfo_Base(type);
        EXPECT_EQ(record.type(), type);
        EXPECT_EQ(record.speed_x(), EPrintSpeedMode::Low);
        EXPECT_EQ(record.motorId(), EMotorId::None);
        EXPECT_EQ(record.axisPosition(), EAxisPosition::None);
        // An OR of integers is 0 only when each operand is 0, so one check covers all the getters
        // in the list. A failure does not tell which of them was off.
        EXPECT_EQ(record.distance() | record.targetPosition() | record.FrameCountOfEachFire() | record.FireCount_Get() |
                      record.XStartPrintPos_Get() | record.x_increaseDistance() | record.ByteCountOfEachFire_Get() |
                      record.Buffer_Valid_Len(),
                  0);
        EXPECT_EQ(record.bandData_Property().Width, 0);
        // UnitId starts at -1, so a record that was merely zero-filled would fail here.
        EXPECT_EQ(record.bandData_Property_1().UnitId, -1);
        EXPECT_EQ(record.expandBuffer().m_validLen, 0);
    }
    BandInfo_Base record;
    record.type(EBandInfoType(9)); // stored; the senders refuse it
    EXPECT_EQ(int(record.type()), 9);
}

TEST(BandRecordTest, BandData_InitTakesGeometryAttributesAndBytesOnly)
{
    const CBandData band = Band_Make();
    BandInfo_Base record;
    // Both fields get values other than their default 0 before the call, so that a BandData_Init
    // which overwrites or resets them is noticed below.
    record.Buffer_Valid_Len(5);
    record.FireCount_Set(6);
    ASSERT_TRUE(record.BandData_Init(band));
    EXPECT_EQ(record.bandData_Property().Width, 10);
    EXPECT_EQ(record.bandData_Property().BytesPerLine, band.BytesPerLine());
    EXPECT_EQ(record.bandData_Property_1().Index, 12);
    EXPECT_TRUE(record.bandData_Property_1().multi_use());
    ASSERT_EQ(record.expandBuffer().m_validLen, band.m_validLen);
    // The lengths were asserted equal first, which keeps the compare inside both buffers.
    EXPECT_EQ(std::memcmp(record.expandBuffer().m_buffer, band.m_buffer, size_t(band.m_validLen)), 0);
    EXPECT_EQ(record.Buffer_Valid_Len(), 5);
    EXPECT_EQ(record.FireCount_Get(), 6);
}

// Takes the three ways to copy a record (clone, assignment, copy construction) through the same
// checks. clone() returns a raw pointer that the caller has to delete, hence the unique_ptr.
TEST(BandRecordTest, CopiesAreDeep)
{
    BandInfo_Base source = Record_Make(3);
    std::unique_ptr<BandInfo_Base> cloned(source.clone());
    ASSERT_NE(cloned, nullptr);
    BandInfo_Base assigned;
    assigned = source;
    const BandInfo_Base constructed(source);
    // The list type is spelled out because the pointers mix const and non-const records, and a
    // plain braced list could not deduce one element type from them.
    for (const BandInfo_Base* copy : std::initializer_list<const BandInfo_Base*>{cloned.get(), &assigned, &constructed})
    {
        EXPECT_EQ(copy->type(), EBandInfoType::PrintData);
        EXPECT_EQ(copy->x_increaseDistance(), 40);
        EXPECT_EQ(copy->speed_x(), EPrintSpeedMode::High);
        EXPECT_EQ(copy->Buffer_Valid_Len(), 30);
        EXPECT_EQ(copy->bandData_Property_1().ScanDir_X, EScanDirection_X::Right2Left);
        EXPECT_FLOAT_EQ(copy->bandData_Property_1().print_progress, 42.5f);
        ASSERT_EQ(copy->expandBuffer().m_validLen, source.expandBuffer().m_validLen);
        // Equal contents alone would also pass if the copy shared the source's buffer; only
        // different addresses show that it has its own.
        EXPECT_NE(copy->expandBuffer().m_buffer, source.expandBuffer().m_buffer);
    }
    // Changing a copy's bytes leaves the source alone.
    ExpandBuffer other;
    const uint8_t bytes[] = {0xAA, 0xBB};
    other.buffer(bytes, 2);
    cloned->expandBuffer(other);
    EXPECT_EQ(cloned->expandBuffer().m_validLen, 2);
    EXPECT_EQ(source.expandBuffer().m_validLen, Band_Make().m_validLen);
    EXPECT_EQ(source.expandBuffer().m_buffer[0], 1);
}

TEST(PrintDataCacheTest, NewCacheIsCompletedAndNotReady)
{
    CPrintDataCache cache;
    // With no records there is nothing left to read, so an empty cache counts as completed. The
    // ready flag is separate and changes when the caller sets it.
    EXPECT_TRUE(cache.IsCompleted());
    EXPECT_FALSE(cache.IsReady_AllPrintData_Get());
    cache.IsReady_AllPrintData_Set(true);
    EXPECT_TRUE(cache.IsReady_AllPrintData_Get());
}

TEST(PrintDataCacheTest, ReplaysCopiesInOrder)
{
    CPrintDataCache cache;
    for (int tag = 1; tag <= 3; ++tag)
    {
        BandInfo_Base record = Record_Make(tag);
        ASSERT_TRUE(cache.AddBandInfo(record));
        record.distance(99); // the cached copy does not follow
    }
    cache.IsReady_AllPrintData_Set(true);
    // The index already stands at the first record here, as adding does not move it. The reset
    // matters for the second replay below.
    ASSERT_TRUE(cache.Reset_BandInfoIndex());
    for (int tag = 1; tag <= 3; ++tag)
    {
        // Looked at before each read: the cache must stay uncompleted until the third Out has
        // moved the index past the last record.
        EXPECT_FALSE(cache.IsCompleted());
        BandInfo_Base* out = nullptr;
        ASSERT_TRUE(cache.Out(out));
        std::unique_ptr<BandInfo_Base> owned(out);
        EXPECT_EQ(owned->distance(), tag);
        EXPECT_EQ(owned->expandBuffer().m_validLen, Band_Make().m_validLen);
    }
    EXPECT_TRUE(cache.IsCompleted());
    // Copies handed out were deleted above; the cache still replays.
    ASSERT_TRUE(cache.Reset_BandInfoIndex());
    BandInfo_Base* out = nullptr;
    ASSERT_TRUE(cache.Out(out));
    EXPECT_EQ(out->distance(), 1);
    delete out;
}

TEST(PrintDataCacheTest, ReadingPastTheEndFailsAndKeepsTheIndex)
{
    CPrintDataCache cache;
    BandInfo_Base* out = nullptr;
    EXPECT_FALSE(cache.Out(out));
    EXPECT_EQ(out, nullptr);

    BandInfo_Base record = Record_Make(1);
    ASSERT_TRUE(cache.AddBandInfo(record));
    ASSERT_TRUE(cache.Out(out));
    delete out;
    // Cleared after the delete so that the next check can show that a failed Out leaves the
    // pointer as it was.
    out = nullptr;
    EXPECT_FALSE(cache.Out(out));
    EXPECT_EQ(out, nullptr);
    // The failed read did not advance the index: one new record is readable at once.
    ASSERT_TRUE(cache.AddBandInfo(record));
    // Index 1 with two records: the second one is still unread. Had the failed read moved the
    // index to 2, the cache would look completed here.
    EXPECT_FALSE(cache.IsCompleted());
    ASSERT_TRUE(cache.Out(out));
    delete out;
}

// Clearing drops the records and the ready flag but leaves the index where reading stopped. Code
// that refills a cleared cache has to call Reset_BandInfoIndex before it reads.
TEST(PrintDataCacheTest, ClearKeepsTheReadIndex)
{
    CPrintDataCache cache;
    BandInfo_Base record = Record_Make(1);
    for (int i = 0; i < 3; ++i)
        cache.AddBandInfo(record);
    cache.IsReady_AllPrintData_Set(true);
    // Two of the three records are read, which leaves the index at 2, past the single record added
    // after the clear.
    for (int i = 0; i < 2; ++i)
    {
        BandInfo_Base* out = nullptr;
        ASSERT_TRUE(cache.Out(out));
        delete out;
    }
    ASSERT_TRUE(cache.Clear_AllCache());
    EXPECT_FALSE(cache.IsReady_AllPrintData_Get());
    cache.AddBandInfo(record);
    EXPECT_TRUE(cache.IsCompleted()); // index 2, one record
    cache.Reset_BandInfoIndex();
    EXPECT_FALSE(cache.IsCompleted());
}
