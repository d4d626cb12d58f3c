#pragma once
// A plug wraps one raster reader and speaks colour codes: it carries the job record adjusted for its
// format (PrintDirection holds the X scan mode), the colour code of every plane deduced from the
// machine's data-processing settings, and band reads addressed by colour code.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BandEnums.h"
#include "EColorCode.h"
#include "RipFileFormats.h"

class CBandData;
class CRipParser_Base;
class ExpandBuffer;
class RipPlug_Factory;

class CRipParserPlug_Base
{
public:
    explicit CRipParserPlug_Base(bool report);
    CRipParserPlug_Base(const CRipParserPlug_Base&) = delete;
    CRipParserPlug_Base& operator=(const CRipParserPlug_Base&) = delete;

    virtual ~CRipParserPlug_Base();
    virtual bool Open(const std::wstring& path);
    virtual bool Close();
    virtual bool BandData_Read_Forward(EColorCode colour, int lineCount, CBandData& band);
    virtual bool BandData_Read_Backward(EColorCode colour, int lineCount, CBandData& band);

    const SRipJobInfo& JobInfo() const { return m_jobInfo; }
    const std::vector<EColorCode>& ColorCode_list() const { return *m_colorList; }
    int ColorCode_2_Index(EColorCode code) const { return ColorCode_2_Index(*m_colorList, code); }
    static int ColorCode_2_Index(const std::vector<EColorCode>& list, EColorCode code);
    CRipParser_Base& RipParser() { return *m_parser; }

    // Forwarded unchanged to the reader; the all-colour reads ignore the colour list.
    bool IsSupportFileExtName(const std::wstring& extension);
    bool IsContentComplete();
    int RestLineCount();
    bool CurLineIndex(int lineIndex);
    int CurLineIndex();
    bool AC_BandData_Read_Forward(int lineCount, CBandData& band);
    bool AC_BandData_Read_Forward(int lineCount, ExpandBuffer& out);
    bool AC_BandData_Read_Backward(int lineCount, CBandData& band);
    bool AC_BandData_Read_Forward_try(int lineCount);
    bool AC_Lines_Read(int lineCount, bool forward, uint8_t* target, int64_t targetBytes, int64_t targetStride,
                       int64_t skip, int64_t take);

protected:
    virtual bool Init_ColorCodeList();
    virtual bool Adjust_JobInfo();

    static EScanMode_X RipPrintDirection_2_ScanMode_X(int printDirection);
    bool report_error_msg() const { return m_report; }
    void report_error_msg(bool report) { m_report = report; }
    // The reader's record with PrintDirection turned into the X scan mode (QH, QOVA).
    bool Adjust_JobInfo_ScanMode();
    // The reader's record printed in both directions, without header byte 53 (48-byte formats).
    bool Adjust_JobInfo_Bidirection();

private:
    friend class RipPlug_Factory;
    void RipParser_Attach(std::unique_ptr<CRipParser_Base> parser);
    bool Seek_2_Color(EColorCode colour);
    EColorCode Index_2_ColorInfo(int planeIndex) const;

    bool m_report;
    std::unique_ptr<CRipParser_Base> m_parser;
    SRipJobInfo m_jobInfo;
    EColorCode m_curColor = EColorCode::None;
    std::unique_ptr<std::vector<EColorCode>> m_colorList;
};
