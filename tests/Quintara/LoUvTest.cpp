// The flatbed sender's UV lamps on the emulated main board: the power sequence (breakers and UV IO
// status, stopping at the first refused write) and the effective ranges, by direction flags and by lamp
// mode, as the board records them.
#include "CSerialize_Resolution.h"
#include "LoFixture.h"

#include <array>
#include <string>
#include <vector>

#include "CPrintParamGlobal.h"
#include "DravikFixture.h"
#include "CSerialize_UnitConvert.h"
#include "Serialize_UVParam.h"

namespace
{
using namespace lotest;

constexpr uint32_t LoUv_None = 0x7FFFFFFF;
using Range = std::array<uint32_t, 4>;

// A Lo1 sender that is never started: the tests set its origin side and colour group and call the UV
// operations from their own thread.
class Lo1Uv : public SendPrintCmd_Lo1
{
public:
    void Origin_Set(bool atRight) { m_isOriginAtRight = atRight; }
    void ColorInfo_Set(const std::wstring& text) { *m_pColorInfoString = text; }
};

class LoUvTest : public LoTest
{
protected:
    void SetUp() override
    {
        LoTest::SetUp();
        if (HasFatalFailure())
            return;
        m_uv = new Lo1Uv();
        m_sender.reset(m_uv);
        // 23.6 pixels per mm: 20 mm are 472 pixels, 10 mm 236.
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(600, false)); // 23.6 X pixels a millimetre
        ASSERT_EQ(GC_Helper::mm_2_pixel_X(20.0f), 472);
        ASSERT_EQ(GC_Helper::mm_2_pixel_X(10.0f), 236);
        draviktest::Emu().Flatbed_Records_Clear();
    }

    static void Uv_Set(const SUVCommonParam& uv) { ASSERT_TRUE(GC_Helper::UVParam().UVCommonParam_Set(uv, false)); }

    static std::vector<SEmuUvRecord> Records(EEmuUvKind kind)
    {
        std::vector<SEmuUvRecord> out;
        for (const SEmuUvRecord& r : draviktest::Emu().UvRecords_Get())
            if (r.Kind == kind)
                out.push_back(r);
        return out;
    }

    // The power writes as text: "io1" the UV IO status on, "b10" left breaker closed and right open.
    static std::string PowerWrites()
    {
        std::string s;
        for (const SEmuUvRecord& r : draviktest::Emu().UvRecords_Get())
        {
            if (r.Kind == EEmuUvKind::Range)
                continue;
            s += s.empty() ? "" : ",";
            s += r.Kind == EEmuUvKind::UvIo ? "io" + std::to_string(r.Left)
                                            : "b" + std::to_string(r.Left) + std::to_string(r.Right);
        }
        return s;
    }

    // The one range a call wrote.
    static Range LastRange()
    {
        const auto ranges = Records(EEmuUvKind::Range);
        EXPECT_FALSE(ranges.empty());
        return ranges.empty() ? Range{} : ranges.back().Range;
    }

    Lo1Uv* m_uv = nullptr;
};

TEST_F(LoUvTest, PowerOnIsIoThenLeftThenRightAndOffOpensTheBreakersOnBothSidesOfTheIo)
{
    ASSERT_TRUE(m_uv->Uv_Device_Set(true));
    EXPECT_EQ(PowerWrites(), "io1,b10,b11");
    draviktest::Emu().Flatbed_Records_Clear();
    ASSERT_TRUE(m_uv->Uv_Device_Set(false));
    EXPECT_EQ(PowerWrites(), "b01,b00,io0,b00,b00");
}

TEST_F(LoUvTest, PowerOffStopsAtTheFirstRefusedBreaker)
{
    ASSERT_TRUE(m_uv->Uv_Device_Set(true));
    draviktest::Emu().Flatbed_Records_Clear();
    draviktest::Emu().RegisterFault_Inject({0x40E0, true, SEmuRegisterFault::Forever});
    const auto mark = draviktest::Log_Mark();
    EXPECT_FALSE(m_uv->Uv_Device_Set(false));
    // Neither the right breaker nor the UV IO status was touched after the refusal.
    EXPECT_EQ(PowerWrites(), "");
    EXPECT_NE(draviktest::Log_After(mark).find(",Uv_Device_Set,"), std::string::npos);
}

struct SMode2Case
{
    const char* name;
    bool originAtRight;
    EDirectionGeneral direction;
    int first;
    int second;
    // Left lamp offsets (left side, right side) and its flags (moving left, moving right); the right
    // lamp has offsets of 0 and cures in both directions unless rightOff.
    float leftOffsetL_mm;
    float leftOffsetR_mm;
    bool leftMoveLeft;
    bool leftMoveRight;
    bool rightOff;
    float scale;
    const wchar_t* colorInfo;
    bool varnishLeftOff;
    Range expected;
};

TEST_F(LoUvTest, RangeByDirectionFlagsAsTheBoardGetsIt)
{
    using D = EDirectionGeneral;
    const SMode2Case cases[] = {
        // The span's ends may come in either order.
        {"span 500..100", false, D::Positive, 500, 100, 0, 0, true, true, false, 1.0f, L"KCMY", false,
         {100, 500, 100, 500}},
        {"span 100..500", false, D::Positive, 100, 500, 0, 0, true, true, false, 1.0f, L"KCMY", false,
         {100, 500, 100, 500}},
        {"all flags off", false, D::Positive, 100, 500, 0, 0, false, false, true, 1.0f, L"KCMY", false,
         {LoUv_None, LoUv_None, LoUv_None, LoUv_None}},
        // Origin left, moving right: the left side's offset widens the low end.
        {"origin left, positive", false, D::Positive, 1000, 3000, 20, 10, false, true, true, 1.0f, L"KCMY", false,
         {528, 3236, LoUv_None, LoUv_None}},
        // Origin right, moving right (Negative): the offsets change ends.
        {"origin right, negative", true, D::Negative, 1000, 3000, 20, 10, false, true, true, 1.0f, L"KCMY", false,
         {764, 3472, LoUv_None, LoUv_None}},
        {"origin right, positive moves left", true, D::Positive, 1000, 3000, 20, 10, false, true, true, 1.0f, L"KCMY",
         false, {LoUv_None, LoUv_None, LoUv_None, LoUv_None}},
        {"scale 2", false, D::Positive, 1000, 3000, 0, 0, true, true, false, 2.0f, L"KCMY", false,
         {2000, 6000, 2000, 6000}},
        {"scale 2 keeps no range", false, D::Positive, 1000, 3000, 0, 0, false, false, false, 2.0f, L"KCMY", false,
         {LoUv_None, LoUv_None, 2000, 6000}},
        {"varnish only, left lamp off", false, D::Negative, 1000, 3000, 0, 0, true, true, false, 1.0f, L"V", true,
         {LoUv_None, LoUv_None, 1000, 3000}},
        {"varnish only, flag clear", false, D::Negative, 1000, 3000, 0, 0, true, true, false, 1.0f, L"V", false,
         {1000, 3000, 1000, 3000}},
        {"varnish with white", false, D::Positive, 1000, 3000, 0, 0, true, true, false, 1.0f, L"VW", true,
         {1000, 3000, 1000, 3000}},
        {"another single letter", false, D::Positive, 1000, 3000, 0, 0, true, true, false, 1.0f, L"K", true,
         {1000, 3000, 1000, 3000}},
        // An end before position 0 is written as 0, not as its unsigned form (a minimum above the
        // maximum).
        {"end below 0", false, D::Positive, 100, 500, 20, 10, true, true, true, 1.0f, L"KCMY", false,
         {0, 736, LoUv_None, LoUv_None}},
    };
    for (const SMode2Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SUVCommonParam uv;
        uv.LeftUV_LeftOffset_mm = c.leftOffsetL_mm;
        uv.LeftUV_RightOffset_mm = c.leftOffsetR_mm;
        uv.LeftUV_MoveLeft_On = c.leftMoveLeft;
        uv.LeftUV_MoveRight_On = c.leftMoveRight;
        uv.RightUV_MoveLeft_On = uv.RightUV_MoveRight_On = !c.rightOff;
        uv.UVRange_Scale = c.scale;
        uv.Varnish_LeftUV_Off = c.varnishLeftOff;
        Uv_Set(uv);
        m_uv->Origin_Set(c.originAtRight);
        m_uv->ColorInfo_Set(c.colorInfo);
        ASSERT_TRUE(m_uv->Uv_Device_Set(false));
        draviktest::Emu().Flatbed_Records_Clear();
        EXPECT_TRUE(m_uv->UV_Rang_Set_Mode2(c.direction, c.first, c.second));
        EXPECT_EQ(LastRange(), c.expected);
        EXPECT_EQ(Records(EEmuUvKind::Range).size(), 1u);
        // The lamps are powered whatever the range, before it is written.
        EXPECT_EQ(PowerWrites(), "io1,b10,b11");
        const auto all = draviktest::Emu().UvRecords_Get();
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.back().Kind, EEmuUvKind::Range);
    }
}

TEST_F(LoUvTest, RangeByLampModeTakesTheEndsInMoveOrder)
{
    // Origin on the left: Positive moves right, Negative left. No offsets, so a lamp's range is the ends
    // as given; a Negative move takes them the other way round.
    const Range both{1000, 3000, 1000, 3000};
    const Range left{1000, 3000, LoUv_None, LoUv_None};
    const Range right{LoUv_None, LoUv_None, 1000, 3000};
    const Range none{LoUv_None, LoUv_None, LoUv_None, LoUv_None};
    const Range leftBack{3000, 1000, LoUv_None, LoUv_None};
    const Range rightBack{LoUv_None, LoUv_None, 3000, 1000};
    const Range bothBack{3000, 1000, 3000, 1000};
    struct SCase
    {
        int mode;
        Range movingRight;
        Range movingLeft;
    };
    const SCase cases[] = {
        {0, none, none}, {1, right, leftBack}, {2, left, rightBack}, {3, both, bothBack},
        {4, left, leftBack}, {5, right, rightBack}, {6, none, none},
    };
    m_uv->Origin_Set(false);
    ASSERT_TRUE(Tessaline::PrintParam().ColorGroupInfo_Get().ColorInfo != L"V");
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        SUVCommonParam uv;
        uv.UvLampMode = c.mode;
        Uv_Set(uv);
        draviktest::Emu().Flatbed_Records_Clear();
        EXPECT_TRUE(m_uv->UV_Rang_Set(EDirectionGeneral::Positive, 1000, 3000));
        EXPECT_EQ(LastRange(), c.movingRight);
        EXPECT_TRUE(m_uv->UV_Rang_Set(EDirectionGeneral::Negative, 1000, 3000));
        EXPECT_EQ(LastRange(), c.movingLeft);
        // No power switching by this one.
        EXPECT_EQ(PowerWrites(), "");
    }
    // With the origin on the right a Positive move goes left: mode 1 cures with the left lamp.
    m_uv->Origin_Set(true);
    SUVCommonParam uv;
    uv.UvLampMode = 1;
    uv.LeftUV_LeftOffset_mm = 20;
    uv.LeftUV_RightOffset_mm = 10;
    Uv_Set(uv);
    EXPECT_TRUE(m_uv->UV_Rang_Set(EDirectionGeneral::Positive, 1000, 3000));
    EXPECT_EQ(LastRange(), (Range{764, 3472, LoUv_None, LoUv_None}));
}
} // namespace

namespace
{
using namespace lotest;

// What the test reads and sets on a sender of any class.
class IUvProbe
{
public:
    virtual ~IUvProbe() = default;
    virtual bool OriginAtRight() const = 0;
    virtual bool UvOriginAtRight() const = 0;
    virtual void ColorInfo_Set(const std::wstring& text) = 0;
    virtual void HeadRegisters_Dump() = 0;
};

// A sender of class Cls whose job ends right after its start (the number without a step), so that
// Prepare has read the board's origin side; the test then calls the UV operations on it.
template <typename Cls>
class LoUvClass : public LoJump<Cls>, public IUvProbe
{
public:
    using LoJump<Cls>::LoJump;
    bool OriginAtRight() const override { return this->m_isOriginAtRight; }
    bool UvOriginAtRight() const override { return this->m_isUvOriginAtRight; }
    void ColorInfo_Set(const std::wstring& text) override { *this->m_pColorInfoString = text; }
    void HeadRegisters_Dump() override { this->Read_HeadBord_Reg(); }
};

template <typename Cls>
std::unique_ptr<SendPrintCmd_LoMachine> UvClass_Make(int noStep, IUvProbe*& probe)
{
    auto made = std::make_unique<LoUvClass<Cls>>(noStep);
    probe = made.get();
    return made;
}

struct SUvClass
{
    int lo;
    int noStep;
};

// What the four classes do differently with the UV lamps: which member keeps the origin side the range
// computation reads (the base's for Lo1; the others leave it at "right" and keep their own), the varnish
// rule (Lo3 without the flag) and the head-board register pages dumped (Lo3 two, as two records).
TEST_F(LoUvTest, TheClassesDifferencesInOriginSideVarnishRuleAndRegisterPages)
{
    const SUvClass classes[] = {{1, 67}, {2, 64}, {3, 63}, {4, 64}};
    const struct
    {
        int lo;
        bool baseMemberFollowsBoard;
        bool varnishWithoutFlagDarkensLeft;
        int pages;
    } expected[] = {{1, true, false, 1}, {2, false, false, 1}, {3, false, true, 2}, {4, false, false, 1}};
    for (size_t i = 0; i < std::size(classes); ++i)
    {
        const auto& c = classes[i];
        const auto& e = expected[i];
        SCOPED_TRACE("Lo" + std::to_string(c.lo));
        // The board's origin is on the left: a Positive move goes right.
        draviktest::Emu().MachineOrigin_AtRight_Set(false);
        IUvProbe* probe = nullptr;
        std::unique_ptr<SendPrintCmd_LoMachine> made;
        switch (c.lo)
        {
        case 1: made = UvClass_Make<SendPrintCmd_Lo1>(c.noStep, probe); break;
        case 2: made = UvClass_Make<SendPrintCmd_Lo2>(c.noStep, probe); break;
        case 3: made = UvClass_Make<SendPrintCmd_Lo3>(c.noStep, probe); break;
        default: made = UvClass_Make<SendPrintCmd_Lo4>(c.noStep, probe); break;
        }
        Job_Renew(std::move(made));
        ASSERT_TRUE(Job_Start({}));
        ASSERT_TRUE(Job_Ends());
        SendPrintCmd_LoMachine& s = *m_sender;
        // Only Lo1 hands the board's side to the base member; the others keep their own copy of it.
        EXPECT_EQ(probe->OriginAtRight(), !e.baseMemberFollowsBoard);
        EXPECT_EQ(probe->UvOriginAtRight(), e.baseMemberFollowsBoard);

        // The range follows the side the class keeps: origin left, moving right, the left lamp's 20 mm
        // on the low end and 10 mm on the high end (a class reading the other member would see a left
        // move and give no range).
        SUVCommonParam uv;
        uv.LeftUV_LeftOffset_mm = 20;
        uv.LeftUV_RightOffset_mm = 10;
        uv.LeftUV_MoveRight_On = true;
        uv.RightUV_MoveRight_On = true;
        Uv_Set(uv);
        probe->ColorInfo_Set(L"KCMY");
        draviktest::Emu().Flatbed_Records_Clear();
        s.UV_Rang_Set_Mode2(EDirectionGeneral::Positive, 1000, 3000);
        EXPECT_EQ(LastRange(), (Range{528, 3236, 1000, 3000}));

        // Varnish only, the flag clear: Lo3 darkens the left lamp all the same; with the flag every
        // class does.
        probe->ColorInfo_Set(L"V");
        s.UV_Rang_Set_Mode2(EDirectionGeneral::Positive, 1000, 3000);
        EXPECT_EQ(LastRange(), e.varnishWithoutFlagDarkensLeft ? (Range{LoUv_None, LoUv_None, 1000, 3000})
                                                               : (Range{528, 3236, 1000, 3000}));
        uv.Varnish_LeftUV_Off = true;
        Uv_Set(uv);
        s.UV_Rang_Set_Mode2(EDirectionGeneral::Positive, 1000, 3000);
        EXPECT_EQ(LastRange(), (Range{LoUv_None, LoUv_None, 1000, 3000}));

        // The register dump: page 0x41, and for Lo3 page 0x42 as a record of its own.
        const std::string mark = draviktest::Log_Mark();
        probe->HeadRegisters_Dump();
        const std::string info = draviktest::Log_After(mark, "Info");
        EXPECT_NE(info.find("[0x4100-0x410F]:"), std::string::npos) << info;
        EXPECT_NE(info.find("[0x41F0-0x41FF]:"), std::string::npos);
        EXPECT_EQ(info.find("[0x4200-0x420F]:") != std::string::npos, e.pages == 2) << info;
        EXPECT_EQ(info.find("[0x42F0-0x42FF]:") != std::string::npos, e.pages == 2);
        if (e.pages == 2)
        {
            EXPECT_NE(info.find("\r[0x4200-0x420F]:"), std::string::npos) << "the second page begins with a return";
        }
    }
}
} // namespace
