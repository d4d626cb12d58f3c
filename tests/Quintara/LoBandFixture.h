#pragma once
// The band loop of a Lo1 sender on its own: a sender whose job start goes straight to WaitBandInfo as
// the preparation leaves it (first band ahead, a known X run-up) and whose job end stops at
// AllBandSendCompleted, so that band tests depend neither on the job start nor on the job end. The head
// board's jet-out total grows by half the band data, as a board that fired every byte does.
#include "LoFixture.h"

#include <string>
#include <vector>

#include "CPrintParamGlobal.h"
#include "CRyxPtrQueueBuffer.h"
#include "DravikFixture.h"
#include "EPrintType.h"
#include "Serialize_UVParam.h"

namespace lobandtest
{
using namespace lotest;
using draviktest::Log_After;
using draviktest::Log_Mark;

class Lo1Bands : public SendPrintCmd_Lo1
{
public:
    explicit Lo1Bands(int32_t accPixel) : m_acc(accPixel) {}
    ~Lo1Bands() override { StopAndWaitExit(CTiberonClock::Infinite); }

    int32_t PassEnd() const { return m_xPassEndPos; }
    int32_t JetOutExtra() const { return m_jetOutExtra; }
    unsigned JetOutPrev() const { return m_unJetOutPrev.load(); }
    bool HeightSensorStop() const { return m_isHeightSensorStop.load(); }
    int32_t BandsPrinted() const { return m_bandIndex; }
    // The writer's output pool (valid while the job runs).
    CRyxPtrQueueBuffer<BandInfo_Base>* Output() const { return m_pBandInfoQueue; }
    const std::wstring& ColorInfo() const { return *m_pColorInfoString; }

protected:
    bool Print_Job_Start() override
    {
        m_isFirstBand = true;
        m_xAccDis_pixel = m_acc;
        return State_Go(ELoStep::WaitBandInfo);
    }
    bool AllBandSendCompleted() override
    {
        Stop();
        return true;
    }

private:
    int32_t m_acc;
};

class LoBandTest : public LoTest
{
protected:
    static constexpr int32_t Acc_pixel = 100;
    // The fixture's records: 8 fires of 4 bytes, 2 pixels per fire column.
    static constexpr int32_t XStep = 2;

    void SetUp() override
    {
        LoTest::SetUp();
        if (HasFatalFailure())
            return;
        m_bands = new Lo1Bands(Acc_pixel);
        m_sender.reset(m_bands);
        ASSERT_TRUE(Tessaline::PrintParam().PrintType(EPrintType::Job_Scanning));
        draviktest::Emu().HeadJetOut_WordsPerFire_Set(2);
        // Every lamp cures in both directions, without offsets: the range is the printed span.
        SUVCommonParam uv = GC_Helper::UVParam().UVCommonParam();
        uv.LeftUV_MoveLeft_On = uv.LeftUV_MoveRight_On = uv.RightUV_MoveLeft_On = uv.RightUV_MoveRight_On = true;
        ASSERT_TRUE(GC_Helper::UVParam().UVCommonParam_Set(uv, false));
    }

    // The X moves of the job (motor-move records of the main board), in start order.
    static std::vector<SEmuMotorMove> Moves(EEmuMotor motor)
    {
        std::vector<SEmuMotorMove> out;
        for (const SEmuMotorMove& m : draviktest::Emu().MotorMoves_Get())
            if (m.Motor == motor)
                out.push_back(m);
        return out;
    }

    static std::vector<SEmuUvRecord> UvRecords(EEmuUvKind kind)
    {
        std::vector<SEmuUvRecord> out;
        for (const SEmuUvRecord& r : draviktest::Emu().UvRecords_Get())
            if (r.Kind == kind)
                out.push_back(r);
        return out;
    }

    Lo1Bands* m_bands = nullptr;
};
} // namespace lobandtest
