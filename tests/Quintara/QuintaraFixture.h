#pragma once
// Job sending against the emulated printer: the maintenance fixture (packet link, clock sped up 10x,
// motion model on with short moves, printer status Ready with its transitions recorded, bus recorder,
// settings in the test's temporary folder) plus the job's band-record pool, records of every type
// with a small board band, the emulator's decoded band commands, and the count of running thread
// bodies, which must be back to its value before the test when the test ends.
//
// Reuse: derive from quintaratest::QuintaraTest. Channels_Restart(n) brings the stack up with n data
// channels. Every wait goes through Eventually / Ends (bounded).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BandInfo_Base.h"
#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CRyxPtrQueueBuffer.h"
#include "CustomThreadBase.h"
#include "EmuMotion.h"
#include "UmbriskFixture.h"

namespace quintaratest
{
using draviktest::Emu;
using proceduretest::Posted;
using tarnoveltest::EndBound_ms;
using tarnoveltest::Eventually;

// The band command of a record as the emulator decoded it, and the records of one channel.
inline std::vector<SEmuBandCommand> BandCommands(int channel = -1) { return Emu().BandCommands_Get(channel); }

// One record of the job's pool, with the fields the senders read.
struct SRecordShape
{
    EBandInfoType type = EBandInfoType::PrintData;
    // Print data (type 1).
    int32_t xStart = 1000;
    int32_t fireCount = 8;
    int32_t bytesPerFire = 4;
    EScanDirection_X dir = EScanDirection_X::Left2Right;
    int32_t yStep = 0;
    float progress = 0.0f;
    int32_t index = 0;
    EPrintSpeedMode speed = EPrintSpeedMode{};
    // Extra X travel at the end of the span (print bands and type-5 extra passes).
    int32_t xIncrease = 0;
    // Moves (types 2-4).
    EMotorId motor = EMotorId::None;
    EAxisPosition axisPosition = EAxisPosition{};
    int32_t distance = 0;
    int32_t target = 0;
};

// A new record: type 1 carries fireCount x bytesPerFire bytes of board data (byte i = i mod 251, so a
// misplaced byte shows), one line per fire; other types carry what their fields say.
inline BandInfo_Base* Record_Make(const SRecordShape& shape)
{
    auto* record = new BandInfo_Base(shape.type);
    record->motorId(shape.motor);
    record->axisPosition(shape.axisPosition);
    record->distance(shape.distance);
    record->targetPosition(shape.target);
    if (shape.type == EBandInfoType::PrintData)
    {
        const int64_t bytes = int64_t(shape.fireCount) * shape.bytesPerFire;
        ExpandBuffer data;
        EXPECT_TRUE(bytes >= 0 && bytes < (int64_t(1) << 30));
        EXPECT_TRUE(data.buffer_valid_len(static_cast<int>(bytes), true, true));
        for (int64_t i = 0; i < bytes; ++i)
            data.m_buffer[i] = static_cast<uint8_t>(i % 251);
        EXPECT_TRUE(record->expandBuffer(data));
        CBandData::SProperty property;
        property.Width = shape.bytesPerFire * 8;
        property.Height = shape.fireCount;
        property.BitsPerPixel = 1;
        property.BytesPerLine = shape.bytesPerFire;
        property.AlignBytesPerLine = 1;
        record->bandData_Property(property);
        CBandData::SProperty_1 attributes;
        attributes.Index = shape.index;
        attributes.ScanDir_X = shape.dir;
        attributes.yStep = shape.yStep;
        attributes.fireCount = shape.fireCount;
        attributes.print_progress = shape.progress;
        record->bandData_Property_1(attributes);
        record->FireCount_Set(shape.fireCount);
        record->ByteCountOfEachFire_Set(shape.bytesPerFire);
        record->XStartPrintPos_Set(shape.xStart);
        record->speed_x(shape.speed);
        record->Buffer_Valid_Len(static_cast<int>(bytes));
        record->x_increaseDistance(shape.xIncrease);
    }
    else if (shape.type == EBandInfoType::ExtraPass)
    {
        // An extra pass carries no data: only its span, direction, Y step and speed, as the kernel
        // fills them.
        CBandData::SProperty_1 attributes;
        attributes.ScanDir_X = shape.dir;
        attributes.yStep = shape.yStep;
        record->bandData_Property_1(attributes);
        record->FireCount_Set(shape.fireCount);
        record->XStartPrintPos_Set(shape.xStart);
        record->x_increaseDistance(shape.xIncrease);
        record->speed_x(shape.speed);
    }
    return record;
}

// The job's band-record pool as the kernel fills it: Push puts a record into the full list (taking an
// empty one for it, or growing the pool), Complete marks the end of the stream.
class BandPool
{
public:
    explicit BandPool(int capacity = 64)
    {
        std::vector<BandInfo_Base*> none;
        m_pool.Create(none, "BandInfo_Base", capacity);
    }
    CRyxPtrQueueBuffer<BandInfo_Base>* Get() { return &m_pool; }

    bool Push(const SRecordShape& shape)
    {
        BandInfo_Base* slot = nullptr;
        std::unique_ptr<BandInfo_Base> made(Record_Make(shape));
        if (m_pool.empty_pop(slot, 0) && slot != nullptr)
        {
            *slot = *made;
        }
        else
        {
            // A fresh record of the pool's own: grow it by one.
            slot = made.release();
            if (!m_pool.element_expand(slot))
            {
                delete slot;
                return false;
            }
            ++m_created;
            BandInfo_Base* taken = nullptr;
            if (!m_pool.empty_pop(taken, 0) || taken == nullptr)
                return false;
            // A record the sender gave back meanwhile comes out first: it takes the new record's
            // contents, and the new one stays in the pool as a free record.
            if (taken != slot)
                *taken = *slot;
            slot = taken;
        }
        return m_pool.full_push(slot, 1000);
    }
    void Complete() { m_pool.complete_flag_set(); }
    int Waiting() const { return m_pool.full_element_count(); }
    int Free() const { return m_pool.empty_element_count(); }
    // Records the pool holds: one per push that found no free record (how many depends on how soon the
    // sender gives records back).
    int Created() const { return m_created; }

private:
    CRyxPtrQueueBuffer<BandInfo_Base> m_pool;
    int m_created = 0;
};

class QuintaraTest : public umbrisktest::UmbriskTest
{
protected:
    void SetUp() override
    {
        umbrisktest::UmbriskTest::SetUp();
        if (HasFatalFailure())
            return;
        Motion_Fast();
        m_threadsBefore = CustomThreadBase::RunningCount();
    }

    void TearDown() override
    {
        const bool settled = Eventually([this] { return CustomThreadBase::RunningCount() == m_threadsBefore; });
        EXPECT_TRUE(settled) << "thread bodies still running: " << CustomThreadBase::RunningCount() << ", before "
                             << m_threadsBefore;
        umbrisktest::UmbriskTest::TearDown();
    }

    // The stack again with channels data channels (one main board each); motion on and fast again.
    void Channels_Restart(uint8_t channels)
    {
        Stack_Stop();
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork, channels));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        PS_Helper::Transitions_Clear();
        Motion_On();
        Motion_Fast();
        m_threadsBefore = CustomThreadBase::RunningCount();
    }

    // Every axis moves in 5 ms of clock time, so moves of a job cost next to nothing.
    static void Motion_Fast()
    {
        Motion_On();
        for (EEmuAxis axis : {EEmuAxis::X, EEmuAxis::Y, EEmuAxis::Y2, EEmuAxis::Z, EEmuAxis::Tray, EEmuAxis::Wiper})
        {
            SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(axis);
            fixture.MoveTime_ms = 5;
            CEmuMotion::Instance().Fixture_Set(axis, fixture);
        }
    }

    int m_threadsBefore = 0;
};
} // namespace quintaratest
