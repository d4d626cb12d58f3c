/*
 * Translates between colour codes, which callers use, and plane indexes, which the attached reader
 * uses. Open runs in a fixed order: the reader opens, the job record is adjusted, the colour list
 * is deduced from that record's ColorCount, and the reader's current plane is noted as a colour.
 * Band reads by colour go through Seek_2_Color first, which moves the reader only when the colour
 * changes. The remaining calls pass straight to the reader, so one must be attached before they
 * are used.
 */
#include "CRipParserPlug_Base.h"

#include "CCustomBoostLog.h"
#include "CRipParser_Base.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "ELocationType_X.h"
#include "GC_Helper.h"

CRipParserPlug_Base::CRipParserPlug_Base(bool report)
    : m_report(report), m_colorList(std::make_unique<std::vector<EColorCode>>())
{
}

// Defined here and not in the header, because deleting m_parser needs the full CRipParser_Base
// type, which the header only declares.
CRipParserPlug_Base::~CRipParserPlug_Base() = default;

void CRipParserPlug_Base::RipParser_Attach(std::unique_ptr<CRipParser_Base> parser)
{
    m_parser = std::move(parser);
}

bool CRipParserPlug_Base::Open(const std::wstring& path)
{
    KLOG_SCOPE();
    if (!m_parser || !m_parser->Open(path))
        return false;
    if (!Adjust_JobInfo())
    {
        KLOG(Error) << "failure: adjust the job record";
        return false;
    }
    // Must follow Adjust_JobInfo: the deduction takes ColorCount from the adjusted record.
    if (!Init_ColorCodeList())
        return false;
    // Every plane needs a colour: a shorter list would leave planes without one.
    if (int64_t(m_colorList->size()) < m_jobInfo.ColorCount)
    {
        KLOG(Error) << "failure: " << m_colorList->size() << " colour codes deduced for " << m_jobInfo.ColorCount
                    << " planes";
        return false;
    }
    // Starts from the plane the reader already stands on, so a first read of that colour needs no
    // seek.
    m_curColor = Index_2_ColorInfo(m_parser->CurColorIndexInRipData());
    return true;
}

bool CRipParserPlug_Base::Close()
{
    // Without a reader there is nothing to close, and true lets Plug_Release go on to delete the
    // plug.
    return m_parser ? m_parser->Close() : true;
}

bool CRipParserPlug_Base::Adjust_JobInfo()
{
    m_jobInfo = m_parser->JobInfo();
    return true;
}

bool CRipParserPlug_Base::Adjust_JobInfo_ScanMode()
{
    // Starts from the reader's untouched record, so a repeated call converts the original
    // direction again and not an already converted one.
    m_jobInfo = m_parser->JobInfo();
    m_jobInfo.PrintDirection = int32_t(RipPrintDirection_2_ScanMode_X(m_jobInfo.PrintDirection));
    return true;
}

bool CRipParserPlug_Base::Adjust_JobInfo_Bidirection()
{
    m_jobInfo = m_parser->JobInfo();
    m_jobInfo.PrintDirection = int32_t(EScanMode_X::Bidirection);
    m_jobInfo.HeaderByte53 = 0;
    return true;
}

// Any non-zero direction means both ways. Zero means one way, starting from the side of the
// motor's X origin: with the origin at Left, 0 gives Left2Right; with any other origin it gives
// Right2Left.
EScanMode_X CRipParserPlug_Base::RipPrintDirection_2_ScanMode_X(int printDirection)
{
    if (printDirection != 0)
        return EScanMode_X::Bidirection;
    return GC_Helper::MotorParam().MotorOriginType().X == ELocationType_X::Left ? EScanMode_X::Left2Right
                                                                                : EScanMode_X::Right2Left;
}

// Fills m_colorList through the deduction's out parameter. When no layout fits, the result is
// false whether or not the operator is told; the log line appears only if reporting is on and the
// report itself fails.
bool CRipParserPlug_Base::Init_ColorCodeList()
{
    KLOG_SCOPE();
    const ERipFileHeadType headType = m_parser->RipFileHeadType();
    if (GC_Helper::DPOption().colorCodeList_Deduce(headType, m_jobInfo.ColorCount, *m_colorList))
        return true;
    if (m_report && !GC_Helper::Report_Mismatch_ColorModeDeduce(headType, m_jobInfo.ColorCount))
        KLOG(Error) << "failure: report of the colour layout mismatch";
    return false;
}

// The first match wins if a code is listed twice. In a list of four, the third code gives 2 and a
// code not listed gives -1, which callers must test before using it as a plane.
int CRipParserPlug_Base::ColorCode_2_Index(const std::vector<EColorCode>& list, EColorCode code)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == code)
            return int(i);
    return -1;
}

EColorCode CRipParserPlug_Base::Index_2_ColorInfo(int planeIndex) const
{
    if (planeIndex >= 0 && size_t(planeIndex) < m_colorList->size())
        return (*m_colorList)[planeIndex];
    KLOG_SCOPE();
    KLOG(Error) << "failure: plane " << planeIndex << " of " << m_colorList->size() << " colours";
    return EColorCode::None;
}

// m_curColor mirrors the reader's plane and saves repeated seeks. Moving the reader to another
// plane through RipParser() does not update it.
bool CRipParserPlug_Base::Seek_2_Color(EColorCode colour)
{
    KLOG_SCOPE();
    if (colour == m_curColor)
        return true;
    // A colour the job does not hold has no plane to read.
    const int plane = ColorCode_2_Index(colour);
    // The list may be longer than the job has planes, since Open refuses only a shorter one. With
    // 6 codes and 4 planes, a colour found at index 5 is refused here.
    if (plane < 0 || plane >= m_jobInfo.ColorCount)
    {
        KLOG(Error) << "failure: colour " << EnumHelper::Enum2String_Eng(colour) << " is not in the job";
        return false;
    }
    if (!m_parser->Seek_2_Color(plane))
    {
        KLOG(Error) << "failure: seek to colour " << EnumHelper::Enum2String_Eng(colour);
        return false;
    }
    // Updated only after the reader has moved, so a failed seek is tried again on the next call
    // and not taken as done.
    m_curColor = colour;
    return true;
}

bool CRipParserPlug_Base::BandData_Read_Forward(EColorCode colour, int lineCount, CBandData& band)
{
    KLOG_SCOPE();
    if (!Seek_2_Color(colour))
    {
        KLOG(Error) << "failure: forward read of " << EnumHelper::Enum2String_Eng(colour);
        return false;
    }
    // The plane index is taken from the reader after the seek, so the read addresses the plane it
    // really stands on.
    return m_parser->BandData_Read_Forward(m_parser->CurColorIndexInRipData(), lineCount, band);
}

bool CRipParserPlug_Base::BandData_Read_Backward(EColorCode colour, int lineCount, CBandData& band)
{
    KLOG_SCOPE();
    if (!Seek_2_Color(colour))
    {
        KLOG(Error) << "failure: backward read of " << EnumHelper::Enum2String_Eng(colour);
        return false;
    }
    return m_parser->BandData_Read_Backward(m_parser->CurColorIndexInRipData(), lineCount, band);
}

// Usable before Open: the factory asks this right after attaching the reader, to skip formats that
// do not take the file's extension.
bool CRipParserPlug_Base::IsSupportFileExtName(const std::wstring& extension)
{
    return m_parser->IsSupportFileExtName(extension);
}

bool CRipParserPlug_Base::IsContentComplete()
{
    return m_parser->IsContentComplete();
}

int CRipParserPlug_Base::RestLineCount()
{
    return m_parser->RestLineCount();
}

bool CRipParserPlug_Base::CurLineIndex(int lineIndex)
{
    return m_parser->CurLineIndex(lineIndex);
}

int CRipParserPlug_Base::CurLineIndex()
{
    return m_parser->CurLineIndex();
}

bool CRipParserPlug_Base::AC_BandData_Read_Forward(int lineCount, CBandData& band)
{
    return m_parser->AC_BandData_Read_Forward(lineCount, band);
}

bool CRipParserPlug_Base::AC_BandData_Read_Forward(int lineCount, ExpandBuffer& out)
{
    return m_parser->AC_BandData_Read_Forward(lineCount, out);
}

bool CRipParserPlug_Base::AC_BandData_Read_Backward(int lineCount, CBandData& band)
{
    return m_parser->AC_BandData_Read_Backward(lineCount, band);
}

bool CRipParserPlug_Base::AC_BandData_Read_Forward_try(int lineCount)
{
    return m_parser->AC_BandData_Read_Forward_try(lineCount);
}

bool CRipParserPlug_Base::AC_Lines_Read(int lineCount, bool forward, uint8_t* target, int64_t targetBytes,
                                        int64_t targetStride, int64_t skip, int64_t take)
{
    return m_parser->AC_Lines_Read(lineCount, forward, target, targetBytes, targetStride, skip, take);
}
