/*
 * Builds the chain of threaded stages that turns the colour bands of one input pool into data per
 * unit. Create links them: with repair on an XPassProcess stage comes first, then one Color2Head,
 * one Head2Unit per head, and per unit either an X-pass stage or a UXPass stage with a rotation
 * behind it. Each builder reads the output pools of the stage before, whose location says which
 * colour, head and unit they carry. The stages own their output pools, so they are released from
 * the output end back to the input.
 */
#include "ColorData2UnitData.h"

#include <string>

#include "CCustomBoostLog.h"
#include "CMaskData_Base.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPDetail.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "EColorCode.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "OverlapMask.h"
#include "Serialize_LocalUnit.h"
#include "StageFailure.h"
#include "Tessaline.h"
#include "URotate_Hardware.h"
#include "URotate_Software.h"
#include "UXPass_Normal.h"
#include "XPassProcess.h"
#include "XPass_Normal_ByPixel.h"
#include "XPass_Normal_ByUnit.h"

namespace
{
// Only decides when an overrun is logged; the release goes on after it.
constexpr unsigned kReleaseWait_ms = 5000;

int RepairMode_Get()
{
    // Read both when the chain is built and when the unit stages are set up: a mode other than 0
    // adds XPassProcess in front, and the unit stages are then told not to split the X passes. The
    // two decisions have to agree.
    return GC_Helper::CaliConfig_NozzleAbandon().commonData().repairMode;
}

int DPOptionWord(size_t word)
{
    return GC_Helper::DPOption().Common().Words[word];
}

int DataProcedureKind_Get()
{
    return DPOptionWord(SDPOption_Common::Word_DataProcedureKind);
}

bool IsLoKind(int kind)
{
    // These kinds take the UXPass stage with a rotation; other kinds take the plain X-pass stage.
    return kind >= 11 && kind <= 14;
}

int NozzlesPerUnit()
{
    return GC_Helper::CartUnit().CartHeadBaseInfo().nozzleCount;
}

const CColorGroupInfo& Group()
{
    return Tessaline::PrintParam().ColorGroupInfo_Get();
}

int YDirection_Get()
{
    return static_cast<int>(Group().attribute().YPrintDir);
}

// The job's X mirror flag of the current colour group; false (logged) without a job or with a job
// that does not hold the group.
bool JobMirrorX_Get(bool& mirror)
{
    const auto& job = Tessaline::PrintParam().JobInformation();
    return job && job->IsMirror_X_Get(Group().Key, mirror);
}

bool PassMiniStep_Get(const CMaskData_Base& mask, std::vector<std::vector<int>>& table)
{
    // The table is looked up by the mask's X and Y pass counts; false means there is none for that
    // pair.
    return GC_Helper::DPDetail().passMiniStepManager().passMiniStep_get(mask.XResPass(), mask.YResPass(), table);
}

// Stops and joins a stage within the release time (logged when it overruns; its destructor then waits).
template <class T> void Stage_Release(std::unique_ptr<T>& stage)
{
    // A stage that was not built is skipped, so the destructor also works after a Create that
    // failed half way.
    if (!stage)
        return;
    if (!stage->StopAndWaitExit(kReleaseWait_ms))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: \"" << stage->ThreadName() << "\" still runs after " << kReleaseWait_ms << " ms";
    }
    stage.reset();
}

template <class T> void List_Release(std::unique_ptr<std::vector<std::unique_ptr<T>>>& list)
{
    if (!list)
        return;
    // Each stage is stopped, joined and destroyed before the next one is touched.
    for (auto& stage : *list)
        Stage_Release(stage);
    list.reset();
}

template <class T> void List_Stop(const std::unique_ptr<std::vector<std::unique_ptr<T>>>& list)
{
    // Only asks the stages to stop and does not wait. The entries are not null, since a stage
    // enters its list after its own Create succeeded.
    if (list)
        for (auto& stage : *list)
            stage->Stop();
}

template <class T> bool List_WaitExit(const std::unique_ptr<std::vector<std::unique_ptr<T>>>& list, unsigned ms)
{
    // The time applies to each stage and not to the list: three stages that end just in time can
    // take three times ms. The first overrun ends the check, and later stages are not waited for.
    if (list)
        for (auto& stage : *list)
            if (!stage->Wait_Exit(ms))
                return false;
    return true;
}

template <class T> void List_Outputs(const std::vector<std::unique_ptr<T>>& list, std::vector<CBandDataQueueBuffer*>& out)
{
    // The pools stay owned by their stages; the pointers hold only as long as the list does.
    for (const auto& stage : list)
        out.push_back(stage->OutputProcessor_Get());
}
} // namespace

CColorData2UnitData::CColorData2UnitData() = default;

// The order is needed because a stage works on the pool of the stage before it. Color2Head, for
// one, gives its held band back to its input pool when its thread ends, and with repair on that
// pool belongs to m_color2ColorUnit, which therefore goes last. Without repair it is the caller's
// pool, which has to outlive this object.
CColorData2UnitData::~CColorData2UnitData()
{
    KLOG_SCOPE();
    List_Release(m_rotateSoftwareList);
    List_Release(m_rotateHardwareList);
    List_Release(m_uxPassList);
    List_Release(m_xPassList);
    List_Release(m_head2UnitList);
    Stage_Release(m_color2Head);
    Stage_Release(m_color2ColorUnit);
}

// Each stage starts as it is created, so the chain is already running from its front while the
// rear is being built. A failure undoes nothing here: the stages built so far stay until the
// destructor releases them.
bool CColorData2UnitData::Create(CBandDataQueueBuffer* input)
{
    KLOG_SCOPE();
    if (input == nullptr || m_color2Head)
    {
        KLOG(Error) << "failure: no input pool, or the chain exists already";
        return false;
    }
    const bool repair = RepairMode_Get() != 0;
    if (repair)
    {
        // The second call reads the stage the first one made, so it relies on being skipped when
        // the first fails.
        if (!Color2ColorUnit_Create(input) || !Color2Head_Create(m_color2ColorUnit->OutputProcessor_Get()))
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    else if (!Color2Head_Create(input))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Head2Unit_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (IsLoKind(DataProcedureKind_Get()))
    {
        if (!UXPass_Create())
        {
            KLOG(Error) << "failure";
            return false;
        }
        // Kind 12 turns the data in software; 11, 13 and 14 use the hardware rotation. Both read
        // the pools of the UXPass list, so that list has to be built first.
        const bool rotated = DataProcedureKind_Get() == 12 ? URotate_Software_Create() : URotate_Hardware_Create();
        if (!rotated)
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    else if (!XPassProcessor_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CColorData2UnitData::OutputProcessor_Get(std::vector<CBandDataQueueBuffer*>& out) const
{
    out.clear();
    // The rotation lists are asked first: when one exists, the UXPass pools feed it and are not
    // the end of the chain. False means no final stage has been built, and out is then empty.
    if (m_rotateHardwareList)
        List_Outputs(*m_rotateHardwareList, out);
    else if (m_rotateSoftwareList)
        List_Outputs(*m_rotateSoftwareList, out);
    else if (m_xPassList)
        List_Outputs(*m_xPassList, out);
    else if (m_uxPassList)
        List_Outputs(*m_uxPassList, out);
    else
        return false;
    return true;
}

void CColorData2UnitData::Stop()
{
    // Requests go from the output end to the input and return at once; WaitExit does the waiting.
    List_Stop(m_rotateSoftwareList);
    List_Stop(m_rotateHardwareList);
    List_Stop(m_uxPassList);
    List_Stop(m_xPassList);
    List_Stop(m_head2UnitList);
    if (m_color2Head)
        m_color2Head->Stop();
    if (m_color2ColorUnit)
        m_color2ColorUnit->Stop();
}

bool CColorData2UnitData::WaitExit(unsigned ms)
{
    // The time is given to each stage in turn, so the whole call can last several times ms. The
    // first stage that overruns makes the result false and the remaining ones are not waited for.
    return List_WaitExit(m_rotateSoftwareList, ms) && List_WaitExit(m_rotateHardwareList, ms) &&
           List_WaitExit(m_uxPassList, ms) && List_WaitExit(m_xPassList, ms) && List_WaitExit(m_head2UnitList, ms) &&
           (!m_color2Head || m_color2Head->Wait_Exit(ms)) && (!m_color2ColorUnit || m_color2ColorUnit->Wait_Exit(ms));
}

bool CColorData2UnitData::Color2ColorUnit_Create(CBandDataQueueBuffer* input)
{
    KLOG_SCOPE();
    XPassProcess::SInParam param;
    param.input = input;
    param.mask = Tessaline::PrintParam().MaskData();
    // The mask has to be tested first, as the table lookup reads its pass counts.
    if (param.mask == nullptr || !PassMiniStep_Get(*param.mask, param.miniSteps))
    {
        KLOG(Error) << "failure: no mask, or no mini-step table for its pass counts";
        return false;
    }
    // Stored before its Create, so that a stage that fails there is released with the owner.
    m_color2ColorUnit = std::make_unique<XPassProcess>();
    if (!m_color2ColorUnit->Create(param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Collects what Color2Head needs for the colour named in the pool's location. The lists for heads,
// overlaps and abandoned nozzles grow together, one entry per head, which Color2Head's Create
// checks.
bool CColorData2UnitData::Color2Head_SInParam_Create(CBandDataQueueBuffer* pool, Color2Head::SInParam& param)
{
    KLOG_SCOPE();
    const CPrintParamGlobal& print = Tessaline::PrintParam();
    const CColorGroupInfo& group = Group();
    const int colorIndex = pool->DataLocation().colorIndex;
    const int nozzles = NozzlesPerUnit();
    const int yDirection = YDirection_Get();
    param = Color2Head::SInParam();
    param.input = pool;
    const CMaskData_Base* mask = print.MaskData();
    SDuplicateParam duplicate;
    if (mask == nullptr || !GC_Helper::DPConfig().DuplicateParam_Get(duplicate))
    {
        KLOG(Error) << "failure: no mask or no duplicate parameter";
        return false;
    }
    // The mask's nozzle count is the full height of a pass: Color2Head extends short bands to it
    // and drops abandoned rows beyond it.
    param.passHeight = print.MaskParam_Get().nozzleCount;
    param.stepMode = static_cast<int>(print.MaskParam_Get().stepMode);
    // The Nozzle member becomes the distance in lines between two copies.
    param.duplicate = {duplicate.Count, duplicate.Nozzle};
    param.yPassCount = mask->YResPass();
    param.repairMode = RepairMode_Get();
    const int heads = group.HeadCountOfColor(colorIndex);
    for (int h = 0; h < heads; ++h)
    {
        const int units = group.UnitCountOfHead(colorIndex, h);
        // A head's band has one line per nozzle of its units, less the abandoned ones. With 4
        // units of 300 nozzles and 20 abandoned, that is 1180 lines. The product is formed in 64
        // bits so that the range test below sees the true value.
        const int64_t rows = int64_t(units) * nozzles - group.AbandonNozzleCountOfHead(colorIndex, h);
        SHeadOverlap overlap;
        if (rows < INT32_MIN || rows > INT32_MAX || !print.CaliInfo_Vertical().HeadOverlap_Get(colorIndex, h, overlap))
        {
            KLOG(Error) << "failure: head " << h << " of colour " << colorIndex;
            return false;
        }
        param.heads.emplace_back(h, static_cast<int>(rows));
        param.headOverlaps.push_back(overlap);
        std::vector<std::vector<int>> unitNozzles;
        for (int j = 0; j < units; ++j)
        {
            SColorGroupUnitInfo item;
            std::vector<int> list;
            if (!group.ItemInfo_by_Index(colorIndex, h, j, item) ||
                !GC_Helper::CaliConfig_NozzleAbandon().UNA_Param_Get(nozzles, yDirection, item.unitId, list))
            {
                KLOG(Error) << "failure: unit " << j << " of head " << h << " of colour " << colorIndex;
                return false;
            }
            // Pushed even when the list is empty: Color2Head takes the number of lists as the
            // number of interleaved units and the position j as the unit's line within a group, so
            // a gap would move the rows of the other units.
            unitNozzles.push_back(std::move(list));
        }
        param.abandonNozzles.push_back(std::move(unitNozzles));
    }
    return true;
}

bool CColorData2UnitData::Color2Head_Create(CBandDataQueueBuffer* pool)
{
    KLOG_SCOPE();
    Color2Head::SInParam param;
    if (pool == nullptr || !Color2Head_SInParam_Create(pool, param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Stored before its Create, so a stage that fails there stays in the member and a later call
    // of Create is refused.
    m_color2Head = std::make_unique<Color2Head>();
    if (!m_color2Head->Create(param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CColorData2UnitData::Head2Unit_Create()
{
    KLOG_SCOPE();
    std::vector<CBandDataQueueBuffer*> pools;
    // The pools come in head order, so entry i of the list serves the head at position i.
    // Color2Head must exist by now.
    m_color2Head->OutputProcessor_Get(pools);
    m_head2UnitList = std::make_unique<std::vector<std::unique_ptr<Head2Unit>>>();
    for (CBandDataQueueBuffer* pool : pools)
    {
        Head2Unit::SInParam param;
        // The stage stays local until its Create succeeds. One that fails is destroyed on return,
        // while those already in the list are kept for the destructor.
        auto stage = std::make_unique<Head2Unit>();
        if (!SParam_Head2Unit_Init(param, pool) || !stage->Create(param))
        {
            KLOG(Error) << "failure: head " << pool->DataLocation().headIndex;
            return false;
        }
        m_head2UnitList->push_back(std::move(stage));
    }
    return true;
}

bool CColorData2UnitData::SParam_Head2Unit_Init(Head2Unit::SInParam& param, CBandDataQueueBuffer* pool)
{
    KLOG_SCOPE();
    CPrintParamGlobal& print = Tessaline::PrintParam();
    const CColorGroupInfo& group = Group();
    // The colour and head were written into the pool's location by Color2Head; they select the
    // records for this head.
    const int c = pool->DataLocation().colorIndex;
    const int h = pool->DataLocation().headIndex;
    param = Head2Unit::SInParam();
    param.input = pool;
    param.yDirection = YDirection_Get();
    // Takes the units of this colour and head in the order of the group's list; each entry carries
    // its own unit index.
    for (const SColorGroupUnitInfo& item : group.ItemInfo_list())
        if (item.colorIndex == c && item.headIndex == h)
            param.unitItems.push_back({item.unitIndex, item.unitId, NozzlesPerUnit(), item.marginFront, item.marginBack});
    SColorGroupUnitInfo first;
    SHeadOverlapInkPercent percent;
    // The ink percentages of both ends are taken from the head's unit 0, so a head without that
    // unit fails here.
    if (!print.CaliInfo_Vertical().HeadOverlap_Get(c, h, param.headOverlap) || !group.ItemInfo_by_Index(c, h, 0, first) ||
        !GC_Helper::CaliInfo_Vertical().HeadOverlapInkPercent_Pattern_ItemInfo(first.unitId, percent))
    {
        KLOG(Error) << "failure: colour " << c << ", head " << h;
        return false;
    }
    // Abandoned nozzles at a head's ends as the settings store reports them; a head it does not know
    // (such as head -1) has none.
    const auto abandonHead = [&](int head) {
        int nozzles = 0;
        return GC_Helper::AbandonNozzles_Head_Get_job(group, c, head, nozzles) ? nozzles : 0;
    };
    const auto abandonTail = [&](int head) {
        int nozzles = 0;
        return GC_Helper::AbandonNozzles_Tail_Get_job(group, c, head, nozzles) ? nozzles : 0;
    };
    // The direction decides which percentage belongs to which end: with direction 1 the head end
    // uses inkPercent_2 and the tail end inkPercent_1, otherwise the reverse.
    const bool forward = param.yDirection == 1;
    const int headRows = param.headOverlap.overlapNozzles_Head;
    const int tailRows = param.headOverlap.overlapNozzles_Tail;
    // The head end overlaps the tail of the head before. For head 1 the mask is built from the
    // abandoned nozzles at the start of head 1 and at the end of head 0. An end that shares no
    // lines gets no mask.
    if (headRows > 0 && !print.OverlapMask_Create(headRows, abandonHead(h), abandonTail(h - 1),
                                                 forward ? percent.inkPercent_2 : percent.inkPercent_1,
                                                 param.overlapMask_head))
    {
        KLOG(Error) << "failure: head-end mask of head " << h;
        return false;
    }
    // The tail end overlaps the start of the next head. For head 1 it uses the counts for the
    // start of head 2 and the end of head 1, the same pair that head 2 uses for its head-end mask.
    if (tailRows > 0 && !print.OverlapMask_Create(tailRows, abandonHead(h + 1), abandonTail(h),
                                                 forward ? percent.inkPercent_1 : percent.inkPercent_2,
                                                 param.overlapMask_tail))
    {
        KLOG(Error) << "failure: tail-end mask of head " << h;
        return false;
    }
    return true;
}

std::vector<CBandDataQueueBuffer*> CColorData2UnitData::HeadPools_Get() const
{
    // Empty until Color2Head has been built.
    std::vector<CBandDataQueueBuffer*> pools;
    if (m_color2Head)
        m_color2Head->OutputProcessor_Get(pools);
    return pools;
}

std::vector<CBandDataQueueBuffer*> CColorData2UnitData::UnitPools_Get() const
{
    std::vector<CBandDataQueueBuffer*> pools;
    // Flattens the pools by head and then in the order each Head2Unit lists them. The unit stages
    // are created in this order, so it also sets the index under which StageFailure_Get names
    // them.
    if (m_head2UnitList)
        for (const auto& stage : *m_head2UnitList)
            for (CBandDataQueueBuffer* pool : stage->OutputProcessor_Get())
                pools.push_back(pool);
    return pools;
}

std::unique_ptr<XPass_Base> CColorData2UnitData::New_XPass_Normal()
{
    // The variant comes from the options; a value other than 1 or 2 gives null, which makes
    // XPassProcessor_Create fail.
    switch (DPOptionWord(SDPOption_Common::Word_XPassVariant))
    {
    case 1:
        return std::make_unique<XPass_Normal_ByUnit>();
    case 2:
        return std::make_unique<XPass_Normal_ByPixel>();
    default:
        KLOG_SCOPE();
        KLOG(Error) << "failure: X-pass variant " << DPOptionWord(SDPOption_Common::Word_XPassVariant);
        return nullptr;
    }
}

bool CColorData2UnitData::XPassProcessor_Create()
{
    KLOG_SCOPE();
    m_xPassList = std::make_unique<std::vector<std::unique_ptr<XPass_Base>>>();
    // The unit stages split the X passes only when no XPassProcess stage stands at the front of
    // the chain.
    const bool split = RepairMode_Get() == 0;
    for (CBandDataQueueBuffer* pool : UnitPools_Get())
    {
        const SDataLocation& at = pool->DataLocation();
        XPass_Base::SInParam param;
        if (!XPass_Base_SInParam_Create(at.colorIndex, at.headIndex, at.unitIndex, param))
        {
            KLOG(Error) << "failure";
            return false;
        }
        // Set after the fill and not before it, because XPass_Base_SInParam_Create starts by
        // resetting the whole record.
        param.input = pool;
        param.xPassSplit = split;
        std::unique_ptr<XPass_Base> stage = New_XPass_Normal();
        // The null test has to come first, since an unknown variant gives no stage.
        if (!stage || !stage->Create(param))
        {
            KLOG(Error) << "failure: unit " << at.unitIndex << " of head " << at.headIndex;
            return false;
        }
        m_xPassList->push_back(std::move(stage));
    }
    return true;
}

bool CColorData2UnitData::UXPass_Create()
{
    KLOG_SCOPE();
    m_uxPassList = std::make_unique<std::vector<std::unique_ptr<UXPass_Base>>>();
    const bool split = RepairMode_Get() == 0;
    for (CBandDataQueueBuffer* pool : UnitPools_Get())
    {
        const SDataLocation& at = pool->DataLocation();
        UXPass_Base::SInParam param;
        if (!UXPass_Base_SInParam_Create(at.colorIndex, at.headIndex, at.unitIndex, param))
        {
            KLOG(Error) << "failure";
            return false;
        }
        // As with the X-pass stages, the input and the split flag follow the fill, which resets
        // the record.
        param.input = pool;
        param.headBaseValue = GC_Helper::CartUnit().CartHeadBaseInfo().yResolution;
        param.xPassSplit = split;
        auto stage = std::make_unique<UXPass_Normal>();
        if (!stage->Create(param))
        {
            KLOG(Error) << "failure: unit " << at.unitIndex << " of head " << at.headIndex;
            return false;
        }
        m_uxPassList->push_back(std::move(stage));
    }
    return true;
}

namespace
{
// The members the two X-pass records share, from the unit record (c, h, u) and the job parameters.
template <class TParam> bool XPassCommon_Fill(int c, int h, int u, TParam& param, SColorGroupUnitInfo& item, SCartUnit& cart)
{
    KLOG_SCOPE();
    CPrintParamGlobal& print = Tessaline::PrintParam();
    const CColorGroupInfo& group = Group();
    // Both records are also handed back to the caller, which takes further members from them. The
    // group knows the unit by colour, head and position; the cart record is found through the unit
    // id that this gives.
    if (!group.ItemInfo_by_Index(c, h, u, item) || !GC_Helper::CartUnit().ItemInfo_by_UnitId(item.unitId, cart))
    {
        KLOG(Error) << "failure: no unit record for colour " << c << ", head " << h << ", unit " << u;
        return false;
    }
    param.maskData = print.MaskData();
    // The division for the stripe interval further down relies on a divisor of at least 1, and the
    // mini-step lookup on a mask that is not null.
    if (param.maskData == nullptr || param.maskData->SplitRes_Y() < 1)
    {
        KLOG(Error) << "failure: no mask, or a Y divisor below 1";
        return false;
    }
    param.unitId = item.unitId;
    param.unitDir = static_cast<int>(cart.unitDir);
    // The offsets are the unit's own, while the maxima are not asked for by unit.
    const SUnidir_CaliInfo_Unit& horizon = print.UnitInfo_Horizon().HorizonInfo_Get(item.unitId);
    param.xOffset_Right2Left = horizon.xOffset_Right2Left;
    param.xOffset_Left2Right = horizon.xOffset_Left2Right;
    param.xMaxOffset_Right2Left = print.UnitInfo_Horizon().XMaxOffset_Right2Left_Get();
    param.xMaxOffset_Left2Right = print.UnitInfo_Horizon().XMaxOffset_Left2Right_Get();
    param.xScanMode = print.XScanMode();
    param.xFirstScanDirection = print.XFirstScanDirection();
    param.bitsPerPixel = print.JobInfo().BitsPerPixel;
    param.yDirection = YDirection_Get();
    // A whole-number division: a group height of 1200 and a Y divisor of 4 give an interval of
    // 300, and a remainder is dropped.
    param.inkStripeInterval = print.CaliInfo_Vertical().ColorGroupHeight_Get() / param.maskData->SplitRes_Y();
    param.spitSlotParam = print.SpitSlotParam();
    SLocalUnitInfo local;
    bool jobMirror = false;
    // The lookups run from left to right and stop at the first that fails, so the members after it
    // stay unfilled and the record must not be used.
    if (!print.InkStripeParam_Unit(item.unitId, param.inkStripeParam) ||
        !print.Init_Unit_InkStripeIntersect(item.unitId, param.inkStripeIntersect) ||
        !GC_Helper::CaliConfig_NozzleAbandon().UNA_Param_Get(NozzlesPerUnit(), param.yDirection, item.unitId,
                                                             param.abandonNozzles) ||
        !GC_Helper::LocalUnit().ItemInfo_by_UnitId(item.unitId, local) ||
        !PassMiniStep_Get(*param.maskData, param.passMiniStep) || !JobMirrorX_Get(jobMirror))
    {
        KLOG(Error) << "failure: unit " << item.unitId;
        return false;
    }
    param.localUnit = local;
    param.negativeDirFlags = 0;
    // The flags stay 0 unless the group's colour text contains a W and the setting is on. Bit 1
    // marks a scan mode that is not bidirectional, bit 2 a unit of colour W or V. A W unit in
    // another scan mode gets 3; a unit of another colour in bidirectional mode gets 0.
    if (group.ColorInfo.find(L'W') != std::wstring::npos && GC_Helper::DPConfig().EnableNegativeDirBand_Get())
    {
        if (param.xScanMode != EScanMode_X::Bidirection)
            param.negativeDirFlags |= 1;
        if (cart.colorCode == EColorCode::W || cart.colorCode == EColorCode::V)
            param.negativeDirFlags |= 2;
    }
    param.jumpWhite_Y = print.jumpWhite_Y();
    param.jumpWhite_X = print.jumpWhite_X();
    // Either source turns mirroring on; when both are set the result is still mirrored, as they do
    // not cancel out.
    param.mirror = item.mirrorX || jobMirror;
    param.unitEnable = item.unitEnable;
    return true;
}
} // namespace

bool CColorData2UnitData::XPass_Base_SInParam_Create(int colorIndex, int headIndex, int unitIndex,
                                                     XPass_Base::SInParam& param)
{
    KLOG_SCOPE();
    param = XPass_Base::SInParam();
    SColorGroupUnitInfo item;
    SCartUnit cart;
    // The reset above leaves defaults in the members the shared fill does not set. The item comes
    // back with the unit id that the stripe lookup needs.
    if (!XPassCommon_Fill(colorIndex, headIndex, unitIndex, param, item, cart))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // A unit without a stripe band of its own gets the common one.
    param.inkStripeBand = Tessaline::PrintParam().InkStripeColorData_Get(item.unitId);
    return true;
}

bool CColorData2UnitData::UXPass_Base_SInParam_Create(int colorIndex, int headIndex, int unitIndex,
                                                      UXPass_Base::SInParam& param)
{
    KLOG_SCOPE();
    param = UXPass_Base::SInParam();
    SColorGroupUnitInfo item;
    SCartUnit cart;
    if (!XPassCommon_Fill(colorIndex, headIndex, unitIndex, param, item, cart))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // What follows are the members the UXPass record has beyond the shared ones, or fills from
    // another source, such as the single-line ink stripe in place of the unit's stripe band.
    const CPrintParamGlobal& print = Tessaline::PrintParam();
    param.originType = static_cast<int>(GC_Helper::MotorParam().MotorOriginType().X);
    param.inkStripeBand = print.InkStripe_SingleLine_Get();
    param.headBaseValue = GC_Helper::CartUnit().CartHeadBaseInfo().yResolution;
    param.targetBitsPerPixel = DPOptionWord(SDPOption_Common::Word_TargetBitsPerPixel);
    param.dotSizeMode = static_cast<EDotSizeMode>(DPOptionWord(SDPOption_Common::Word_DotSizeMode));
    param.nozzleFraction = CFraction();
    bool efficiency = false;
    const auto& job = print.JobInformation();
    // The fraction keeps its default unless the job knows this colour group and has nozzle
    // efficiency switched on for it; then it is looked up by the unit's colour.
    if (job && job->nozzle_Efficiency_get(Group().Key, efficiency) && efficiency)
        GC_Helper::DPOption().nozzle_Efficiency().color_fraction_get(cart.colorCode, param.nozzleFraction);
    param.multiUse = item.multiUse;
    return true;
}

bool CColorData2UnitData::URotate_Hardware_Create()
{
    KLOG_SCOPE();
    // A second call would replace a list whose stages are already working on the UXPass pools, so
    // it is refused.
    if (m_rotateHardwareList)
    {
        KLOG(Error) << "failure: the hardware rotations exist already";
        return false;
    }
    m_rotateHardwareList = std::make_unique<std::vector<std::unique_ptr<URotate_Hardware>>>();
    for (const auto& uxPass : *m_uxPassList)
    {
        // The location on the UXPass output pool leads back to the unit record, which holds the
        // unit's mirror flag.
        CBandDataQueueBuffer* pool = uxPass->OutputProcessor_Get();
        const SDataLocation& at = pool->DataLocation();
        SColorGroupUnitInfo item;
        bool jobMirror = false;
        if (!Group().ItemInfo_by_Index(at.colorIndex, at.headIndex, at.unitIndex, item) || !JobMirrorX_Get(jobMirror))
        {
            KLOG(Error) << "failure: unit " << at.unitIndex << " of head " << at.headIndex;
            return false;
        }
        URotate_Hardware::SInParam param;
        param.input = pool;
        param.yDirection = YDirection_Get();
        // The condition covers the whole "or": 1 when the unit or the job asks for mirroring,
        // otherwise 0.
        param.mirrorX = item.mirrorX || jobMirror ? 1 : 0;
        auto stage = std::make_unique<URotate_Hardware>();
        if (!stage->Create(param))
        {
            KLOG(Error) << "failure";
            return false;
        }
        m_rotateHardwareList->push_back(std::move(stage));
    }
    return true;
}

bool CColorData2UnitData::URotate_Software_Create()
{
    KLOG_SCOPE();
    if (m_rotateSoftwareList)
    {
        KLOG(Error) << "failure: the software rotations exist already";
        return false;
    }
    m_rotateSoftwareList = std::make_unique<std::vector<std::unique_ptr<URotate_Software>>>();
    for (const auto& uxPass : *m_uxPassList)
    {
        // This rotation takes only the pool and the Y direction, so no unit record is looked up
        // here.
        URotate_Software::SInParam param;
        param.input = uxPass->OutputProcessor_Get();
        param.yDirection = YDirection_Get();
        auto stage = std::make_unique<URotate_Software>();
        if (!stage->Create(param))
        {
            KLOG(Error) << "failure";
            return false;
        }
        m_rotateSoftwareList->push_back(std::move(stage));
    }
    return true;
}

namespace
{
// The first stage of a list that ended without completing its single output pool.
template <class TList> bool ColorUnit_ListStageFailure(const TList* list, const char* name, std::string& stage)
{
    // A list that was not built has no failure to report.
    if (!list)
        return false;
    for (size_t i = 0; i < list->size(); ++i)
    {
        const auto& item = (*list)[i];
        if (StageFailure::Stage_EndedIncomplete(item.get(), item->OutputProcessor_Get()))
        {
            // The index counts in creation order, so "XPass 3" is the stage on the fourth pool of
            // UnitPools_Get.
            stage = std::string(name) + " " + std::to_string(i);
            return true;
        }
    }
    return false;
}
} // namespace

bool CColorData2UnitData::StageFailure_Get(std::string& stage) const
{
    // The search runs from the output end to the input and stops at the first hit, so when several
    // stages ended incomplete the one nearest the output is named. On false the text is left
    // unchanged.
    if (ColorUnit_ListStageFailure(m_rotateHardwareList.get(), "URotate_Hardware", stage) ||
        ColorUnit_ListStageFailure(m_rotateSoftwareList.get(), "URotate_Software", stage) ||
        ColorUnit_ListStageFailure(m_xPassList.get(), "XPass", stage) ||
        ColorUnit_ListStageFailure(m_uxPassList.get(), "UXPass", stage))
        return true;
    if (m_head2UnitList)
    {
        for (size_t i = 0; i < m_head2UnitList->size(); ++i)
        {
            const Head2Unit& item = *(*m_head2UnitList)[i];
            // Head2Unit has a pool for each unit and not a single one, so the shared helper does
            // not fit and the whole set is passed.
            if (StageFailure::Stage_EndedIncomplete(&item, item.OutputProcessor_Get()))
            {
                stage = "Head2Unit " + std::to_string(i);
                return true;
            }
        }
    }
    if (m_color2Head)
    {
        std::vector<CBandDataQueueBuffer*> pools;
        m_color2Head->OutputProcessor_Get(pools);
        if (StageFailure::Stage_EndedIncomplete(m_color2Head.get(), pools))
        {
            stage = "Color2Head";
            return true;
        }
    }
    // This stage exists only when repair is on.
    if (m_color2ColorUnit &&
        StageFailure::Stage_EndedIncomplete(m_color2ColorUnit.get(), m_color2ColorUnit->OutputProcessor_Get()))
    {
        stage = "XPassProcess";
        return true;
    }
    return false;
}
