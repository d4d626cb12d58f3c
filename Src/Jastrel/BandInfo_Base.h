#pragma once
// The record of one step of a print job on its way to the senders: a band of board data with its
// pass data, or a command without data (a move, the start or end of a colour group …). Records are
// reused through pools, so a producer sets every field the new type needs.
#include <cstdint>
#include <memory>

#include "CBandData.h"
#include "EAxisPosition.h"
#include "EMotorId.h"
#include "EPrintSpeedMode.h"
#include "ExpandBuffer.h"

class CBoardBandHome;

enum class EBandInfoType : int32_t
{
    None = 0,
    PrintData = 1,
    Move = 2,
    GotoOrigin_X = 3,
    ProcessBeforeEndMove = 4,
    ExtraPass = 5,
    ColorGroup_PrintData_Start = 6,
    ColorGroup_PrintData_End = 7,
};

class BandInfo_Base
{
public:
    BandInfo_Base() = default;
    explicit BandInfo_Base(EBandInfoType type) : m_type(type) {}
    BandInfo_Base(const BandInfo_Base& other) { clone_from(other); }
    BandInfo_Base& operator=(const BandInfo_Base& other)
    {
        clone_from(other);
        return *this;
    }

    virtual ~BandInfo_Base();
    virtual void TestFunc() {}
    // A deep copy on the heap; the caller owns it.
    virtual BandInfo_Base* clone();

    // Copies every field, the board data included (copied, not shared); false only when the memory
    // for the bytes cannot be had.
    bool clone_from(const BandInfo_Base& other);
    // Takes the band's geometry, attributes and bytes; the other fields stay.
    bool BandData_Init(const CBandData& band);
    // As BandData_Init, but the band's bytes are lent, not copied: the record carries the band's own
    // buffer (the band keeps the record's meanwhile) until BandData_Return, which the record's pool
    // runs when the record comes back free, hands the bytes back and the band to its home. A band
    // lent before goes back first.
    void BandData_Lend(CBandData& band, std::shared_ptr<CBoardBandHome> home);
    // Gives a lent band back (nothing without one).
    void BandData_Return();
    bool BandData_Lent() const { return m_lentBand != nullptr; }
    // Moves a record into this one: every field as clone_from gives them, the bytes (and a band they
    // are lent from) handed over without a copy, this record's own buffer going to `from` for its
    // next fill. A band this record had lent goes back first.
    void Record_Take(BandInfo_Base& from);
    // The capacity of the bytes the record owns (those it holds, or while it carries a lent band's
    // bytes, its own that the band keeps): what the record holds on the road's budget.
    int64_t OwnBytes_Capacity() const;

    EBandInfoType type() const { return m_type; }
    void type(EBandInfoType value) { m_type = value; }
    EMotorId motorId() const { return m_motorId; }
    void motorId(EMotorId value) { m_motorId = value; }
    EAxisPosition axisPosition() const { return m_axisPosition; }
    void axisPosition(EAxisPosition value) { m_axisPosition = value; }
    int distance() const { return m_distance; }
    void distance(int value) { m_distance = value; }
    int targetPosition() const { return m_targetPosition; }
    void targetPosition(int value) { m_targetPosition = value; }
    const CBandData::SProperty& bandData_Property() const { return m_bandData_Property; }
    void bandData_Property(const CBandData::SProperty& value) { m_bandData_Property = value; }
    const CBandData::SProperty_1& bandData_Property_1() const { return m_bandData_Property_1; }
    void bandData_Property_1(const CBandData::SProperty_1& value) { m_bandData_Property_1 = value; }
    const ExpandBuffer& expandBuffer() const { return m_expandBuffer; }
    bool expandBuffer(const ExpandBuffer& value);
    // The bytes themselves, for work in place (the print process cuts and widens a record's data
    // without another copy); the caller keeps the valid length within the capacity.
    ExpandBuffer& expandBuffer_Ref() { return m_expandBuffer; }
    int FrameCountOfEachFire() const { return m_frameCountOfEachFire; }
    void FrameCountOfEachFire_Set(int value) { m_frameCountOfEachFire = value; }
    int FireCount_Get() const { return m_fireCount; }
    void FireCount_Set(int value) { m_fireCount = value; }
    int XStartPrintPos_Get() const { return m_xStartPrintPos; }
    void XStartPrintPos_Set(int value) { m_xStartPrintPos = value; }
    EPrintSpeedMode speed_x() const { return m_speed_x; }
    void speed_x(EPrintSpeedMode value) { m_speed_x = value; }
    int x_increaseDistance() const { return m_x_increaseDistance; }
    void x_increaseDistance(int value) { m_x_increaseDistance = value; }
    int ByteCountOfEachFire_Get() const { return m_byteCountOfEachFire; }
    void ByteCountOfEachFire_Set(int value) { m_byteCountOfEachFire = value; }
    int Buffer_Valid_Len() const { return m_buffer_Valid_Len; }
    void Buffer_Valid_Len(int value) { m_buffer_Valid_Len = value; }

private:
    EBandInfoType m_type = EBandInfoType::None;
    EMotorId m_motorId = EMotorId::None;
    EAxisPosition m_axisPosition = EAxisPosition::None;
    int32_t m_distance = 0;
    int32_t m_targetPosition = 0;
    CBandData::SProperty m_bandData_Property{};
    CBandData::SProperty_1 m_bandData_Property_1;
    ExpandBuffer m_expandBuffer;
    int32_t m_frameCountOfEachFire = 0;
    int32_t m_fireCount = 0;
    int32_t m_xStartPrintPos = 0;
    EPrintSpeedMode m_speed_x = EPrintSpeedMode::Low;
    int32_t m_x_increaseDistance = 0;
    int32_t m_byteCountOfEachFire = 0;
    int32_t m_buffer_Valid_Len = 0;
    // The board band whose bytes m_expandBuffer holds while they are lent, and where it goes back.
    CBandData* m_lentBand = nullptr;
    std::shared_ptr<CBoardBandHome> m_lentHome;
};
