/*
 * Turns the prepared job parameters into a running chain of threads and takes it down again.
 * Create checks the values, picks one of two sources and then builds stage after stage, each
 * handed a pointer to the output pool or queue of the stage before it. Param() is the shared state
 * from which the steps read mask, colour group and job. The raw stage pointers and the two lists
 * hold what has been built, so Stop, WaitExit, StageFailure_Get and the destructor also work on a
 * chain that is empty or half built. Job values must be in place before Create, and a consumer has
 * to be deleted before the producer whose pool it uses.
 */
#include "SrcBandReader.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "CAutoRipParser.h"
#include "CCaliInfo_Vertical.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CMaskData_Base.h"
#include "EBrannochId.h"
#include "CPrintParamGlobal.h"
#include "CRipParserPlug_Base.h"
#include "CRipParser_Base.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPOption.h"
#include "CTiberonClock.h"
#include "ColorDataReader_Base.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "Ravenholt.h"
#include "SourceBandDispatcher.h"
#include "SourceBandReader.h"
#include "SourceBandReceiver.h"
#include "StageFailure.h"
#include "Tessaline.h"
#include "YShiftProcessor.h"

namespace
{
// The data procedure whose colours are never mirrored in X by the colour readers.
constexpr int32_t kDataProcedureKind_NoMirror = 5;

CPrintParamGlobal& Param()
{
    return Tessaline::PrintParam();
}

// The first entry with the code wins, so a later duplicate is ignored. With no match, out keeps
// the value it had and the caller must not use it.
bool ColorDensity_Get(const ColorDensity_Array& densities, EColorCode code, SColorDensity& out)
{
    for (const SColorDensity& density : densities.ColorDensity_list())
    {
        if (density.ColorCode == code)
        {
            out = density;
            return true;
        }
    }
    return false;
}

// The input record of the reader of colour i of the group.
bool SParam_ColorDataReader_Base_Init(ColorDataReader_Base::SInParam& param, int i, SourceBandQueue* queue)
{
    KLOG_SCOPE();
    CPrintParamGlobal& global = Param();
    const std::shared_ptr<JobInformation>& job = global.JobInformation();
    if (!job)
    {
        KLOG(Error) << "failure: no job";
        return false;
    }
    const CColorGroupInfo& group = global.ColorGroupInfo_Get();
    param.jumpWhite_X = global.jumpWhite_X();
    param.jumpWhite_Y = global.jumpWhite_Y();
    param.colorIndex = i;

    // The unit at position 0, 0 of colour i stands for the whole colour: its data source, its X
    // mirror and its cart unit are taken from this one record.
    SColorGroupUnitInfo unit;
    if (!group.ItemInfo_by_Index(i, 0, 0, unit))
    {
        KLOG(Error) << "failure: colour " << i << " has no unit";
        return false;
    }
    param.colorKind = unit.colorDataSource;

    // The mirror stays off for jobs that arrive by network and for the data procedure kind named
    // above. Otherwise either flag is enough: with unit and job both set the result is still true,
    // so the two do not cancel each other.
    param.mirror_X = false;
    if (Fendrake::CommonBasic().CommonData().CommunicationType != ECommunicationType::NetWork &&
        GC_Helper::DPOption().Common().DataProcedureKind() != kDataProcedureKind_NoMirror)
    {
        bool jobMirror = false;
        if (!job->IsMirror_X_Get(group.Key, jobMirror))
        {
            KLOG(Error) << "failure: X mirror of the group";
            return false;
        }
        param.mirror_X = unit.mirrorX || jobMirror;
    }

    SCartUnit cartUnit;
    if (!GC_Helper::CartUnit().ItemInfo_by_UnitId(unit.unitId, cartUnit))
    {
        KLOG(Error) << "failure: no cart unit " << unit.unitId;
        return false;
    }
    // The colour code comes from the cart unit that the group's unit points to, not from the index
    // i. It is the key for plane, density and custom colour below, so the cart unit has to be
    // found first.
    const EColorCode code = cartUnit.colorCode;
    const std::vector<EColorCode>& planes = global.ColorCode_list();
    param.srcColorIndex = CRipParserPlug_Base::ColorCode_2_Index(planes, code);

    const SMaskParam& maskParam = global.MaskParam_Get();
    param.splitCount_X = maskParam.splitRes.splitRes_X;
    param.splitCount_Y = maskParam.splitRes.splitRes_Y;
    // A split index of -1 stands for no split. With 1 x 1 the product is 1 and the lookup is
    // skipped; with 2 x 1 it is 2 and the colour must have a share, or the chain is not built. The
    // product is taken in 64 bits so that two large factors do not overflow.
    param.splitIndex = -1;
    if (int64_t(param.splitCount_X) * param.splitCount_Y >= 2 &&
        !GC_Helper::ColorGroup_SplitIndex_by_ColorIndex(group, i, param.splitIndex))
    {
        KLOG(Error) << "failure: split share of colour " << i;
        return false;
    }
    param.srcColorCount = global.JobInfo().ColorCount;
    param.inputQueue = queue;

    // The density has to be known before the mask step, because the mask request below carries its
    // three values.
    if (!ColorDensity_Get(job->colorDensityParamArray(), code, param.colorDensity))
    {
        KLOG(Error) << "failure: no density for colour code " << static_cast<int>(code);
        return false;
    }
    // Works on a copy because the record belongs to the global parameters and is read again for
    // the next colour. Only the colour index and the density values differ from it, so each colour
    // asks for a mask made for its own density.
    SMaskParam copy = maskParam;
    copy.colorIndex = i;
    copy.density = param.colorDensity.Density;
    copy.densityExtra = param.colorDensity.DensityExtra;
    copy.inkMultiple = param.colorDensity.InkMultiple;
    if (!global.MaskDataStorage().MaskData_Apply(copy, param.maskData) || param.maskData == nullptr)
    {
        KLOG(Error) << "failure: mask of colour " << i;
        return false;
    }

    // Kind 2 builds a colour out of several source planes. The order of custom.ColorCodes is kept
    // in srcColorIndex_list.
    if (param.colorKind == 2)
    {
        SCustomColorParam custom;
        if (!job->CustomColorParam_Get(group.Key, code, custom))
        {
            KLOG(Error) << "failure: custom colour " << static_cast<int>(code);
            return false;
        }
        param.customOperation = custom.Operation;
        param.dotSizeMode = custom.DotSizeMode;
        param.customColorIndex = CRipParserPlug_Base::ColorCode_2_Index(planes, code);
        param.srcColorIndex_list.clear();
        for (const EColorCode source : custom.ColorCodes)
            param.srcColorIndex_list.push_back(CRipParserPlug_Base::ColorCode_2_Index(planes, source));
    }
    else if (param.colorKind == 1)
    {
        // A plain colour with a combine partner is turned into a custom one that ORs both planes.
        // If the colour is plane 1 and its partner plane 4, the list becomes {1, 4} and the target
        // stays 1. Changing colorKind to 2 is what makes ColorDataReader_Create choose a custom
        // reader; without a partner the kind stays 1.
        EColorCode partner{};
        if (GC_Helper::DPOption().Color_Combine(code, partner))
        {
            param.customOperation = ECustomColorOperation::Or;
            param.dotSizeMode = EDotSizeMode::None;
            param.customColorIndex = param.srcColorIndex;
            param.srcColorIndex_list = {param.srcColorIndex, CRipParserPlug_Base::ColorCode_2_Index(planes, partner)};
            param.colorKind = 2;
        }
    }
    return true;
}

// Deletes a stage; its own destructor stops and joins its thread first.
template <class TStage> void Stage_Delete(TStage*& stage)
{
    // Deleting a null pointer does nothing, so a stage that was not built needs no test. Setting
    // the caller's pointer to null makes a second clear harmless and lets Create see that the
    // place is free.
    delete stage;
    stage = nullptr;
}
} // namespace

SrcBandReader::SrcBandReader() = default;

// Stop asks all stages first and the clears then join them one by one, so the later stages are
// already winding down while the first is being joined.
SrcBandReader::~SrcBandReader()
{
    KLOG_SCOPE();
    // Consumers go before their producers: a stage hands a band it holds back to its producer's pool on
    // its way out, and every pool or queue belongs to the stage that fills it.
    Stop();
    YShiftProcessor_Clear();
    ColorDataReader_Clear();
    SourceBandDispatcher_Clear();
    SourceBandReader_Clear();
    SourceBandReceiver_Clear();
}

// With 10000 bytes per line and 4 colours a row takes 40000 bytes, and 209715200 / 40000 gives
// 5242 rows: a mask of 6000 rows is cut to 5242, one of 512 stays at 512. A row larger than the
// limit gives 0, which is raised to 1. A row size of 0 skips the division.
int SrcBandReader::ReaderBandLineCount(const SRipJobInfo& jobInfo, int maskRows)
{
    const int64_t rowBytes = int64_t(jobInfo.BytesPerLine) * jobInfo.ColorCount;
    int64_t rows = maskRows;
    if (rowBytes > 0)
        rows = std::min<int64_t>(rows, kReaderBandBytes_Max / rowBytes);
    return static_cast<int>(std::max<int64_t>(rows, 1));
}

bool SrcBandReader::IsCurrentClientFile(const std::wstring& jobFilePath)
{
    KLOG_SCOPE();
    std::wstring serverFile;
    if (!Ravenholt::HotFolderFilePath_Get(serverFile) || serverFile.empty() || jobFilePath.empty())
        return false;
    // The comparison asks the file system whether both paths lead to the same file, so different
    // spellings of one path still match. The error_code form reports a file that cannot be reached
    // through error instead of throwing, and that counts as not the same file.
    std::error_code error;
    const bool same =
        std::filesystem::equivalent(FileHelper::fs_path(jobFilePath), FileHelper::fs_path(serverFile), error);
    if (error)
    {
        KLOG(Info) << "the job file and the server's file " << FileHelper::native_path_get(serverFile)
                   << " are not compared: " << error.message();
        return false;
    }
    return same;
}

bool SrcBandReader::ClientGone_Cancel(const std::wstring& jobFilePath)
{
    KLOG_SCOPE();
    // The file holds the header alone: its data was to come from the client, which the server no
    // longer serves. Read as a file it would wait for ever.
    KLOG(Error) << "failure: the print-data client of " << FileHelper::native_path_get(jobFilePath)
                << " is gone; the print is cancelled";
    // A refused message is only logged. The result is false either way, so Create, which returns
    // it directly, fails even when the cancel request did not get through.
    if (!CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0))
        KLOG(Error) << "failure: message Print_Cancel refused";
    return false;
}

// Runs before any stage exists, because the steps after it use the mask by reference and derive
// their row counts from BandHeight x SplitRes_Y; a zero in either would ask for bands without
// rows.
bool SrcBandReader::Values_Check() const
{
    KLOG_SCOPE();
    const CPrintParamGlobal& global = Param();
    const CMaskData_Base* mask = global.MaskData();
    const SRipJobInfo& job = global.JobInfo();
    if (global.ColorGroupInfo_Get().ColorCount() < 1)
    {
        KLOG(Error) << "failure: the colour group has no colour";
        return false;
    }
    // The null test must stay first: the tests after it, and the log text below, read the mask
    // only when there is one.
    if (mask == nullptr || mask->SplitRes_X() < 1 || mask->SplitRes_Y() < 1 || mask->BandHeight() < 1)
    {
        KLOG(Error) << "failure: mask " << (mask ? "split " : "missing")
                    << (mask ? std::to_string(mask->SplitRes_X()) + " x " + std::to_string(mask->SplitRes_Y()) +
                                   ", band height " + std::to_string(mask->BandHeight())
                             : std::string());
        return false;
    }
    if (int64_t(job.BytesPerLine) * job.ColorCount < 1)
    {
        KLOG(Error) << "failure: " << job.BytesPerLine << " bytes per line x " << job.ColorCount << " colours";
        return false;
    }
    return true;
}

bool SrcBandReader::Create(const SInParam& param)
{
    KLOG_SCOPE();
    m_param = param;
    // The stage pointers are raw, so building over them would lose running threads. A Create that
    // failed after its source was built leaves that source in place, and another call on the same
    // object is refused here; one that failed at the source itself can be repeated.
    if (m_sourceBandReader || m_sourceBandReceiver || m_sourceBandDispatcher)
    {
        KLOG(Error) << "failure: the chain exists already";
        return false;
    }
    if (!Values_Check())
    {
        KLOG(Error) << "failure";
        return false;
    }
    const std::shared_ptr<JobInformation>& job = Param().JobInformation();
    if (!job)
    {
        KLOG(Error) << "failure: no job";
        return false;
    }
    // The order of the questions decides the source. A complete file is read from disk even if the
    // server's client sent it. The current client's file is recognised before
    // HotFolderFile_IsServed is asked, so a job still being received does not end in the cancel
    // branch. What remains is a file that is still growing, and the file reader follows it.
    bool source = false;
    if (IsContentComplete())
        source = SourceBandReader_Create();
    else if (IsCurrentClientFile(job->JobFileFullPath()))
        source = SourceBandReceiver_Create();
    else if (Ravenholt::HotFolderFile_IsServed(job->JobFileFullPath()))
        return ClientGone_Cancel(job->JobFileFullPath());
    else
        source = SourceBandReader_Create();
    // The steps run strictly left to right and the first failure skips the rest, since each one
    // takes its input from the stages built before it. Nothing is undone here.
    if (!source || !SourceBandDispatcher_Create() || !ColorDataReader_Create() || !YShiftProcessor_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// False has two meanings: the file is unfinished, or it did not open or there is no job. Create
// treats them alike and goes on to its next question, so an unreadable file is reported again by
// whatever source is tried.
bool SrcBandReader::IsContentComplete() const
{
    KLOG_SCOPE();
    const std::shared_ptr<JobInformation>& job = Param().JobInformation();
    CAutoRipParser parser;
    if (!job || !parser.Open(job->JobFileFullPath()))
    {
        KLOG(Error) << "failure: the job's raster file does not open";
        return false;
    }
    return parser.ParserPlug_Get().IsContentComplete();
}

bool SrcBandReader::SourceBandReader_Create()
{
    KLOG_SCOPE();
    CPrintParamGlobal& global = Param();
    const std::shared_ptr<JobInformation>& job = global.JobInformation();
    const CColorGroupInfo& group = global.ColorGroupInfo_Get();
    const CMaskData_Base& mask = global.MaskData_Ref();
    // The member is set before Create is called so that each failure path below can drop the stage
    // through SourceBandReader_Clear, which also sets the pointer back to null.
    m_sourceBandReader = new SourceBandReader();
    SourceBandReader::SInParam param;
    param.jobFilePath = job->JobFileFullPath();
    param.bandLineCount = ReaderBandLineCount(global.JobInfo(), mask.BandHeight() * mask.SplitRes_Y());
    param.copyRegion = global.CopyRegionConfig_Pixel_Get();
    if (!job->IsMirror_Y_Get(group.Key, param.mirror_Y))
    {
        KLOG(Error) << "failure: Y mirror of the group";
        SourceBandReader_Clear();
        return false;
    }
    param.yPrintDirection = static_cast<int>(group.attribute().YPrintDir);
    if (!m_sourceBandReader->Create(param))
    {
        KLOG(Error) << "failure";
        SourceBandReader_Clear();
        return false;
    }
    return true;
}

bool SrcBandReader::SourceBandReceiver_Create()
{
    KLOG_SCOPE();
    const CMaskData_Base& mask = Param().MaskData_Ref();
    m_sourceBandReceiver = new SourceBandReceiver();
    SourceBandReceiver::SInParam param;
    // The mask's full row count is passed without a byte limit, unlike for the file reader,
    // because the receiver cuts its rows per band itself.
    param.bandLineCount = mask.BandHeight() * mask.SplitRes_Y();
    param.inputProcessor = Ravenholt::OutputProcessor_Get();
    if (!m_sourceBandReceiver->Create(param))
    {
        KLOG(Error) << "failure";
        SourceBandReceiver_Clear();
        return false;
    }
    return true;
}

bool SrcBandReader::SourceBandDispatcher_Create()
{
    KLOG_SCOPE();
    CPrintParamGlobal& global = Param();
    const CMaskData_Base& mask = global.MaskData_Ref();
    SourceBandDispatcher::SInParam param;
    // Create has built exactly one source by now. A null receiver therefore means that the file
    // reader exists and can be used without a test.
    param.inputProcessor = m_sourceBandReceiver ? m_sourceBandReceiver->OutputProcessor_Get()
                                                : m_sourceBandReader->OutputProcessor_Get();
    // One output per colour of the group: output i is the queue that ColorDataReader_Create gives
    // to the reader of colour i.
    param.outputCount = global.ColorGroupInfo_Get().ColorCount();
    // This is the uncut row count. Source bands may be shorter when the byte limit applied, for
    // example 5242 rows against 6000 here.
    param.bandLineCount = mask.BandHeight() * mask.SplitRes_Y();
    param.srcColorCount = global.JobInfo_CurPrint().ColorCount;
    param.jumpWhite_Y = global.jumpWhite_Y();
    m_sourceBandDispatcher = new SourceBandDispatcher();
    if (!m_sourceBandDispatcher->Create(param))
    {
        KLOG(Error) << "failure";
        SourceBandDispatcher_Clear();
        return false;
    }
    return true;
}

bool SrcBandReader::ColorDataReader_Create()
{
    KLOG_SCOPE();
    const int colors = Param().ColorGroupInfo_Get().ColorCount();
    for (int i = 0; i < colors; ++i)
    {
        SourceBandQueue* queue = m_sourceBandDispatcher->OutputProcessor_Get(i);
        ColorDataReader_Base::SInParam param;
        if (!SParam_ColorDataReader_Base_Init(param, i, queue))
        {
            KLOG(Error) << "failure: colour " << i;
            return false;
        }
        // Only 1 x 1 counts as not split; 2 x 1 or 1 x 2 already selects the _MF_ readers.
        const bool split = !(param.splitCount_X == 1 && param.splitCount_Y == 1);
        std::unique_ptr<ColorDataReader_Base> reader;
        // The kind is read after the input record was filled, which may have changed 1 into 2 for
        // a combined colour. Any other kind leaves reader null and fails below.
        if (param.colorKind == 1)
            reader = split ? std::unique_ptr<ColorDataReader_Base>(new CColorDataReader_Rip_MF_Base())
                           : std::unique_ptr<ColorDataReader_Base>(new CColorDataReader_Rip());
        else if (param.colorKind == 2)
            reader = split ? std::unique_ptr<ColorDataReader_Base>(new CColorDataReader_Custom_MF_Base())
                           : std::unique_ptr<ColorDataReader_Base>(new CColorDataReader_Custom());
        if (!reader)
        {
            KLOG(Error) << "failure: colour " << i << " of kind " << param.colorKind;
            return false;
        }
        // A reader whose Create fails is deleted here at once.
        if (!reader->Create(param))
        {
            KLOG(Error) << "failure: reader of colour " << i;
            return false;
        }
        // Ownership passes to the list only after Create succeeded, so the list holds started
        // readers alone. The readers are added in colour order, and YShiftProcessor_Create relies
        // on that when it uses the list position as the calibration index.
        m_colorDataReader_list.push_back(reader.release());
    }
    return true;
}

bool SrcBandReader::YShiftProcessor_Create()
{
    KLOG_SCOPE();
    CPrintParamGlobal& global = Param();
    const std::vector<SCaliInfo_Vertical_Color>& cali = global.VerticalCaliInfoList_Color_Get();
    const bool negative = global.ColorGroupInfo_Get().attribute().YPrintDir == EDirectionGeneral::Negative;
    for (size_t i = 0; i < m_colorDataReader_list.size(); ++i)
    {
        ColorDataReader_Base* reader = m_colorDataReader_list[i];
        CMaskData_Base* mask = reader->ColorDataReaderParam().maskData;
        // The split values of the colour's own mask are tested again because they are divisors
        // below, and Values_Check looked only at the group's mask.
        if (i >= cali.size() || mask == nullptr || mask->SplitRes_X() < 1 || mask->SplitRes_Y() < 1)
        {
            KLOG(Error) << "failure: colour " << i << " of " << cali.size() << " calibrated colours";
            return false;
        }
        YShiftProcessor::SInParam param;
        param.maskData = mask;
        param.inputProcessor = reader->OutputProcessor();
        // Calibration is divided by the vertical split to count in lines of the split image: an
        // offset of 8 with a split of 2 becomes a shift of 4. The largest shift is scaled the same
        // way, so the two stay comparable. The print direction selects which of the two calibrated
        // positions applies.
        param.shift = (negative ? cali[i].yPos_negative : cali[i].yPos_positive) / mask->SplitRes_Y();
        param.maxShift = global.CaliInfo_Vertical().MaxOffset_Color_Get() / mask->SplitRes_Y();
        param.bandHeight = global.MaskData_Ref().BandHeight();
        // Each split share carries only its part of the columns, so a width of 1000 with a
        // horizontal split of 2 gives 500.
        param.width = global.JobInfo_CurPrint().Width / mask->SplitRes_X();
        param.bitsPerPixel = global.JobInfo_CurPrint().BitsPerPixel;
        param.alignBytesPerLine = global.AlignByteCountPerLine();
        param.headExtraLines = global.AddJobHeight_Head_Get();
        param.tailExtraLines = global.AddJobHeight_Tail_Get();
        auto processor = std::make_unique<YShiftProcessor>();
        if (!processor->Create(param))
        {
            KLOG(Error) << "failure: Y-shift processor of colour " << i;
            return false;
        }
        m_yShiftProcessor_list.push_back(processor.release());
    }
    return true;
}

// Only passes on the request and does not wait; WaitExit or the destructor does that. Stages that
// were not built are passed over, so it can be called after a failed Create and more than once.
bool SrcBandReader::Stop()
{
    YShiftProcessor_Stop();
    ColorDataReader_Stop();
    SourceBandDispatcher_Stop();
    SourceBandReader_Stop();
    SourceBandReceiver_Stop();
    return true;
}

// Searches from the end of the chain to its source and returns at the first hit, so if several
// stages ended incomplete, the one nearest the output is named. When the result is false, stage is
// left unchanged.
bool SrcBandReader::StageFailure_Get(std::string& stage) const
{
    using StageFailure::Stage_EndedIncomplete;
    for (size_t i = 0; i < m_yShiftProcessor_list.size(); ++i)
        if (Stage_EndedIncomplete(m_yShiftProcessor_list[i], m_yShiftProcessor_list[i]->OutputProcessor_Get()))
        {
            stage = "YShiftProcessor " + std::to_string(i);
            return true;
        }
    for (size_t i = 0; i < m_colorDataReader_list.size(); ++i)
        if (Stage_EndedIncomplete(m_colorDataReader_list[i], m_colorDataReader_list[i]->OutputProcessor()))
        {
            stage = "ColorDataReader " + std::to_string(i);
            return true;
        }
    if (m_sourceBandDispatcher)
    {
        std::vector<SourceBandQueue*> queues;
        try
        {
            for (int i = 0; i < m_sourceBandDispatcher->SourceBandDispatcherParam_Get().outputCount; ++i)
                queues.push_back(m_sourceBandDispatcher->OutputProcessor_Get(i));
        }
        catch (const std::out_of_range&)
        {
            // Fewer queues than colours: the dispatcher never got going; its pools say nothing.
        }
        // Queues collected before the exception stay in the list, so the check runs on as many as
        // the dispatcher has.
        if (Stage_EndedIncomplete(m_sourceBandDispatcher, queues))
        {
            stage = "SourceBandDispatcher";
            return true;
        }
    }
    // At most one of the two sources exists. The conditional keeps the missing one from being
    // dereferenced for its output.
    if (Stage_EndedIncomplete(m_sourceBandReader,
                              m_sourceBandReader ? m_sourceBandReader->OutputProcessor_Get() : nullptr))
    {
        stage = "SourceBandReader";
        return true;
    }
    if (Stage_EndedIncomplete(m_sourceBandReceiver,
                              m_sourceBandReceiver ? m_sourceBandReceiver->OutputProcessor_Get() : nullptr))
    {
        stage = "SourceBandReceiver";
        return true;
    }
    return false;
}

// The waits have no time limit, so the chain must run out by itself or be stopped from elsewhere.
// The results of the source and dispatcher waits are not looked at, and a failed colour reader
// wait skips the Y-shift waits. True says that the threads ended, not that their output is
// complete; StageFailure_Get answers that.
bool SrcBandReader::WaitExit()
{
    KLOG_SCOPE();
    if (m_sourceBandReceiver)
        m_sourceBandReceiver->Wait_Exit(CTiberonClock::Infinite);
    if (m_sourceBandReader)
        m_sourceBandReader->Wait_Exit(CTiberonClock::Infinite);
    if (m_sourceBandDispatcher)
        m_sourceBandDispatcher->Wait_Exit(CTiberonClock::Infinite);
    if (!ColorDataReader_WaitExit() || !YShiftProcessor_WaitExit())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void SrcBandReader::SourceBandReceiver_Stop()
{
    if (m_sourceBandReceiver)
        m_sourceBandReceiver->Stop();
}

void SrcBandReader::SourceBandReader_Stop()
{
    if (m_sourceBandReader)
        m_sourceBandReader->Stop();
}

void SrcBandReader::SourceBandDispatcher_Stop()
{
    if (m_sourceBandDispatcher)
        m_sourceBandDispatcher->Stop();
}

void SrcBandReader::ColorDataReader_Stop()
{
    // No null test is needed in the loops over the two lists: an entry is added only once its
    // stage was created, and the clears empty the list after deleting.
    for (ColorDataReader_Base* reader : m_colorDataReader_list)
        reader->Stop();
}

void SrcBandReader::YShiftProcessor_Stop()
{
    for (YShiftProcessor* processor : m_yShiftProcessor_list)
        processor->Stop();
}

bool SrcBandReader::ColorDataReader_WaitExit()
{
    KLOG_SCOPE();
    // Returns at the first wait that fails, so the readers after it may still be running.
    for (ColorDataReader_Base* reader : m_colorDataReader_list)
    {
        if (!reader->Wait_Exit(CTiberonClock::Infinite))
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    return true;
}

bool SrcBandReader::YShiftProcessor_WaitExit()
{
    KLOG_SCOPE();
    for (YShiftProcessor* processor : m_yShiftProcessor_list)
    {
        if (!processor->Wait_Exit(CTiberonClock::Infinite))
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    return true;
}

void SrcBandReader::SourceBandReceiver_Clear()
{
    Stage_Delete(m_sourceBandReceiver);
}

void SrcBandReader::SourceBandReader_Clear()
{
    Stage_Delete(m_sourceBandReader);
}

void SrcBandReader::SourceBandDispatcher_Clear()
{
    Stage_Delete(m_sourceBandDispatcher);
}

void SrcBandReader::ColorDataReader_Clear()
{
    // The loop variable is a reference to the list's own pointer, so Stage_Delete sets the entry
    // itself to null and no deleted address remains in the list before it is emptied.
    for (ColorDataReader_Base*& reader : m_colorDataReader_list)
        Stage_Delete(reader);
    m_colorDataReader_list.clear();
}

// Has to run before ColorDataReader_Clear, because each processor was given its reader's output
// pool as its input.
void SrcBandReader::YShiftProcessor_Clear()
{
    for (YShiftProcessor*& processor : m_yShiftProcessor_list)
        Stage_Delete(processor);
    m_yShiftProcessor_list.clear();
}
