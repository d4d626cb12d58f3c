#include "UXPass_Normal.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "CBitOperator.h"
#include "CCustomBoostLog.h"
#include "CDPHelper.h"
#include "CMaskData_Base.h"
#include "CTiberonClock.h"
#include "StaticHelper.h"

namespace
{
constexpr uint32_t kPoolWait_ms = 100;
constexpr uint32_t kExitWait_ms = 5000;
// One output band per X pass; a mask never has more passes than this.
constexpr int kXPassCount_Max = 64;

// Copies count bits of source (from bit 0) to every line of band at bit offset, clipped to the line's
// first validBits bits: nothing is written outside the pixels of a line. Zeroing, for a band made
// uncleared: every byte of a line the copy leaves is zeroed first and the copy then writes its bits (a
// shared edge byte keeps its zero bits), so each byte is written once where a cleared band would be
// written whole and then again; nothing to copy zeroes the whole band.
void Lines_BitCopy(CBandData& band, int64_t validBits, const uint8_t* source, int64_t sourceStride, int64_t offset,
                   int64_t count, bool zeroing = false)
{
    int64_t sourceBit = 0;
    if (offset < 0)
    {
        sourceBit = -offset;
        count += offset;
        offset = 0;
    }
    count = std::min(count, validBits - offset);
    if (count <= 0 || source == nullptr)
    {
        if (zeroing && band.m_validLen > 0)
            std::memset(band.m_buffer, 0, static_cast<size_t>(band.m_validLen));
        return;
    }
    const int64_t bytesPerLine = band.BytesPerLine();
    const int64_t headBytes = (offset + 7) / 8;
    const int64_t tailFirst = (offset + count) / 8;
    for (int64_t y = 0; y < band.Height(); ++y)
    {
        uint8_t* line = band.m_buffer + y * bytesPerLine;
        if (zeroing)
        {
            std::memset(line, 0, static_cast<size_t>(headBytes));
            if (tailFirst < bytesPerLine)
                std::memset(line + tailFirst, 0, static_cast<size_t>(bytesPerLine - tailFirst));
        }
        CBitOperator::BitCopy(source + y * sourceStride, sourceBit, line, offset, count, bytesPerLine);
    }
}

// Sets bits [offset, offset + count) of every line to 1, clipped to the line's first validBits bits.
void Lines_BitFill(CBandData& band, int64_t validBits, int64_t offset, int64_t count)
{
    const int64_t begin = std::max<int64_t>(offset, 0);
    const int64_t end = std::min<int64_t>(offset + count, validBits);
    if (begin >= end)
        return;
    const int64_t firstFull = (begin + 7) / 8;
    const int64_t lastFull = end / 8; // bytes [firstFull, lastFull) are whole
    for (int64_t y = 0; y < band.Height(); ++y)
    {
        uint8_t* line = band.m_buffer + y * band.BytesPerLine();
        if (firstFull > lastFull)
        {
            // Begin and end lie in one byte.
            line[begin / 8] |= static_cast<uint8_t>((0xFFu >> (begin % 8)) & (0xFF00u >> (end % 8 ? end % 8 : 8)));
            continue;
        }
        if (begin % 8)
            line[begin / 8] |= static_cast<uint8_t>(0xFFu >> (begin % 8));
        if (lastFull > firstFull)
            std::memset(line + firstFull, 0xFF, static_cast<size_t>(lastFull - firstFull));
        if (end % 8)
            line[end / 8] |= static_cast<uint8_t>(0xFF00u >> (end % 8));
    }
}
} // namespace

UXPass_Normal::UXPass_Normal() = default;

UXPass_Normal::~UXPass_Normal()
{
    KLOG_SCOPE();
    if (!StopAndWaitExit(kExitWait_ms))
    {
        KLOG(Error) << "failure: \"UXPass_Normal\" still runs after " << kExitWait_ms << " ms";
        Wait_Exit(CTiberonClock::Infinite);
    }
    // A thread that ran gave its bands back in Finally; one that never started holds none.
    delete m_inputBand;
    m_inputBand = nullptr;
    OutputProcessor_Release();
}

bool UXPass_Normal::Create(const SInParam& param)
{
    KLOG_SCOPE();
    if (joinable() || param.input == nullptr || param.maskData == nullptr)
    {
        KLOG(Error) << "failure: no input pool or mask, or the stage runs already";
        return false;
    }
    const int xPassCount = param.maskData->XResPass();
    if (xPassCount < 1 || xPassCount > kXPassCount_Max)
    {
        KLOG(Error) << "failure: XResPass = " << xPassCount;
        return false;
    }
    // The fraction's blanking steps by its denominator and takes the band index modulo it.
    if (param.nozzleFraction.Denominator() < 1)
    {
        KLOG(Error) << "failure: nozzle fraction " << param.nozzleFraction.Numerator() << " / "
                    << param.nozzleFraction.Denominator();
        return false;
    }
    UXPass_Base::Create(param);
    m_xPassCount = xPassCount;
    if (!OutputProcessor_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Start("UXPass_Normal"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool UXPass_Normal::OutputProcessor_Create()
{
    KLOG_SCOPE();
    if (m_output)
        return true;
    auto pool = std::make_unique<CBandDataQueueBuffer>();
    if (!pool->Create_Growing("CXPass_Normal", m_xPassCount))
    {
        KLOG(Error) << "failure: output pool";
        return false;
    }
    pool->DataLocation(m_inParam.input->DataLocation());
    m_output = std::move(pool);
    return true;
}

void UXPass_Normal::OutputProcessor_Release()
{
    delete m_outputBand;
    m_outputBand = nullptr;
    m_output.reset();
}

bool UXPass_Normal::Prepare()
{
    KLOG_SCOPE();
    if (!UXPass_Base::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 1;
    return true;
}

void UXPass_Normal::Held_Release()
{
    KLOG_SCOPE();
    if (m_inputBand != nullptr && m_inParam.input->empty_push(m_inputBand, kPoolWait_ms))
        m_inputBand = nullptr;
    if (m_outputBand != nullptr && m_output->empty_push(m_outputBand, kPoolWait_ms))
        m_outputBand = nullptr;
    if (m_inputBand != nullptr || m_outputBand != nullptr)
        KLOG(Error) << "failure: a held band cannot go back to its pool";
}

bool UXPass_Normal::OneLoop()
{
    const int state = m_processState;
    bool ok = true;
    switch (state)
    {
    case 1:
        ok = Initialize();
        m_processState = 2;
        break;
    case 2:
        m_processState = Input_Get() ? 4 : 3;
        break;
    case 3:
        m_processState = Judge_Complete_Flag() ? 13 : 2;
        break;
    case 4:
        ok = Process_Prepare();
        m_processState = 5;
        break;
    case 5:
        ok = X_Pass_Split();
        m_processState = 6;
        break;
    case 6:
        ok = supportBit_Band();
        m_processState = 7;
        break;
    case 7:
        ok = extendWidth_Band();
        m_processState = 8;
        break;
    case 8:
        ok = JumpWhite_Calculate();
        m_processState = 9;
        break;
    case 9:
        if (Judge_OutputBuffer())
            m_processState = 10;
        break;
    case 10:
        ok = Process();
        m_processState = 11;
        break;
    case 11:
        m_processState = Process_Complete();
        break;
    case 12:
        ok = Input_Release();
        m_processState = 2;
        break;
    case 13:
        return Last_Procedure();
    default:
        ok = false;
        break;
    }
    if (!ok)
    {
        KLOG_SCOPE();
        if (!IsStop())
            KLOG(Error) << "m_processState = " << state;
        Stop();
        return false;
    }
    return true;
}

bool UXPass_Normal::Initialize()
{
    m_bandIndex = 0;
    m_lastStripeY = -m_inParam.inkStripeInterval;
    return true;
}

bool UXPass_Normal::Input_Get()
{
    if (!m_inParam.input->full_pop(m_inputBand, kPoolWait_ms))
        return false;
    m_inputBand->empty(m_inParam.jumpWhite_X && m_inputBand->IsContentEmpty_Check());
    RemoveAbandonNozzleData(*m_inputBand);
    return true;
}

bool UXPass_Normal::Judge_Complete_Flag() const
{
    return m_inParam.input->complete_flag_get() && !m_inParam.input->full_wait_pop(0);
}

bool UXPass_Normal::Process_Prepare()
{
    m_xPassIndex = 0;
    return true;
}

bool UXPass_Normal::Init_CurBandParam()
{
    const SInParam& p = m_inParam;
    m_scanDir = CDPHelper::ScanDirection_Get(p.xScanMode, p.xFirstScanDirection, m_bandIndex);
    if (m_scanDir == EScanDirection_X::Left2Right)
    {
        m_unitPad_Left = p.xOffset_Left2Right;
        m_unitPad_Right = p.xMaxOffset_Left2Right - p.xOffset_Left2Right;
    }
    else
    {
        m_unitPad_Left = p.xMaxOffset_Right2Left - p.xOffset_Right2Left;
        m_unitPad_Right = p.xOffset_Right2Left;
    }
    m_margin_Left = p.spitSlotParam.leftWidth + p.inkStripeParam.leftWidth + m_unitPad_Left;
    m_margin_Right = p.spitSlotParam.rightWidth + p.inkStripeParam.rightWidth + m_unitPad_Right;
    return true;
}

bool UXPass_Normal::X_Pass_Split()
{
    KLOG_SCOPE();
    Init_CurBandParam();
    // Without a split (or split into one pass) the band has one pass, the whole unit band: it is worked
    // on in place (it goes back to its pool only once its pass is out), where a copy would be one more
    // band per unit held beside the pools. A band holding other than its geometry's bytes is copied,
    // as the copy evens that out.
    CBandData& input = *m_inputBand;
    const bool inPlace = (!m_inParam.xPassSplit || m_xPassCount == 1) && input.Geometry_Check() &&
                         input.m_validLen == int64_t(input.BytesPerLine()) * input.Height();
    m_passSource = inPlace ? m_inputBand : &m_xPassBand;
    const bool ok = inPlace || (m_inParam.xPassSplit ? input.Extract_XPass(m_xPassCount, m_xPassIndex, m_xPassBand)
                                                     : input.clone_to(m_xPassBand));
    if (!ok)
    {
        KLOG(Error) << "failure: X pass " << m_xPassIndex << " of " << m_xPassCount;
        return false;
    }
    CBandData& pass = *m_passSource;
    pass.empty(m_inputBand->empty());
    pass.Index_Set(m_bandIndex);
    return Apply_usedNozzle_fraction(pass);
}

bool UXPass_Normal::supportBit_Band()
{
    KLOG_SCOPE();
    if (m_passSource->BitsPerPixel() != 1 || m_inParam.targetBitsPerPixel != 2)
    {
        // Nothing to widen: the pass band itself goes on (a copy would only cost a pass over the data).
        m_bitSource = m_passSource;
        m_bitSource->empty(m_inputBand->empty());
        return true;
    }
    if (!m_passSource->Bit1_to_Bit2(m_inParam.dotSizeMode, m_bitBand))
    {
        // Going on would send the previous pass's band again as this one.
        KLOG(Error) << "failure: 1-bit to 2-bit widening of X pass " << m_xPassIndex;
        return false;
    }
    m_bitSource = &m_bitBand;
    m_bitSource->empty(m_inputBand->empty());
    return true;
}

bool UXPass_Normal::extendWidth_Band()
{
    KLOG_SCOPE();
    const CBandData& narrow = *m_bitSource;
    const int bpp = narrow.BitsPerPixel();
    if (bpp < 1)
    {
        KLOG(Error) << "failure: " << bpp << " bits per pixel";
        return false;
    }
    const int64_t wideBytes = StaticHelper::AlignBytesByBits(4, int64_t(bpp) * narrow.Width());
    const int64_t width = wideBytes * 8 / bpp;
    m_widthPixels = narrow.Width();
    m_padLeadBits = 0;
    m_padCopyBits = int64_t(bpp) * narrow.Width();
    if (width == narrow.Width() && narrow.BytesPerLine() == wideBytes)
    {
        // Lines of whole 32-bit words already: the band is its own padded form.
        m_widthSource = m_bitSource;
        return true;
    }
    if (width > INT_MAX)
    {
        KLOG(Error) << "failure: band of " << width << " pixels";
        return false;
    }
    if (!m_inParam.jumpWhite_X && !m_inParam.jumpWhite_Y)
    {
        // Nothing reads the padded form but the copy into the output band (white skipping, which
        // counts its word columns, is off): the narrow lines go there straight, at the place the
        // padding would give them, where a padded band would be one more band per unit.
        m_widthSource = m_bitSource;
        m_widthPixels = static_cast<int>(width);
        if (m_inParam.originType == 2)
            m_padCopyBits = 8 * std::min<int64_t>(narrow.BytesPerLine(), wideBytes);
        else
            m_padLeadBits = int64_t(bpp) * (width - narrow.Width());
        return true;
    }
    if (!m_widthBand.Create(static_cast<int>(width), narrow.Height(), bpp, 4))
    {
        KLOG(Error) << "failure: band of " << width << " pixels";
        return false;
    }
    m_widthPixels = static_cast<int>(width);
    m_padCopyBits = int64_t(bpp) * width;
    m_widthBand.Property_1(narrow.Property_1());
    if (!CopyBandData_supportBit_2_extendWidth())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_widthBand.empty(m_inputBand->empty());
    m_widthSource = &m_widthBand;
    return true;
}

bool UXPass_Normal::CopyBandData_supportBit_2_extendWidth()
{
    const CBandData& narrow = *m_bitSource;
    if (narrow.empty())
        return true;
    const int64_t height = narrow.Height();
    const int64_t narrowBpl = narrow.BytesPerLine();
    const int64_t wideBpl = m_widthBand.BytesPerLine();
    if (m_inParam.originType == 2)
    {
        const int64_t bytes = std::min(narrowBpl, wideBpl);
        for (int64_t y = 0; y < height; ++y)
            std::memcpy(m_widthBand.m_buffer + y * wideBpl, narrow.m_buffer + y * narrowBpl, static_cast<size_t>(bytes));
        return true;
    }
    const int64_t bpp = narrow.BitsPerPixel();
    const int64_t narrowBits = bpp * narrow.Width();
    const int64_t wideBits = bpp * m_widthBand.Width();
    for (int64_t y = 0; y < height; ++y)
        if (!CBitOperator::BitCopy(narrow.m_buffer + y * narrowBpl, 0, m_widthBand.m_buffer + y * wideBpl,
                                   wideBits - narrowBits, narrowBits, wideBpl))
            return false;
    return true;
}

bool UXPass_Normal::JumpWhite_Calculate()
{
    return Cal_EmptyContent(*m_widthSource);
}

// White skipping counts whole 32-bit word columns that are zero in every line, from the line start
// (lead) and from its end (trail), in pixels; which one is the band's start follows the scan direction.
bool UXPass_Normal::Cal_EmptyContent(CBandData& band) const
{
    if (!m_inParam.jumpWhite_X && !m_inParam.jumpWhite_Y)
        return true;
    const int width = band.Width();
    if (band.empty())
    {
        band.emptyPixel_start(width);
        band.emptyPixel_end(width);
        return true;
    }
    const int64_t bpl = band.BytesPerLine();
    const int64_t words64 = bpl / 8;
    std::vector<uint64_t> columns(static_cast<size_t>(words64 + 1), 0);
    for (int64_t y = 0; y < band.Height(); ++y)
    {
        const uint8_t* line = band.m_buffer + y * bpl;
        for (int64_t w = 0; w < words64; ++w)
        {
            uint64_t v;
            std::memcpy(&v, line + 8 * w, 8);
            columns[static_cast<size_t>(w)] |= v;
        }
        if (bpl % 8)
        {
            uint64_t v = 0;
            std::memcpy(&v, line + 8 * words64, static_cast<size_t>(bpl % 8));
            columns[static_cast<size_t>(words64)] |= v;
        }
    }
    // Column word k of a line is bytes 4k ... 4k + 3.
    const int64_t wordsPerLine = bpl / 4;
    auto zeroWord = [&](int64_t k) {
        uint32_t v;
        std::memcpy(&v, reinterpret_cast<const uint8_t*>(columns.data()) + 4 * k, 4);
        return v == 0;
    };
    int64_t lead = 0;
    while (lead < wordsPerLine && zeroWord(lead))
        ++lead;
    int64_t trail = 0;
    if (lead < wordsPerLine)
        while (trail < wordsPerLine - lead && zeroWord(wordsPerLine - 1 - trail))
            ++trail;
    const int bpp = std::max(1, band.BitsPerPixel());
    const int64_t leadPixels = lead * 32 / bpp;
    const int64_t trailPixels = trail * 32 / bpp;
    if (leadPixels >= width)
    {
        band.empty(true);
        band.emptyPixel_start(width);
        band.emptyPixel_end(width);
        return true;
    }
    band.empty(false);
    const bool leftToRight = m_scanDir == EScanDirection_X::Left2Right;
    band.emptyPixel_start(static_cast<int>(leftToRight ? trailPixels : leadPixels));
    band.emptyPixel_end(static_cast<int>(leftToRight ? leadPixels : trailPixels));
    return true;
}

bool UXPass_Normal::Judge_OutputBuffer()
{
    return m_output->empty_pop(m_outputBand, kPoolWait_ms);
}

bool UXPass_Normal::AllocateBuffer(CBandData& band)
{
    KLOG_SCOPE();
    const int64_t width = int64_t(m_margin_Right) + m_margin_Left + m_widthPixels;
    if (width < 0 || width > INT_MAX ||
        !band.Create_Uncleared(static_cast<int>(width), m_widthSource->Height(), m_widthSource->BitsPerPixel(), 2))
    {
        KLOG(Error) << "failure: output band of " << width << " pixels";
        return false;
    }
    band.Property_1(m_widthSource->Property_1());
    return true;
}

// The band comes uncleared from the pool: the copy zeroes whatever it does not write (margins,
// padding, a white band whole) as it goes, so that each byte is written once.
bool UXPass_Normal::CopyOneBand(CBandData& band) const
{
    const int64_t bpp = band.BitsPerPixel();
    const uint8_t* source = m_widthSource->empty() ? nullptr : m_widthSource->m_buffer;
    Lines_BitCopy(band, bpp * band.Width(), source, m_widthSource->BytesPerLine(), bpp * m_margin_Right + m_padLeadBits,
                  m_padCopyBits, true);
    return true;
}

bool UXPass_Normal::Process()
{
    KLOG_SCOPE();
    CBandData& band = *m_outputBand;
    if (!AllocateBuffer(band) || !CopyOneBand(band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    CBandData::SProperty_1& a = band.Property_1();
    if (m_inParam.xPassSplit)
    {
        // The mini-step table and the mask's offsets come from settings: a pass or Y pass they do not
        // cover fails the band instead of reading past them.
        const int pass = m_xPassIndex;
        const int yPass = m_inputBand->Property_1().yPassIndex;
        const auto& table = m_inParam.passMiniStep;
        const auto& offsets = m_inParam.maskData->PassOffset_X();
        if (pass >= static_cast<int>(table.size()) || yPass < 0 ||
            yPass >= static_cast<int>(table[static_cast<size_t>(pass)].size()) ||
            pass >= static_cast<int>(offsets.size()))
        {
            KLOG(Error) << "failure: no mini step or pass offset for X pass " << pass << ", yPassIndex " << yPass;
            return false;
        }
        const int64_t yOffset = int64_t(m_inputBand->YOffset()) + table[size_t(pass)][size_t(yPass)] + offsets[size_t(pass)];
        if (yOffset < INT_MIN || yOffset > INT_MAX)
        {
            KLOG(Error) << "failure: yOffset = " << yOffset;
            return false;
        }
        a.xPassIndex = pass;
        a.YOffset = static_cast<int>(yOffset);
        a.XOffset = pass;
    }
    if (m_xPassIndex != 0)
        a.stay_step_correction(false);
    a.ScanDir_X = m_scanDir;
    a.Index = m_bandIndex++;
    a.UnitDir = static_cast<EUnitDirection>(m_inParam.unitDir);
    a.multi_use(m_inParam.multiUse);
    if (!AddInkStripe(band) || !AddSpitSlot(band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!m_output->full_push(m_outputBand, kPoolWait_ms))
    {
        KLOG(Error) << "failure: output push";
        return false;
    }
    m_outputBand = nullptr;
    return true;
}

int UXPass_Normal::Process_Complete()
{
    if (m_inParam.xPassSplit && ++m_xPassIndex < m_xPassCount)
        return 5;
    return 12;
}

bool UXPass_Normal::Input_Release()
{
    KLOG_SCOPE();
    if (!m_inParam.input->empty_push(m_inputBand, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the unit band cannot go back";
        return false;
    }
    m_inputBand = nullptr;
    return true;
}

bool UXPass_Normal::Last_Procedure()
{
    m_output->complete_flag_set();
    Stop();
    return false;
}

void UXPass_Normal::Finally()
{
    Held_Release();
    UXPass_Base::Finally();
}

bool UXPass_Normal::AddInkStripe(CBandData& band)
{
    const SInkStripeParam_Pixel& ink = m_inParam.inkStripeParam;
    if (!ink.everyBand)
    {
        if (int64_t(band.YOffset()) - m_lastStripeY < m_inParam.inkStripeInterval)
            return true;
        m_lastStripeY = band.YOffset();
    }
    if (ink.limitToIntersect &&
        !(m_inParam.inkStripeIntersect.start_Begin < band.YOffset() && band.YOffset() < m_inParam.inkStripeIntersect.end_Begin))
        return true;
    return AddInkStripe_Left(band) && AddInkStripe_Right(band);
}

bool UXPass_Normal::InkStripe_Paint(CBandData& band, int64_t pixelOffset) const
{
    const CBandData* stripe = m_inParam.inkStripeBand;
    const int64_t w = m_inParam.inkStripeParam.stripeWidth;
    if (w <= 0)
        return true;
    if (stripe == nullptr || !stripe->Geometry_Check() || stripe->Height() < 1)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no ink-stripe band";
        return false;
    }
    const int64_t p = band.BitsPerPixel();
    // The stripe line holds its own pixels at its own depth: never read past it.
    const int64_t bits = std::min(w * p, int64_t(stripe->Width()) * stripe->BitsPerPixel());
    Lines_BitCopy(band, p * band.Width(), stripe->m_buffer, 0, pixelOffset * p, bits);
    return true;
}

bool UXPass_Normal::AddInkStripe_Left(CBandData& band) const
{
    const SInkStripeParam_Pixel& ink = m_inParam.inkStripeParam;
    if (ink.leftWidth <= 0)
        return true;
    const int64_t offset = int64_t(band.Width()) - (int64_t(ink.colorIndex) + 1) * ink.stripeWidth - m_unitPad_Left -
                           m_inParam.spitSlotParam.leftWidth;
    return InkStripe_Paint(band, offset);
}

bool UXPass_Normal::AddInkStripe_Right(CBandData& band) const
{
    const SInkStripeParam_Pixel& ink = m_inParam.inkStripeParam;
    if (ink.rightWidth <= 0)
        return true;
    const int64_t offset = (int64_t(ink.colorCount) - ink.colorIndex - 1) * ink.stripeWidth + m_unitPad_Right +
                           m_inParam.spitSlotParam.rightWidth;
    return InkStripe_Paint(band, offset);
}

bool UXPass_Normal::AddSpitSlot(CBandData& band) const
{
    return AddSpitSlot_Left(band) && AddSpitSlot_Right(band);
}

bool UXPass_Normal::SpitSlot_Paint(CBandData& band, int64_t pixelOffset) const
{
    const int64_t p = band.BitsPerPixel();
    Lines_BitFill(band, p * band.Width(), pixelOffset * p, int64_t(m_inParam.spitSlotParam.slotWidth) * p);
    return true;
}

bool UXPass_Normal::AddSpitSlot_Left(CBandData& band) const
{
    if (m_inParam.spitSlotParam.leftWidth <= 0)
        return true;
    return SpitSlot_Paint(band, int64_t(band.Width()) - m_unitPad_Left - m_inParam.spitSlotParam.slotWidth);
}

bool UXPass_Normal::AddSpitSlot_Right(CBandData& band) const
{
    if (m_inParam.spitSlotParam.rightWidth <= 0)
        return true;
    return SpitSlot_Paint(band, m_unitPad_Right);
}
