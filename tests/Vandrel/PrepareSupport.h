#pragma once
// A print process whose band preparation is called directly, with a data processor that only answers,
// and band records filled with bytes that name their fire; for the band-preparation and white-margin
// tests. The process's thread never runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "BandInfo_Base.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "ELocationType_X.h"
#include "GC_Helper.h"
#include "Print_Data_Base.h"
#include "Print_Process_Base.h"

namespace preparetest
{
// Answers the band preparation asks for; the thread is never started.
class CAnswerProcessor : public Print_Data_Base
{
public:
    ~CAnswerProcessor() override { Thread_End(); }

    bool OneLoop() override { return false; }
    bool Create() override { return false; }
    CRyxPtrQueueBuffer<BandInfo_Base>* OutputProcessor_Get() override { return nullptr; }
    int BitsPerPixel() override { return bits; }
    int XJobResolution_Get() override { return 720; }
    int XFireResolution_Get() override { return 720; }
    EPrintSpeedMode XSpeed_Get() override { return speed; }
    EWaveformMode WaveformMode_Get() override { return waveform; }
    EDotSizeMode DotSizeMode_Get() override { return dotSize; }
    int StepValue_Of_PrepareJobSpace_Y() override { return 0; }
    bool JobInfo_2_PrintParamGlobal() override { return true; }
    bool JumpWhite_X() override { return jumpWhite; }

    int bits = 1;
    EPrintSpeedMode speed = EPrintSpeedMode::High;
    EWaveformMode waveform = EWaveformMode::_None;
    EDotSizeMode dotSize = EDotSizeMode::_3_Big;
    bool jumpWhite = false;
};

// The data procedures a derived process serves: the normal one, or a Lo form.
enum class EProcedure
{
    Normal,
    Lo1,
    Lo2,
};

class CPrepareProcess : public Print_Process_Base
{
public:
    explicit CPrepareProcess(EProcedure procedure = EProcedure::Normal) : m_procedure(procedure)
    {
        m_dataProcessor = m_answers = new CAnswerProcessor();
        m_xStep = 4;
    }
    ~CPrepareProcess() override { Thread_End(); }

    CAnswerProcessor& Answers() { return *m_answers; }
    void XStep_Set(int step) { m_xStep = step; }
    void XOrigin_Set(int pixel) { m_xOrigin_pixel = pixel; }
    void OriginType_Set(ELocationType_X type) { m_originType_X = static_cast<int>(type); }

    using Print_Process_Base::AdjustCurBand_xMoveDistance_ByNextBandStartPos;
    using Print_Process_Base::Init_Param;
    using Print_Process_Base::Initialize_WaveformMode;
    using Print_Process_Base::PrepareBand;
    using Print_Process_Base::PrepareBand_PrintData_XStartPrintPos;
    using Print_Process_Base::XOrigin_Get;

    // As the processes of the Lo data procedures do it (public here for the tests).
    bool AdjustCurBand_ByNextBandStartPos(BandInfo_Base& current, const BandInfo_Base& next) override
    {
        if (m_procedure == EProcedure::Normal)
            return Print_Process_Base::AdjustCurBand_ByNextBandStartPos(current, next);
        return AdjustCurBand_xMoveDistance_ByNextBandStartPos(current, next);
    }

protected:
    bool New_DataProcessor() override { return false; }

    // As the processes of the Lo data procedures do it.
    bool PrepareBand_PrintData(BandInfo_Base& band) override
    {
        switch (m_procedure)
        {
        case EProcedure::Lo1: return PrepareBand_PrintData_Lo1(band);
        case EProcedure::Lo2: return PrepareBand_PrintData_Lo2(band);
        default: return Print_Process_Base::PrepareBand_PrintData(band);
        }
    }
    bool PrepareBand_PrintData_JumpWhite_X(BandInfo_Base& band) override
    {
        switch (m_procedure)
        {
        case EProcedure::Lo1: return PrepareBand_PrintData_JumpWhite_X_Lo1(band);
        case EProcedure::Lo2: return PrepareBand_PrintData_JumpWhite_X_Lo2(band);
        default: return Print_Process_Base::PrepareBand_PrintData_JumpWhite_X(band);
        }
    }

private:
    EProcedure m_procedure;
    CAnswerProcessor* m_answers = nullptr; // owned by the base as m_dataProcessor
};

// Data option words 4 (board layout), 5 (bit-plane order) and 6 (printer bits).
inline void Words_Set(int layout, int order, int printerBits)
{
    SDPOption_Common common = GC_Helper::DPOption().Common();
    common.Words[SDPOption_Common::Word_XPassVariant] = layout;
    common.Words[SDPOption_Common::Word_BitPlaneOrder] = order;
    common.Words[SDPOption_Common::Word_TargetBitsPerPixel] = printerBits;
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
}

inline void OriginType_Store(ELocationType_X type)
{
    SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
    origin.X = type;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, false));
}

inline void JumpWhite_Store(bool x, bool y)
{
    SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
    basic.JumpWhite_X = x;
    basic.JumpWhite_Y = y;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));
}

// A print-data record of `fires` fires of `bytesPerFire` bytes; byte b of fire f is (f * 7 + b) & 0xFF,
// so the bytes tell which fire they came from.
inline BandInfo_Base Fires_Record(int fires, int bytesPerFire, EScanDirection_X direction = EScanDirection_X::Left2Right)
{
    BandInfo_Base record(EBandInfoType::PrintData);
    std::vector<uint8_t> bytes(static_cast<size_t>(fires) * bytesPerFire);
    for (int f = 0; f < fires; ++f)
        for (int b = 0; b < bytesPerFire; ++b)
            bytes[size_t(f) * bytesPerFire + b] = static_cast<uint8_t>(f * 7 + b);
    ExpandBuffer data;
    EXPECT_TRUE(data.buffer(bytes.data(), static_cast<int>(bytes.size())));
    EXPECT_TRUE(record.expandBuffer(data));
    record.FireCount_Set(fires);
    record.ByteCountOfEachFire_Set(bytesPerFire);
    CBandData::SProperty_1 attributes;
    attributes.ScanDir_X = direction;
    record.bandData_Property_1(attributes);
    return record;
}

// The fire numbers the record's bytes came from (-1 for a fire whose bytes are not one fire's, as the
// blank fires are).
inline std::vector<int> Fires_Of(const BandInfo_Base& record, int bytesPerFire)
{
    std::vector<int> fires;
    const ExpandBuffer& data = record.expandBuffer();
    for (int at = 0; at + bytesPerFire <= data.m_validLen; at += bytesPerFire)
    {
        int fire = -1;
        for (int f = 0; f < 256 && fire < 0; ++f)
        {
            bool same = true;
            for (int b = 0; b < bytesPerFire && same; ++b)
                same = data.m_buffer[at + b] == static_cast<uint8_t>(f * 7 + b);
            if (same)
                fire = f;
        }
        fires.push_back(fire);
    }
    return fires;
}

inline std::vector<int> Range(int first, int count)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(first + i);
    return out;
}
} // namespace preparetest
