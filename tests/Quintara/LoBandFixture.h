#pragma once
// The band loop of a flatbed sender (any class) on its own: a sender whose job start goes straight to
// WaitBandInfo as the preparation leaves it (first band ahead, a known X run-up) and whose job end stops at
// AllBandSendCompleted, so that band tests depend neither on the job start nor on the job end. The head
// board's jet-out total grows by half the band data, as a board that fired every byte does.
#include "LoFixture.h"

#include <memory>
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

// What a band test reads of a sender of any class.
class LoBandsProbe
{
public:
    virtual ~LoBandsProbe() = default;
    virtual int32_t PassEnd() const = 0;
    virtual int32_t JetOutExtra() const = 0;
    virtual unsigned JetOutPrev() const = 0;
    virtual bool HeightSensorStop() const = 0;
    virtual int32_t BandsPrinted() const = 0;
    virtual int32_t LastStepY() const = 0;
    virtual int32_t StartTarget() const = 0;
    // The writer's output pool (valid while the job runs).
    virtual CRyxPtrQueueBuffer<BandInfo_Base>* Output() const = 0;
    virtual const std::wstring& ColorInfo() const = 0;
    // The end of the band stream runs the class's own AllBandSendCompleted (the sender stops after it).
    virtual void JobEnd_Run(bool run) = 0;
};

template <typename Cls>
class LoBands : public Cls, public LoBandsProbe
{
public:
    explicit LoBands(int32_t accPixel) : m_acc(accPixel) {}
    ~LoBands() override { this->StopAndWaitExit(CTiberonClock::Infinite); }

    int32_t PassEnd() const override { return this->m_xPassEndPos; }
    int32_t JetOutExtra() const override { return this->m_jetOutExtra; }
    unsigned JetOutPrev() const override { return this->m_unJetOutPrev.load(); }
    bool HeightSensorStop() const override { return this->m_isHeightSensorStop.load(); }
    int32_t BandsPrinted() const override { return this->m_bandIndex; }
    int32_t LastStepY() const override { return this->m_lastStepY; }
    int32_t StartTarget() const override { return this->m_xStartTarget; }
    CRyxPtrQueueBuffer<BandInfo_Base>* Output() const override { return this->m_pBandInfoQueue; }
    const std::wstring& ColorInfo() const override { return *this->m_pColorInfoString; }

protected:
    bool Print_Job_Start() override
    {
        this->m_isFirstBand = true;
        this->m_xAccDis_pixel = m_acc;
        return this->State_Go(ELoStep::WaitBandInfo);
    }
    // Stops there, or (JobEnd_Run) runs the class's own step and stops at the step it goes to.
    bool AllBandSendCompleted() override
    {
        if (!m_jobEnd)
        {
            this->Stop();
            return true;
        }
        if (!Cls::AllBandSendCompleted())
            return false;
        this->Stop();
        return true;
    }

public:
    void JobEnd_Run(bool run) override { m_jobEnd = run; }

private:
    int32_t m_acc;
    bool m_jobEnd = false;
};
using Lo1Bands = LoBands<SendPrintCmd_Lo1>;

// The band sender of flatbed class lo (1-4).
inline std::unique_ptr<SendPrintCmd_LoMachine> LoBands_Make(int lo, int32_t accPixel)
{
    switch (lo)
    {
    case 2:
        return std::make_unique<LoBands<SendPrintCmd_Lo2>>(accPixel);
    case 3:
        return std::make_unique<LoBands<SendPrintCmd_Lo3>>(accPixel);
    case 4:
        return std::make_unique<LoBands<SendPrintCmd_Lo4>>(accPixel);
    default:
        return std::make_unique<Lo1Bands>(accPixel);
    }
}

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
        m_probe = m_bands;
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

    // A new band sender of class lo (the one before it ended first); m_probe reads it, m_bands too when
    // it is a Lo1.
    void Bands_Renew(int lo)
    {
        Sender_End();
        m_sender = LoBands_Make(lo, Acc_pixel);
        m_probe = dynamic_cast<LoBandsProbe*>(m_sender.get());
        m_bands = dynamic_cast<Lo1Bands*>(m_sender.get());
        m_lo = lo;
    }
    // The class's step text: its prefix, then the text.
    std::wstring Text(const std::wstring& text) const { return L"Lo" + std::to_wstring(m_lo) + L":" + text; }

    Lo1Bands* m_bands = nullptr;
    LoBandsProbe* m_probe = nullptr;
    int m_lo = 1;
};
} // namespace lobandtest
