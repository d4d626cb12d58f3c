/*
 * Turns a set of unit bands into one board band and pushes it to the output pool. m_inputBands
 * holds the set, each band with its pool; m_unitDataList holds plain pointers to the bands to map,
 * on which bands of one unit are combined and map ids set. The board band is filled by line
 * threads through the data map or by interleaving 16-bit slots. Bands may be mapped early, while
 * the set still arrives; OutputBand_Create keeps that work only if the whole set agrees with it.
 * Bands made for units that delivered nothing must join m_inputBands before the pointer list is
 * built.
 */
#include "UnitData2BoardData_Base.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>
#include <system_error>

#include "BoardKernels.h"
#include "MapKernels.h"
#include "CBandDataQueueBuffer.h"
#include "CCustomBoostLog.h"
#include "CFirstBandHold.h"
#include "CPrintParamGlobal.h"
#include "CPrintUnitDataMap_Base.h"
#include "CPrintUnitMap_Factory.h"
#include "CBitOperator.h"
#include "COriginUnitData2DestUnitData.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_InkStripe.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "CTiberonClock.h"
#include "ELocationType_X.h"
#include "GC_Helper.h"
#include "Serialize_MapId.h"
#include "Tessaline.h"
#include "Unit2Board.h"

namespace
{
constexpr uint32_t kExitWait_ms = 5000;
// The procedure kind whose board bands have an even height.
constexpr int32_t kProcedureKind_EvenHeight = 5;
// The procedure kinds whose rest-unit bands go through the unit transform.
constexpr int32_t kProcedureKind_Lo1 = 11;
constexpr int32_t kProcedureKind_Lo2 = 12;
// Board layouts of DPOption word 4.
constexpr int32_t kLayout_ByUnit = 1;
constexpr int32_t kLayout_ByPixel = 2;
} // namespace

// The procedure kind is read here once and not per band, so a change of the options does not reach
// the padding of a generator that already exists.
UnitData2BoardData_Base::UnitData2BoardData_Base(EDotSizeMode dotSizeMode)
    : m_dotSizeMode(dotSizeMode),
      m_padOddHeight(GC_Helper::DPOption().Common().DataProcedureKind() == kProcedureKind_EvenHeight)
{
}

UnitData2BoardData_Base::~UnitData2BoardData_Base()
{
    // Both threads have to be gone before anything below is freed. The warming thread holds a raw
    // pointer to the output pool, and destroying a std::thread that is still joinable would
    // terminate the process.
    Thread_End();
    OutputBand_WarmJoin();
    // The line threads and the data map went in Finally when the thread ran; these only matter when
    // it never did.
    m_lineGenerator.reset();
    CPrintUnitMap_Factory::DataMap_release(m_dataMap);
    delete m_outputBand;
    m_outputBand = nullptr;
    m_outputProcessor.reset();
    Delete_Input();
    m_unitDataList.clear();
}

// The limited first wait only serves to get a log line out of a slow stop. After it the wait has
// no limit, because returning with the thread still running would let the destructor free members
// under it.
void UnitData2BoardData_Base::Thread_End()
{
    if (StopAndWaitExit(kExitWait_ms))
        return;
    KLOG_SCOPE();
    KLOG(Error) << "failure: the generator still runs after " << kExitWait_ms << " ms";
    Wait_Exit(CTiberonClock::Infinite);
}

bool UnitData2BoardData_Base::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The warming thread of an earlier run is joined before the flag is lowered: a lowered flag
    // lets OutputBand_Warm assign a new thread, and assigning over a joinable one terminates the
    // process.
    OutputBand_WarmJoin();
    m_outputWarmed = false;
    CPrintParamGlobal& global = Tessaline::PrintParam();
    if (!CPrintUnitMap_Factory::DataMap_create(global.JobInfo().BitsPerPixel, global.DotSizeMode(), m_dataMap) ||
        m_dataMap == nullptr)
    {
        KLOG(Error) << "failure: no data map";
        return false;
    }
    return true;
}

void UnitData2BoardData_Base::Finally()
{
    KLOG_SCOPE();
    // A run that stopped early still holds a band set and maybe a board band; the pools are alive
    // while this thread runs, so they go back now rather than be lost with the generator.
    if (!m_inputBands.empty() && !Run_Input_Release())
        KLOG(Error) << "failure: input bands";
    OutputBand_WarmJoin();
    // If the pool does not take the band in time, the pointer stays set and the destructor deletes
    // the band.
    if (m_outputBand != nullptr && m_outputProcessor && m_outputProcessor->empty_push(m_outputBand, kPoolWait_ms))
        m_outputBand = nullptr;
    // The line threads were created over *m_dataMap, so they end before the map is released.
    if (m_lineGenerator)
    {
        if (!m_lineGenerator->Release())
            KLOG(Error) << "failure: line threads";
        m_lineGenerator.reset();
    }
    if (m_dataMap != nullptr && !CPrintUnitMap_Factory::DataMap_release(m_dataMap))
        KLOG(Error) << "failure";
    CustomThreadBase::Finally();
}

// The default way of filling the board band. An override that does not use the line threads must
// also make LinesMapped return false, or OutputBand_Create takes the uncleared path, which counts
// on those threads to clear the lines.
bool UnitData2BoardData_Base::GenerateBandData()
{
    return GenerateBandData_MultipleThread();
}

int UnitData2BoardData_Base::OutputBufferCount_Get()
{
    return kOutputBandCount;
}

bool UnitData2BoardData_Base::AddInkStripe_U_Left(CBandData&)
{
    return true;
}

bool UnitData2BoardData_Base::AddInkStripe_U_Right(CBandData&)
{
    return true;
}

// Does nothing when the pool exists, so it can be called for each run. The member is set only once
// the pool is complete; after a failure it is still null and the next call tries again.
bool UnitData2BoardData_Base::OutputProcessor_Create()
{
    KLOG_SCOPE();
    if (m_outputProcessor)
        return true;
    // Board bands draw on the road's budget like every band pool before them. The colour-group thread
    // holds the band it printed last beside the one it takes, so two are granted whatever the budget:
    // the generator never waits for room that only the stages before it could give back.
    auto pool = std::make_unique<CBandDataQueueBuffer>();
    const int count = OutputBufferCount_Get();
    if (!pool->Create_Growing("UnitData2BoardData_Base", count))
    {
        KLOG(Error) << "failure: output pool";
        return false;
    }
    // The need is capped by the pool's own size: a generator whose OutputBufferCount_Get returns 1
    // asks for one band, not for more than it can ever hold.
    pool->Budget_Need_Set(std::min(count, kConsumerHeldBands));
    m_outputProcessor = std::move(pool);
    return true;
}

// Rebuilds the pointer list for the current set. After a pre-map the list holds the pre-map's
// output in place of the input bands, so whatever concerns pools or ownership has to go through
// m_inputBands.
bool UnitData2BoardData_Base::Run_Input_2_UnitData()
{
    KLOG_SCOPE();
    m_unitDataList.clear();
    for (const InputPair& pair : m_inputBands)
        m_unitDataList.push_back(pair.first);
    if (GC_Helper::MapId().CommonInfo().PreMap != 1)
        return true;
    if (!m_preMap.Process(m_unitDataList))
    {
        KLOG(Error) << "failure: pre-map";
        return false;
    }
    m_unitDataList = m_preMap.Output_vecBand();
    return true;
}

// Merges two bands of one unit bit by bit into dst, so that a dot set in either stays set: 0x30
// over 0x05 gives 0x35. Both must have the same bytes per line and valid length, since the bytes
// are paired by position. Two bands of length 0 combine with nothing to do.
bool UnitData2BoardData_Base::UnitData_Combine(const CBandData& src, CBandData& dst)
{
    if (src.BytesPerLine() != dst.BytesPerLine() || src.m_validLen != dst.m_validLen)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: bands of unit " << dst.UnitId() << " differ: " << src.BytesPerLine() << " and "
                    << dst.BytesPerLine() << " bytes per line, " << src.m_validLen << " and " << dst.m_validLen
                    << " bytes";
        return false;
    }
    if (src.m_validLen > 0)
        MapKernels::Bytes_Or(src.m_buffer, dst.m_buffer, src.m_validLen);
    return true;
}

// Leaves each unit id once in the list. As long as no unit occurs twice the list keeps its order;
// otherwise it is rebuilt from the back. The list must not hold null pointers.
bool UnitData2BoardData_Base::Run_UnitData_Combine()
{
    KLOG_SCOPE();
    std::set<int> units;
    for (const CBandData* band : m_unitDataList)
        units.insert(band->UnitId());
    if (units.size() == m_unitDataList.size())
        return true;
    std::vector<CBandData*> result;
    // The last band of the list collects all others of its unit. From A1, B, A2 the first turn
    // merges A1 into A2 and the second takes B, which gives A2, B. Bands merged away leave only
    // this list; m_inputBands still holds the input ones and gives them back.
    while (!m_unitDataList.empty())
    {
        CBandData* last = m_unitDataList.back();
        m_unitDataList.pop_back();
        for (auto it = m_unitDataList.begin(); it != m_unitDataList.end();)
        {
            if ((*it)->UnitId() != last->UnitId())
            {
                ++it;
                continue;
            }
            if (!UnitData_Combine(**it, *last))
            {
                KLOG(Error) << "failure";
                return false;
            }
            it = m_unitDataList.erase(it);
        }
        result.push_back(last);
    }
    m_unitDataList = std::move(result);
    return true;
}

// Combining comes first, so that one band per unit gets an id. The ids are stored on the bands
// themselves, where Lo2_Bands_Get finds them through m_inputBands; a negative id makes that method
// leave the band out.
bool UnitData2BoardData_Base::Run_UnitId_2_MapId()
{
    KLOG_SCOPE();
    if (!Run_UnitData_Combine())
    {
        KLOG(Error) << "failure";
        return false;
    }
    const Serialize_MapId& maps = GC_Helper::MapId();
    for (CBandData* band : m_unitDataList)
        band->MapId(maps.UnitId_2_MapId(band->UnitId()));
    return true;
}

bool UnitData2BoardData_Base::Run_Input_Release()
{
    KLOG_SCOPE();
    // The plain pointers go first, because they would dangle once the bands are deleted or back
    // with their pools.
    m_unitDataList.clear();
    while (!m_inputBands.empty())
    {
        const InputPair pair = m_inputBands.front();
        // A band without a pool was allocated for this set, as the rest-unit bands are, and is
        // deleted here. The others go back to the pool they came from.
        if (pair.second != nullptr)
        {
            if (!pair.second->empty_push(pair.first, kPoolWait_ms))
            {
                KLOG(Error) << "failure: a band cannot go back to its pool " << pair.second->name();
                return false;
            }
        }
        else
            delete pair.first;
        // Each pair is dropped only after its band is gone. When a pool refuses a band, that band
        // and the ones behind it stay listed, and a later call, such as the one in Finally, goes
        // on from there without releasing any twice.
        m_inputBands.erase(m_inputBands.begin());
    }
    return true;
}

// Used by the destructor, when the thread has ended and the pools can no longer be counted on:
// only bands without a pool are deleted, the others are merely dropped from the list.
bool UnitData2BoardData_Base::Delete_Input()
{
    for (const InputPair& pair : m_inputBands)
        if (pair.second == nullptr)
            delete pair.first;
    m_inputBands.clear();
    return true;
}

// Takes copies of the job's stripe, slot, width and offset settings. The rest-unit methods read
// these members and not the globals, so this has to run before them.
bool UnitData2BoardData_Base::Initialize_InkStripePrepare()
{
    KLOG_SCOPE();
    CPrintParamGlobal& global = Tessaline::PrintParam();
    m_spitSlotParam = global.SpitSlotParam();
    // Without stripes in the settings the colour group made no stripe data: nothing to read then.
    m_inkStripeParam = GC_Helper::InkStripe().InkStripeParam().mode != 0 ? global.InkStripeParam_Global()
                                                                          : SInkStripeParam_Pixel();
    m_jobWidth = global.CurPrint_JobWidth_Get();
    m_jobBitsPerPixel = global.JobInfo_CurPrint().BitsPerPixel;
    m_xMaxOffset_Left2Right = global.UnitInfo_Horizon().XMaxOffset_Left2Right_Get();
    m_xMaxOffset_Right2Left = global.UnitInfo_Horizon().XMaxOffset_Right2Left_Get();
    // Without mask data the job counts as one X pass, which makes XPassWidth the full job width.
    const CMaskData_Base* mask = global.MaskData();
    m_xPassCount = mask != nullptr ? mask->XResPass() : 1;
    const CColorGroupInfo* group = GC_Helper::InkStripe_ColorGroup(&global.ColorGroupInfo_Get());
    // An own copy of the colour group, so the lookups for the rest units do not depend on the
    // global one staying as it is. Null when there is no such group; the units then keep their
    // default indices.
    m_inkStripeColorGroup = group != nullptr ? std::make_unique<const CColorGroupInfo>(*group) : nullptr;
    return true;
}

// One side with a width is enough. The sum is formed in 64 bits, because two large 32-bit widths
// could overflow an int.
bool UnitData2BoardData_Base::Exist_InkStripe() const
{
    return int64_t(m_inkStripeParam.leftWidth) + m_inkStripeParam.rightWidth > 0;
}

bool UnitData2BoardData_Base::Exist_SpitSlot() const
{
    return int64_t(m_spitSlotParam.leftWidth) + m_spitSlotParam.rightWidth > 0;
}

// Both flags belong to the stripe parameters but also govern the spit slots: a slot width alone
// does not bring rest-unit bands about unless everyBand is set and limitToIntersect is 0.
bool UnitData2BoardData_Base::need_prepare_RestUnitData() const
{
    return m_inkStripeParam.limitToIntersect == 0 && m_inkStripeParam.everyBand != 0 &&
           (Exist_InkStripe() || Exist_SpitSlot());
}

// The division drops the remainder: 1001 pixels over 2 passes give 500. A pass count below 1 gives
// -1, which Run_PrepareData_RestUnitId and AddInkStripe_U refuse.
int64_t UnitData2BoardData_Base::XPassWidth() const
{
    return m_xPassCount > 0 ? m_jobWidth / m_xPassCount : -1;
}

// Depends on m_firstBandScanDir, which Run_PrepareData_RestUnitId takes from the set's first band,
// so it has a meaning only after that. Any direction other than Left2Right counts as right to
// left.
int UnitData2BoardData_Base::MaxOffset() const
{
    return m_firstBandScanDir == EScanDirection_X::Left2Right ? m_xMaxOffset_Left2Right : m_xMaxOffset_Right2Left;
}

bool UnitData2BoardData_Base::RestUnitIdList_Get(std::vector<int>& list) const
{
    list.clear();
    std::set<int> cart;
    for (const SCartUnit& unit : GC_Helper::CartUnit().ItemInfo_list())
        cart.insert(unit.unitId);
    if (m_inputBands.size() == cart.size())
        return true;
    std::set<int> delivered;
    for (const InputPair& pair : m_inputBands)
        delivered.insert(pair.first->UnitId());
    // Cart units 0, 1, 2, 3 with bands from 0 and 2 give the list 1, 3. The set keeps the ids
    // ascending and free of duplicates.
    for (const int unitId : cart)
        if (delivered.count(unitId) == 0)
            list.push_back(unitId);
    return true;
}

// Makes a rest-unit band look like a delivered one: index and scan direction come from the set's
// first band, the rest from the tables by unit id. A unit missing from a table keeps the values
// the band was constructed with.
void UnitData2BoardData_Base::RestUnitBand_Attributes_Set(int unitId, CBandData& band) const
{
    band.Index_Set(m_firstBandIndex);
    SColorGroupUnitInfo item;
    if (m_inkStripeColorGroup && m_inkStripeColorGroup->ItemInfo_by_UnitId(unitId, item))
    {
        band.ColorIndex(item.colorIndex);
        band.HeadIndex(item.headIndex);
        band.UnitIndex(item.unitIndex);
    }
    band.UnitId(unitId);
    band.ScanDir_X(m_firstBandScanDir);
    SCartUnit unit;
    if (GC_Helper::CartUnit().ItemInfo_by_UnitId(unitId, unit))
        band.UnitDir_Set(unit.unitDir);
}

bool UnitData2BoardData_Base::Run_PrepareData_RestUnitId()
{
    KLOG_SCOPE();
    // A band set without bands gives no index or direction to the rest units: it gets none.
    if (!need_prepare_RestUnitData() || m_inputBands.empty())
        return true;
    std::vector<int> list;
    if (!RestUnitIdList_Get(list))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (list.empty())
        return true;
    // The width is checked before any band is made, since it is later narrowed to int for the
    // empty-pixel counts.
    const int64_t w = XPassWidth();
    if (w < 0 || w > std::numeric_limits<int>::max())
    {
        KLOG(Error) << "failure: X pass width of job width " << m_jobWidth << " over " << m_xPassCount << " passes";
        return false;
    }
    const CBandData& first = *m_inputBands.front().first;
    m_firstBandIndex = first.Index();
    m_firstBandScanDir = first.ScanDir_X();
    const CUnitInfo_Horizon& horizon = Tessaline::PrintParam().UnitInfo_Horizon();
    for (const int unitId : list)
    {
        // The colour index and the two X offsets are members that the stripe and slot methods
        // read, so they are set anew for each unit before AddInkStripe runs.
        m_inkStripeParam.colorIndex = GC_Helper::InkStripe_UnitId_2_ColorIndex(unitId);
        const SUnidir_CaliInfo_Unit& offsets = horizon.HorizonInfo_Get(unitId);
        m_unitXOffset_Left2Right = offsets.xOffset_Left2Right;
        m_unitXOffset_Right2Left = offsets.xOffset_Right2Left;
        auto band = std::make_unique<CBandData>();
        RestUnitBand_Attributes_Set(unitId, *band);
        // Lowered for each unit, or one refused band would leave out all units after it.
        m_restUnitBand_LeftOut = false;
        if (!AddInkStripe(*band))
        {
            KLOG(Error) << "failure: ink stripe of unitId = " << unitId;
            return false;
        }
        // The refused band is freed here by its unique_ptr and the set goes on without this unit.
        if (m_restUnitBand_LeftOut)
            continue;
        if (!AddSpitSlot(*band))
        {
            KLOG(Error) << "failure: spit slot of unitId = " << unitId;
            return false;
        }
        if (jumpWhite_X())
        {
            // The X-pass width never lowers the smallest empty-pixel counts the board band takes over.
            band->empty(true);
            band->emptyPixel_start(int(w));
            band->emptyPixel_end(int(w));
        }
        // The null pool marks the band as owned by the set, so Run_Input_Release and Delete_Input
        // delete it. Bands added before a failure of a later unit are already listed and are
        // released the same way.
        m_inputBands.emplace_back(band.release(), nullptr);
    }
    return true;
}

// Creates a band as wide as the nozzles, with its lines along X. By unit, each X position takes
// one line per bit at 1 bit per pixel; by pixel, it takes one line of whole pixels. 1000 positions
// at 2 bits make 2000 lines of 1 bit or 1000 lines of 2 bits. A negative length, as a failed pass
// width can give, is refused.
bool UnitData2BoardData_Base::RestUnitBand_Create(CBandData& band, int64_t length, bool byUnit) const
{
    KLOG_SCOPE();
    const int nozzles = GC_Helper::CartUnit().CartHeadBaseInfo().nozzleCount;
    const int64_t b = m_jobBitsPerPixel;
    const int64_t lines = byUnit ? length * b : length;
    if (length < 0 || b < 1 || lines > std::numeric_limits<int>::max() ||
        !band.Create(nozzles, int(lines), byUnit ? 1 : int(b), Tessaline::PrintParam().AlignByteCountPerLine()))
    {
        KLOG(Error) << "failure: rest-unit band of " << length << " X positions, " << b << " bits per pixel, "
                    << nozzles << " nozzles, unitId = " << band.UnitId();
        return false;
    }
    return true;
}

bool UnitData2BoardData_Base::StripeBand_Copy(CBandData& band, int64_t line) const
{
    KLOG_SCOPE();
    const CBandData* stripe = Tessaline::PrintParam().InkStripeColorData_Get(band.UnitId());
    if (stripe == nullptr)
    {
        KLOG(Error) << "failure: no stripe band for unitId = " << band.UnitId();
        return false;
    }
    const int64_t offset = line * band.BytesPerLine();
    if (line < 0 || stripe->m_validLen < 0 || offset + stripe->m_validLen > band.m_validLen ||
        (stripe->m_validLen > 0 && (stripe->m_buffer == nullptr || band.m_buffer == nullptr)))
    {
        KLOG(Error) << "failure: stripe of " << stripe->m_validLen << " bytes at line " << line << " of "
                    << band.Height() << " lines (" << band.m_validLen << " bytes), unitId = " << band.UnitId();
        return false;
    }
    if (stripe->m_validLen > 0)
        std::memcpy(band.m_buffer + offset, stripe->m_buffer, size_t(stripe->m_validLen));
    return true;
}

// Sets every bit of the lines, padding bits at the line ends included. The range is checked
// against the height and also against the valid bytes, because the memset relies on the latter.
bool UnitData2BoardData_Base::Lines_Fill(CBandData& band, int64_t line, int64_t count)
{
    KLOG_SCOPE();
    if (line < 0 || count < 0 || line + count > band.Height() ||
        (line + count) * band.BytesPerLine() > band.m_validLen)
    {
        KLOG(Error) << "failure: " << count << " slot lines at line " << line << " of " << band.Height()
                    << " lines, unitId = " << band.UnitId();
        return false;
    }
    if (count > 0)
        std::memset(band.m_buffer + line * band.BytesPerLine(), 0xFF, size_t(count * band.BytesPerLine()));
    return true;
}

bool UnitData2BoardData_Base::AddInkStripe(CBandData& band)
{
    KLOG_SCOPE();
    // Without stripe widths the band is not even created here; it stays without lines unless
    // AddSpitSlot makes it.
    if (int64_t(m_inkStripeParam.leftWidth) + m_inkStripeParam.rightWidth < 1)
        return true;
    const SDPOption_Common& words = GC_Helper::DPOption().Common();
    const int32_t kind = words.DataProcedureKind();
    bool ok = false;
    // The two Lo kinds go through the unit transform whatever the layout word says. For the other
    // kinds that word decides, and a value other than the two known ones fails the set.
    if (kind == kProcedureKind_Lo1 || kind == kProcedureKind_Lo2)
        ok = AddInkStripe_U(band);
    else if (words.Words[SDPOption_Common::Word_XPassVariant] == kLayout_ByUnit)
        ok = AddInkStripe_ByUnit(band);
    else if (words.Words[SDPOption_Common::Word_XPassVariant] == kLayout_ByPixel)
        ok = AddInkStripe_ByPixel(band);
    else
        KLOG(Error) << "board layout " << words.Words[SDPOption_Common::Word_XPassVariant];
    if (!ok)
        KLOG(Error) << "failure";
    return ok;
}

bool UnitData2BoardData_Base::AddInkStripe_ByPixel(CBandData& band)
{
    KLOG_SCOPE();
    // Room for the pass, both stripes and the largest unit offset, so that every unit's band has
    // the same length. Offset 40, pass 1000 and stripes of 60 on each side make 1160 positions.
    const int64_t length =
        int64_t(MaxOffset()) + XPassWidth() + m_inkStripeParam.leftWidth + m_inkStripeParam.rightWidth;
    if (!RestUnitBand_Create(band, length, false) || !AddInkStripe_Left_ByPixel(band) ||
        !AddInkStripe_Right_ByPixel(band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool UnitData2BoardData_Base::AddInkStripe_ByUnit(CBandData& band)
{
    KLOG_SCOPE();
    const int64_t length =
        int64_t(MaxOffset()) + XPassWidth() + m_inkStripeParam.leftWidth + m_inkStripeParam.rightWidth;
    // The band must be created before the stripes are placed, because their positions are counted
    // from its height.
    if (!RestUnitBand_Create(band, length, true) || !AddInkStripe_Left_ByUnit(band) ||
        !AddInkStripe_Right_ByUnit(band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// d is the number of lines per X position: 1 by pixel, the bits per pixel by unit. Take colour k =
// 2, stripe width 10, unit offset 5, largest offset 40, d = 2 and 2320 lines. Left to right, the
// stripe starts at (20 + 5) * 2 = 50. Right to left, the left side lies at the band's end: 2320 -
// (30 - 5 + 40) * 2 = 2190.
bool UnitData2BoardData_Base::AddInkStripe_Left_Lines(CBandData& band, int d)
{
    if (m_inkStripeParam.leftWidth <= 0)
        return true;
    const int64_t k = m_inkStripeParam.colorIndex;
    const int64_t w = m_inkStripeParam.stripeWidth;
    const int64_t line = m_firstBandScanDir == EScanDirection_X::Left2Right
                             ? (k * w + m_unitXOffset_Left2Right) * d
                             : band.Height() - ((k + 1) * w - m_unitXOffset_Right2Left + m_xMaxOffset_Right2Left) * d;
    return StripeBand_Copy(band, line);
}

// Mirrors the left side: the colours count from the other end, with n - k - 1 in place of k, and
// the two directions swap ends. For n = 4, k = 1 and the other numbers of the left side, left to
// right gives 2320 - (30 - 5 + 40) * 2 = 2190 and right to left (20 + 5) * 2 = 50.
bool UnitData2BoardData_Base::AddInkStripe_Right_Lines(CBandData& band, int d)
{
    if (m_inkStripeParam.rightWidth <= 0)
        return true;
    const int64_t k = m_inkStripeParam.colorIndex;
    const int64_t n = m_inkStripeParam.colorCount;
    const int64_t w = m_inkStripeParam.stripeWidth;
    const int64_t line = m_firstBandScanDir == EScanDirection_X::Left2Right
                             ? band.Height() - ((n - k) * w - m_unitXOffset_Left2Right + m_xMaxOffset_Left2Right) * d
                             : ((n - k - 1) * w + m_unitXOffset_Right2Left) * d;
    return StripeBand_Copy(band, line);
}

bool UnitData2BoardData_Base::AddInkStripe_Left_ByPixel(CBandData& band)
{
    return AddInkStripe_Left_Lines(band, 1);
}

bool UnitData2BoardData_Base::AddInkStripe_Right_ByPixel(CBandData& band)
{
    return AddInkStripe_Right_Lines(band, 1);
}

bool UnitData2BoardData_Base::AddInkStripe_Left_ByUnit(CBandData& band)
{
    return AddInkStripe_Left_Lines(band, m_jobBitsPerPixel);
}

bool UnitData2BoardData_Base::AddInkStripe_Right_ByUnit(CBandData& band)
{
    return AddInkStripe_Right_Lines(band, m_jobBitsPerPixel);
}

// Here the source band lies the other way round than in RestUnitBand_Create: the pass width is its
// width and the nozzles are its height. The transform makes the destination band from it.
// m_stripeBand is a member that each unit sets up again before use.
bool UnitData2BoardData_Base::AddInkStripe_U(CBandData& band)
{
    KLOG_SCOPE();
    const int nozzles = GC_Helper::CartUnit().CartHeadBaseInfo().nozzleCount;
    const int64_t w = XPassWidth();
    if (w < 0 || w > std::numeric_limits<int>::max() ||
        !m_stripeBand.Create(int(w), nozzles, m_jobBitsPerPixel, Tessaline::PrintParam().AlignByteCountPerLine()))
    {
        KLOG(Error) << "failure: stripe band " << w << " x " << nozzles << " x " << m_jobBitsPerPixel;
        return false;
    }
    m_stripeBand.Property_1(band.Property_1());
    // The transform lays the blank unit band out with the unit's stripes; a band it refused must not
    // be used, so it stays out of the band set.
    if (!COriginUnitData2DestUnitData::OriginUnitData2DestUnitData(m_stripeBand, band, m_dotSizeMode, is_pattern()))
    {
        KLOG(Error) << "failure: the unit transform refused the rest-unit band of unitId = " << band.UnitId()
                    << ", left out";
        m_restUnitBand_LeftOut = true;
    }
    // A refusal still returns true: it costs this one unit its band and not the whole set. The
    // caller has to look at m_restUnitBand_LeftOut before it uses the band.
    return true;
}

// The layout word is looked at only when a slot has a width, so an unknown layout does no harm to
// jobs without spit slots.
bool UnitData2BoardData_Base::AddSpitSlot(CBandData& band)
{
    KLOG_SCOPE();
    if (int64_t(m_spitSlotParam.leftWidth) + m_spitSlotParam.rightWidth <= 0)
        return true;
    const int32_t layout = GC_Helper::DPOption().Common().Words[SDPOption_Common::Word_XPassVariant];
    if (layout == kLayout_ByPixel)
        return true; // by-pixel bands carry no spit slot
    if (layout != kLayout_ByUnit)
    {
        KLOG(Error) << "failure: board layout " << layout;
        return false;
    }
    if (!AddSpitSlot_ByUnit(band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool UnitData2BoardData_Base::AddSpitSlot_ByUnit(CBandData& band)
{
    KLOG_SCOPE();
    const int64_t length =
        int64_t(MaxOffset()) + XPassWidth() + m_spitSlotParam.leftWidth + m_spitSlotParam.rightWidth;
    if (!RestUnitBand_Create(band, length, true) || !AddSpitSlot_ByUnit_Left(band) || !AddSpitSlot_ByUnit_Right(band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool UnitData2BoardData_Base::AddSpitSlot_ByUnit_Left(CBandData& band)
{
    if (m_spitSlotParam.leftWidth <= 0)
        return true;
    const int64_t b = m_jobBitsPerPixel;
    const int64_t s = int64_t(m_spitSlotParam.slotWidth) * b;
    const int64_t line = m_firstBandScanDir == EScanDirection_X::Left2Right
                             ? m_unitXOffset_Left2Right * b
                             : band.Height() - (int64_t(m_xMaxOffset_Right2Left) - m_unitXOffset_Right2Left) * b - s;
    return Lines_Fill(band, line, s);
}

bool UnitData2BoardData_Base::AddSpitSlot_ByUnit_Right(CBandData& band)
{
    // The right slot takes the opposite end of the band: the end when scanning left to right, the
    // start otherwise.
    if (m_spitSlotParam.rightWidth <= 0)
        return true;
    const int64_t b = m_jobBitsPerPixel;
    const int64_t s = int64_t(m_spitSlotParam.slotWidth) * b;
    const int64_t line = m_firstBandScanDir == EScanDirection_X::Left2Right
                             ? band.Height() - (int64_t(m_xMaxOffset_Left2Right) - m_unitXOffset_Left2Right) * b - s
                             : m_unitXOffset_Right2Left * b;
    return Lines_Fill(band, line, s);
}

// Repeats the first line of the stripe band in every line of the band, from pixel x on. The copy
// works in bits, since x need not fall on a byte: at 2 bits per pixel, x = 3 and a width of 10
// copy 20 bits to bit 6.
bool UnitData2BoardData_Base::StripeLine_Copy(CBandData& band, int64_t x) const
{
    KLOG_SCOPE();
    const CBandData* stripe = Tessaline::PrintParam().InkStripe_SingleLine_Get();
    if (stripe == nullptr)
    {
        KLOG(Error) << "failure: no stripe line, unitId = " << band.UnitId();
        return false;
    }
    const int64_t w = m_inkStripeParam.stripeWidth;
    const int64_t bpp = band.BitsPerPixel();
    const int64_t bits = w * bpp;
    if (x < 0 || w < 0 || x + w > band.Width() || stripe->Height() < 1 || !stripe->Geometry_Check() ||
        bits > int64_t(stripe->BytesPerLine()) * 8 || !band.Geometry_Check())
    {
        KLOG(Error) << "failure: stripe of " << w << " pixels at pixel " << x << " of " << band.Width()
                    << ", stripe line of " << stripe->BytesPerLine() << " bytes, unitId = " << band.UnitId();
        return false;
    }
    for (int64_t line = 0; line < band.Height(); ++line)
        if (!CBitOperator::BitCopy(stripe->m_buffer, 0, band.m_buffer + line * band.BytesPerLine(), x * bpp, bits,
                                   band.BytesPerLine()))
        {
            KLOG(Error) << "failure: line " << line;
            return false;
        }
    return true;
}

bool UnitData2BoardData_Base::OutputBand_Create()
{
    KLOG_SCOPE();
    if (m_outputBand == nullptr || m_dataMap == nullptr || m_unitDataList.empty() || m_unitDataList.front() == nullptr)
    {
        KLOG(Error) << "failure: no board band, data map or unit band";
        return false;
    }
    m_outputUncleared = false;
    // Bands already mapped early are in the board band's memory. If the full set fits them, the
    // band must not be created again, or that work would be lost; if not, the early state is
    // dropped and the set is mapped whole.
    if (!m_earlyMapped.empty())
    {
        if (EarlyMap_Fits())
            return true;
        EarlyMap_Reset();
    }
    const CBandData& first = *m_unitDataList.front();
    const SBoardSize size = BoardBand_Size(first);
    // The line generation clears each range of lines just before it maps it, on all its threads and
    // while the lines are in cache, where a clear here would write the whole band once more on this
    // one thread; a generation of its own gets the band cleared.
    m_outputUncleared = LinesMapped();
    if (!(m_outputUncleared ? m_outputBand->Create_Uncleared(size.width, size.height, 1, AlignBytesPerLine())
                            : m_outputBand->Create(size.width, size.height, 1, AlignBytesPerLine())))
    {
        // Lowered again on failure, so the flag never outlives the band it describes.
        m_outputUncleared = false;
        KLOG(Error) << "failure: board band " << size.width << " x " << size.height << " of unit " << first.UnitId();
        return false;
    }
    return true;
}

// The width is in bits, which is why the board band is created with 1 bit per pixel. Under the
// even-height kind an odd height grows by one padding line: 1001 becomes 1002, while 1000 stays.
UnitData2BoardData_Base::SBoardSize UnitData2BoardData_Base::BoardBand_Size(const CBandData& first) const
{
    const int height = first.Height();
    return {m_dataMap->SrcPixelCount_2_BoardBitCount(first.Width()),
            m_padOddHeight && height % 2 != 0 ? height + 1 : height};
}

void UnitData2BoardData_Base::OutputBand_Warm(const CBandData& first)
{
    if (m_outputWarmed || m_dataMap == nullptr || !m_outputProcessor)
        return;
    // Raised before the checks below, so the attempt is made once per run even if it ends early.
    // It also keeps a second thread from being assigned over one that has not been joined.
    m_outputWarmed = true;
    // A pre-map makes the band set anew: its first band's geometry is not known before.
    if (GC_Helper::MapId().CommonInfo().PreMap == 1)
        return;
    const SBoardSize size = BoardBand_Size(first);
    const int bytes = CBandData::CalculateBandDataSize(size.width, size.height, 1, AlignBytesPerLine());
    auto* pool = dynamic_cast<CBandDataQueueBuffer*>(m_outputProcessor.get());
    if (bytes <= 0 || pool == nullptr)
        return;
    // 1-2 ms per MB of fresh memory: the set's other unit bands come meanwhile.
    try
    {
        // The thread gets the raw pool pointer and the size by value and touches no other member.
        // OutputBand_WarmJoin has to run before the pool is destroyed.
        m_outputWarming = std::thread([pool, bytes] { pool->Warm(1, bytes); });
    }
    catch (const std::system_error&)
    {
        // When the system cannot start another thread, the memory is warmed on this one: slower,
        // but with the same result.
        pool->Warm(1, bytes);
    }
}

void UnitData2BoardData_Base::OutputBand_WarmJoin()
{
    if (m_outputWarming.joinable())
        m_outputWarming.join();
}

int UnitData2BoardData_Base::LineThreadCount_Get()
{
    const int count = GC_Helper::DPConfig().CommonData_2().LineThreadCount;
    return count < 1 ? 1 : count;
}

// Creates the line threads on first use and keeps them for later bands. The member is set only
// after a complete start, so a failed start can be tried again. The deal hook is handed over at
// creation only; one set later does not reach existing threads.
Unit2Board* UnitData2BoardData_Base::LineGenerator_Get()
{
    if (!m_lineGenerator)
    {
        KLOG_SCOPE();
        auto generator = std::make_unique<Unit2Board>();
        if (!generator->Create(LineThreadCount_Get(), *m_dataMap))
        {
            KLOG(Error) << "failure: line threads";
            generator->Release();
            return nullptr;
        }
        if (m_lineDealHook)
            generator->DealHook_Set([hook = m_lineDealHook](const Unit2Board::SItemParam& item) {
                hook(item.lineStart, item.lineCount, item.unitFirst, item.unitEnd);
            });
        m_lineGenerator = std::move(generator);
    }
    return m_lineGenerator.get();
}

bool UnitData2BoardData_Base::GenerateBandData_MultipleThread()
{
    KLOG_SCOPE();
    if (m_outputBand == nullptr || m_dataMap == nullptr)
    {
        KLOG(Error) << "failure: no board band or data map";
        return false;
    }
    Unit2Board* generator = LineGenerator_Get();
    if (generator == nullptr)
        return false;
    bool ok = false;
    if (m_earlyMapped.empty() && m_outputUncleared)
    {
        // Over the lines the generation maps (the first mappable band's, none without one); the rest
        // of the band (a padding line) is cleared here.
        int lines = 0;
        // The first mappable band gives the number of lines the threads clear and map. Without one
        // it stays 0, and the whole band is cleared below.
        for (const CBandData* band : m_unitDataList)
            if (Unit2Board::Mappable(band))
            {
                lines = band->Height();
                break;
            }
        const int64_t mapped =
            std::min<int64_t>(int64_t(m_outputBand->BytesPerLine()) * lines, std::max(m_outputBand->m_validLen, 0));
        // With 64 bytes per line, 1001 mapped lines and a padded height of 1002, the first 64064
        // bytes are left to the threads and the last 64 are zeroed here. The limits in the line
        // above keep the count within the valid bytes.
        if (m_outputBand->m_validLen > mapped)
            std::memset(m_outputBand->m_buffer + mapped, 0, size_t(m_outputBand->m_validLen - mapped));
        ok = generator->GenerateBandData(m_unitDataList, *m_outputBand, lines, true);
    }
    else if (m_earlyMapped.empty())
        ok = generator->GenerateBandData(m_unitDataList, *m_outputBand);
    else
    {
        // The rest of the set beside the bands already mapped, over the set's lines.
        std::vector<CBandData*> rest;
        for (CBandData* band : m_unitDataList)
            if (std::find(m_earlyMapped.begin(), m_earlyMapped.end(), band) == m_earlyMapped.end())
                rest.push_back(band);
        // No clearing is asked for here, because the lines already carry the early bands. The
        // height is passed along so that the rest covers the same lines even if the list is empty.
        ok = generator->GenerateBandData(rest, *m_outputBand, m_earlyLines);
    }
    // Reset on success and failure alike, since the early state belongs to this board band only.
    EarlyMap_Reset();
    m_outputUncleared = false;
    if (!ok)
    {
        KLOG(Error) << "failure: board band " << m_outputBand->Index();
        return false;
    }
    return true;
}

// A line count of -1 means that no band has fixed the height yet.
void UnitData2BoardData_Base::EarlyMap_Reset()
{
    m_earlyMapped.clear();
    m_earlyLines = -1;
    m_earlyFailed = false;
}

// Maps the bands that are there before the set is complete. It is optional work: each way out
// without a result leaves the set to be mapped whole later, and so nothing is returned. After a
// failure, further calls do nothing until EarlyMap_Reset.
void UnitData2BoardData_Base::EarlyMap(const std::vector<CBandData*>& bands, const EarlyJoinFn& more,
                                       CRyxPoolWatch* watch)
{
    if (m_dataMap == nullptr || !m_outputProcessor || m_earlyFailed)
        return;
    const Serialize_MapId& maps = GC_Helper::MapId();
    int lines = m_earlyLines;
    // The first band with a width and a map id fixes the height for all early bands; once a board
    // band is set up, the height it was given applies.
    for (const CBandData* band : bands)
        if (lines < 0 && band->Width() > 0 && maps.UnitId_2_MapId(band->UnitId()) >= 0)
            lines = band->Height();
    std::vector<CBandData*> list;
    std::vector<CBandData*> joined; // to the mapping in flight
    // The bands of `from` that can be mapped apart beside those mapped, listed and joined already.
    const auto take = [&](const std::vector<CBandData*>& from, std::vector<CBandData*>& into) {
        for (CBandData* band : from)
        {
            const int mapId = maps.UnitId_2_MapId(band->UnitId());
            // Bands without a slot, without pixels or of another height are passed over and left
            // to the mapping of the complete set.
            if (mapId < 0 || band->Width() <= 0 || band->Height() != lines)
                continue;
            // A second band with the same unit or map id would have to be combined with the first
            // before mapping, so it is not taken. The same test skips bands mapped by an earlier
            // call, so the caller may pass the whole set again.
            const auto same = [&](const CBandData* other) {
                return other->UnitId() == band->UnitId() || other->MapId() == mapId;
            };
            if (std::any_of(m_earlyMapped.begin(), m_earlyMapped.end(), same) ||
                std::any_of(list.begin(), list.end(), same) || std::any_of(joined.begin(), joined.end(), same) ||
                std::any_of(into.begin(), into.end(), same))
                continue;
            // Set here because these bands are mapped ahead of Run_UnitId_2_MapId.
            band->MapId(mapId);
            into.push_back(band);
        }
    };
    take(bands, list);
    // Tested before a board band is taken from the pool, so a call with nothing to map holds none.
    if (list.empty())
        return;
    bool clear = false;
    if (m_outputBand == nullptr)
    {
        OutputBand_WarmJoin();
        // None free now (the consumer holds them): the set is mapped whole once it is in. Beyond the
        // first, no board band is made ahead: the set may find one given back by then.
        if (m_outputProcessor->element_count() > 0 && m_outputProcessor->empty_element_count() == 0)
            return;
        // A wait of 0 keeps this from blocking. Getting no band is not counted as a failure, so
        // the next call may try again.
        if (!m_outputProcessor->empty_pop(m_outputBand, 0))
            return;
        m_outputWarmed = true;
        // Sized from one early band before the whole set is known; EarlyMap_Fits compares the size
        // with the real first band later.
        const SBoardSize size = BoardBand_Size(*list.front());
        if (!m_outputBand->Create_Uncleared(size.width, size.height, 1, AlignBytesPerLine()))
        {
            m_earlyFailed = true;
            return;
        }
        // The line threads clear the mapped lines; the padding line is cleared here.
        const int64_t mapped = int64_t(m_outputBand->BytesPerLine()) * lines;
        if (m_outputBand->m_validLen > mapped)
            std::memset(m_outputBand->m_buffer + mapped, 0, size_t(m_outputBand->m_validLen - mapped));
        m_earlyLines = lines;
        // Only the pass that sets up the board band clears the lines. Clearing in a later one
        // would wipe the bands mapped before.
        clear = true;
    }
    Unit2Board* generator = LineGenerator_Get();
    if (generator == nullptr)
    {
        m_earlyFailed = true;
        return;
    }
    // Bands that come while these are mapped join them, into the same pass over the board band.
    Unit2Board::JoinFn join;
    // The lambda refers to locals of this call, which is sound because it is used only within the
    // GenerateBandData call below. Accepted bands go into `joined` at once, so the next round does
    // not take them again.
    if (more)
        join = [&] {
            std::vector<CBandData*> now;
            take(more(), now);
            joined.insert(joined.end(), now.begin(), now.end());
            return now;
        };
    // The watch's hook wakes the generator to ask for more bands. It is removed right after the
    // pass, so that a later event does not reach a generator with no mapping in flight.
    if (join && watch != nullptr)
        watch->Hook_Set([generator] { generator->Join_Wake(); });
    const bool ok = generator->GenerateBandData(list, *m_outputBand, m_earlyLines, clear, join);
    if (join && watch != nullptr)
        watch->Hook_Set(nullptr);
    // Bands of a failed pass are not recorded as mapped, and the flag makes EarlyMap_Fits refuse
    // the board band, which may be half written.
    if (!ok)
    {
        m_earlyFailed = true;
        return;
    }
    m_earlyMapped.insert(m_earlyMapped.end(), list.begin(), list.end());
    m_earlyMapped.insert(m_earlyMapped.end(), joined.begin(), joined.end());
}

// Decides whether the early lines are what mapping the full set would have given. Any doubt
// returns false, which costs only the early work.
bool UnitData2BoardData_Base::EarlyMap_Fits() const
{
    if (m_earlyFailed || m_earlyMapped.empty() || m_outputBand == nullptr || m_dataMap == nullptr ||
        m_unitDataList.empty() || m_unitDataList.front() == nullptr)
        return false;
    // The early size came from whichever band arrived first; the set's first band has the last
    // word.
    const SBoardSize size = BoardBand_Size(*m_unitDataList.front());
    if (m_outputBand->Width() != size.width || m_outputBand->Height() != size.height)
        return false;
    // The input bands of one unit are combined before they are mapped: a set with two is mapped whole.
    std::set<int> units;
    for (const InputPair& pair : m_inputBands)
        if (!units.insert(pair.first->UnitId()).second)
            return false;
    std::set<int> mapIds;
    bool firstMappable = true;
    for (const CBandData* band : m_unitDataList)
    {
        if (!Unit2Board::Mappable(band))
            continue;
        // The mapping takes its line count from the first mappable band, so the early passes must
        // have used that same height.
        if (firstMappable && band->Height() != m_earlyLines)
            return false;
        firstMappable = false;
        if (!mapIds.insert(band->MapId()).second)
            return false;
    }
    // Every early band must still be in the list. A band that a pre-map replaced or that was
    // merged away has left its dots on the board band, and they cannot be taken back out.
    for (const CBandData* band : m_earlyMapped)
        if (std::find(m_unitDataList.begin(), m_unitDataList.end(), band) == m_unitDataList.end())
            return false;
    return true;
}

// Cuts the empty lines off both ends. 100 lines of 8 bytes with 10 empty at the start and 5 at the
// end give offset 80 and length 800 - 80 - 40 = 680. More empty lines than the band has make the
// length negative and the result false; a length of 0 is valid even without a buffer.
bool UnitData2BoardData_Base::DataRegion_Get(const CBandData& band, int emptyStart, int emptyEnd, int64_t& offset,
                                             int64_t& length)
{
    offset = int64_t(emptyStart) * band.BytesPerLine();
    length = int64_t(band.m_validLen) - offset - int64_t(emptyEnd) * band.BytesPerLine();
    return emptyStart >= 0 && emptyEnd >= 0 && band.BytesPerLine() >= 0 && length >= 0 && band.m_validLen >= 0 &&
           (length == 0 || band.m_buffer != nullptr);
}

// The length arrives in 64 bits and is checked before it is narrowed, so a product too large for
// int is refused and not cut off.
bool UnitData2BoardData_Base::BoardLength_Set(CBandData& board, int64_t length)
{
    if (length < 0 || length > std::numeric_limits<int>::max() ||
        !board.buffer_valid_len(int(length), true, true))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: board band of " << length << " bytes";
        return false;
    }
    return true;
}

// Spreads each band's bytes over the frames, two bytes per frame at the band's slot: pair p goes
// to byte ((first frame + p) * frameWidth + slot) * 2. With 4 slots per frame, slot 1 and 6 bytes
// forward, the pairs land at bytes 2, 10 and 18.
bool UnitData2BoardData_Base::Interleave_Bands(const std::vector<SInterleaveBand>& bands, int64_t b,
                                               int frameWidth, int64_t frames, bool reverse, CBandData& board)
{
    KLOG_SCOPE();
    const int64_t pairs = b / 2;
    const bool odd = b % 2 != 0;
    // An odd b needs a frame beyond the pairs, and all frames must lie within the board band's
    // valid bytes, because the writes below are not checked again.
    if (b < 0 || frameWidth < 1 || frames < pairs + (odd ? 1 : 0) ||
        frames * 2 * int64_t(frameWidth) > int64_t(board.m_validLen) || (frames > 0 && board.m_buffer == nullptr))
    {
        KLOG(Error) << "failure: " << b << " bytes into " << frames << " frames of " << frameWidth
                    << " slots, board band of " << board.m_validLen << " bytes";
        return false;
    }
    std::vector<BoardKernels::SSlotLane> lanes;
    lanes.reserve(bands.size());
    std::vector<const uint8_t*> oddBytes; // the byte each band gives an odd b
    oddBytes.reserve(bands.size());
    // All bands are checked before the first byte is written, so a refused set leaves the board
    // band as it was.
    for (const SInterleaveBand& item : bands)
    {
        int64_t offset = 0;
        int64_t length = 0;
        if (item.band == nullptr || item.slot < 0 || item.slot >= frameWidth)
        {
            KLOG(Error) << "failure: slot " << item.slot << " outside 0.." << frameWidth - 1;
            return false;
        }
        if (!DataRegion_Get(*item.band, board.emptyPixel_start(), board.emptyPixel_end(), offset, length) ||
            length < b)
        {
            KLOG(Error) << "failure: unit " << item.band->UnitId() << ": region of " << length << " bytes at " << offset
                        << " (empty lines " << board.emptyPixel_start() << ", " << board.emptyPixel_end()
                        << ") for " << b << " bytes";
            return false;
        }
        BoardKernels::SSlotLane lane;
        // Forward takes the region's first pairs and, for an odd b, its last byte; reverse takes the pairs
        // that end at the region's end and, for an odd b, its first byte. A region of exactly b bytes
        // gives every byte once either way.
        const uint8_t* region = item.band->m_buffer + offset;
        lane.Source = reverse ? region + length - 2 * pairs : region;
        oddBytes.push_back(reverse ? region : region + length - 1);
        lane.Slot = item.slot;
        lane.FirstFrame = reverse ? frames - pairs : 0;
        lane.PairCount = pairs;
        lane.Or = item.orInto;
        lanes.push_back(lane);
    }
    if (pairs > 0 && !lanes.empty())
        BoardKernels::Frames_Interleave(board.m_buffer, frameWidth, frames, lanes.data(), int64_t(lanes.size()));
    if (!odd)
        return true;
    // The odd byte goes into the first byte of frame `pairs` (forward) or the second byte of the frame
    // before the pairs (reverse).
    const int64_t frame = reverse ? frames - 1 - pairs : pairs;
    // For b = 7 there are 3 pairs and, with 4 frames, bytes 0 to 5 go forward into frames 0 to 2
    // and byte 6 into the first byte of frame 3. In reverse, bytes 1 to 6 go into frames 1 to 3
    // and byte 0 into the second byte of frame 0.
    for (size_t i = 0; i < bands.size(); ++i)
    {
        const uint8_t* source = oddBytes[i];
        uint8_t& target = board.m_buffer[(frame * frameWidth + bands[i].slot) * 2 + (reverse ? 1 : 0)];
        target = bands[i].orInto ? uint8_t(target | *source) : *source;
    }
    return true;
}

// Bands marked empty or without a slot are left out. A multi_use band is ORed into its slot, so it
// does not wipe what another band put there.
std::vector<UnitData2BoardData_Base::SInterleaveBand> UnitData2BoardData_Base::Lo2_Bands_Get() const
{
    std::vector<SInterleaveBand> bands;
    for (const InputPair& pair : m_inputBands)
        if (pair.first != nullptr && !pair.first->empty() && pair.first->MapId() >= 0)
            bands.push_back({pair.first, pair.first->MapId(), pair.first->multi_use()});
    return bands;
}

// A set made up of empty bands alone is placed at full height. With 1000 lines and 600 empty ones
// at each end, the fire count would be -200 and the set refused; with both counts at 0 it is 1000.
// One band that is not empty leaves the counts alone. It must run before the fire count is worked
// out.
void UnitData2BoardData_Base::WhiteBandSet_PlaceWhole(CBandData& board) const
{
    if (m_inputBands.empty())
        return;
    for (const InputPair& pair : m_inputBands)
        if (pair.first == nullptr || !pair.first->empty())
            return;
    board.emptyPixel_start(0);
    board.emptyPixel_end(0);
}

bool UnitData2BoardData_Base::GenerateBandData_Lo2()
{
    KLOG_SCOPE();
    if (m_outputBand == nullptr || m_dataMap == nullptr || m_inputBands.empty() || m_inputBands.front().first == nullptr)
    {
        KLOG(Error) << "failure: no board band, data map or input band";
        return false;
    }
    CBandData& board = *m_outputBand;
    WhiteBandSet_PlaceWhole(board);
    const CBandData& first = *m_inputBands.front().first;
    const int64_t frameWidth = m_dataMap->DataFrameWidth();
    const int64_t w = first.BytesPerLine();
    int64_t fireCount = int64_t(first.Height()) - board.emptyPixel_end() - board.emptyPixel_start();
    const int64_t b = fireCount * w;
    if (fireCount < 0 || frameWidth < 1 || b > std::numeric_limits<int>::max())
    {
        KLOG(Error) << "failure: fire count " << fireCount << " (height " << first.Height() << ", empty lines "
                    << board.emptyPixel_start() << ", " << board.emptyPixel_end() << "), " << w
                    << " bytes per line, frame width " << frameWidth;
        return false;
    }
    // b is odd only if both factors are, so one more line makes the product even and the frames
    // come out whole. 3 bytes per line and 5 lines give b = 15; the count becomes 6 and the frames
    // 18 / 2 = 9, of which 15 bytes need 8. The interleaving still gets the 15, as there are no
    // bytes for the added line.
    if (b % 2 != 0)
        ++fireCount;
    // w x fireCount is b, or b + w after rounding: both below 2^32, so the product stays in 64 bits.
    const int64_t length = frameWidth * (w * fireCount);
    if (!BoardLength_Set(board, length))
    {
        KLOG(Error) << "failure";
        return false;
    }
    board.fireCount(int(fireCount));
    m_lo2FrameCount = length / (2 * frameWidth);
    const bool leftToRight = first.ScanDir_X() == EScanDirection_X::Left2Right;
    const bool originLeft = GC_Helper::MotorParam().MotorOriginType().X == ELocationType_X::Left;
    // Forward when the scan starts at the motor origin's side: left to right with the origin left,
    // or right to left with it elsewhere. The other two cases place the pairs against the last
    // frame.
    const bool ok = leftToRight == originLeft ? GenerateBandData_Lo2_Origin2End(int(b))
                                              : GenerateBandData_Lo2_End2Origin(int(b));
    if (!ok)
        KLOG(Error) << "failure";
    return ok;
}

bool UnitData2BoardData_Base::GenerateBandData_Lo2_Origin2End(int b)
{
    return Interleave_Bands(Lo2_Bands_Get(), b, m_dataMap->DataFrameWidth(), m_lo2FrameCount, false, *m_outputBand);
}

bool UnitData2BoardData_Base::GenerateBandData_Lo2_End2Origin(int b)
{
    return Interleave_Bands(Lo2_Bands_Get(), b, m_dataMap->DataFrameWidth(), m_lo2FrameCount, true, *m_outputBand);
}

bool UnitData2BoardData_Base::Run_Process()
{
    KLOG_SCOPE();
    if (!GenerateBandData())
    {
        KLOG(Error) << "failure: band generation";
        return false;
    }
    // If the push fails, the generator still holds the band and Finally tries to give it back as
    // an empty one.
    if (!m_outputProcessor->full_push(m_outputBand, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the board band cannot be pushed";
        return false;
    }
    // From the push on the band belongs to the consumer, so the pointer is given up at once;
    // otherwise Finally could put the same band back a second time.
    m_outputBand = nullptr;
    CFirstBandHold::Road().Release("the first board band");
    return true;
}

bool UnitData2BoardData_Base::Run_Last_Procedure()
{
    // The output pool is marked complete before the thread is told to stop. The false returned
    // here does not stand for an error.
    m_outputProcessor->complete_flag_set();
    Stop();
    return false;
}
