// The pre-print checks of a job against the machine's travel and the board error-code report.
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "AutoReportValue_Help.h"
#include "CC_LocalString.h"
#include "CConfigContentConvert.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_NetworkCommon.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "Mirrowen.h"
#include "Serialize_UVParam.h"
#include "StringUtils.h"
#include "CPrintParamGlobal.h"
#include "Tessaline.h"

namespace
{
// A number of a check's text: two decimals.
std::wstring CheckNumber(double value)
{
    return CConfigContentConvert::Double_2_WString(value, 2, 1);
}

std::wstring CheckS(const std::vector<EStringResourceId>& ids)
{
    return CC_LocalString().StringConnect(ids);
}

std::wstring CheckR(EStringResourceId id)
{
    return CC_LocalString().StringResource(id);
}

// Asks for the print's cancel, then shows the text; false in every case. A refused cancel leaves the
// text unbuilt.
template <class TBuildText> bool CheckRefuse(TBuildText buildText)
{
    // The builder runs only after the cancel was accepted, and writes into one stream whose text
    // goes both to the log and to the message. The constant false lets a check return this call
    // directly as its own result.
    KLOG_SCOPE();
    if (!CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0))
    {
        KLOG(Error) << "failure: message Print_Cancel refused";
        return false;
    }
    std::wostringstream text;
    buildText(text);
    KLOG(Error) << StringUtils::wstring_2_string(text.str(), CCharSetName::GBK);
    CM_Helper::post_message_Text(text.str());
    return false;
}

std::string CheckHex8(uint32_t code)
{
    // Eight digits and the terminating zero, which is enough for any 32-bit code; 0x1A2 becomes
    // 000001A2.
    char digits[9] = {};
    std::snprintf(digits, sizeof(digits), "%08X", code);
    return digits;
}
} // namespace

// Adds up the X travel the job needs and compares it with the axis limit. With origin 100, offset
// 5, print width 1500, carriage 600, minimum 10 and a UV distance of 200 the sum is 2415: a limit
// of 2416 passes, a limit of exactly 2415 is refused.
bool Mirrowen::Check_JobWidth(EPrintType type)
{
    if (type != EPrintType::Job_Scanning)
        return true;
    KLOG_SCOPE();
    const std::shared_ptr<JobInformation> job = Tessaline::PrintParam().JobInformation();
    // A missing job fails the check with a log entry alone; neither the cancel nor a text is
    // posted on this path.
    if (!job)
    {
        KLOG(Error) << "failure: no current job";
        return false;
    }
    const SAxisCommon_X& axis = GC_Helper::AxisParam().AxisCommon_x();
    // The figures are taken into locals once, so the refusal text prints the same values that went
    // into the sum.
    const float origin = axis.Origin_mm;
    const float offset = GC_Helper::AxisPrint().AxisPrint_x().OriginOffset_mm;
    const float printWidth = job->PrintWidth_mm();
    const double cartWidth = GC_Helper::CartUnit().cart_width_mm();
    const float xMin = axis.xMinOriginPos_mm;
    const float xMax = axis.xLimitPos_mm;
    // Selects which of the two UV distances counts. The refusal text uses the same flag for its
    // label, so label and number stay paired; a change to one selection needs the same change in
    // the other.
    const bool originType1 = int(GC_Helper::MotorParam().MotorOriginType().X) == 1;
    const SUVCommonParam& uv = GC_Helper::UVParam().UVCommonParam();
    // Summed in this fixed order and precision (floats, then the carriage and the minimum in double), so
    // a width right at the limit is judged the same way every time.
    float w = origin + offset;
    w = printWidth + w;
    double d = cartWidth + double(w);
    d = double(xMin) + d;
    const float required = float(d);
    const float uvDistance = originType1 ? uv.motionCompensationB_mm : uv.motionCompensationA_mm;
    const float sum = uvDistance + required;
    // Strictly greater: a sum equal to the limit is refused here, whereas Check_JobHeight accepts
    // equality.
    if (xMax > sum)
        return true;
    // Names the comparison, then the sum, then each term with its value, then the limit. Numbers
    // show two decimals while the comparison uses the full float, so a sum of 2415.001 against a
    // limit of 2415 is refused although both print alike.
    return CheckRefuse([&](std::wostringstream& text) {
        text << L"X:" << L"\n";
        text << CheckS({278, 114}) << L" > " << CheckS({257, 328}) << L"\n";
        text << CheckS({278, 114}) << L" = " << CheckNumber(sum) << L"\n";
        text << CheckR(296) << L"(" << CheckNumber(origin) << L")" << L" + " << CheckR(497) << L"("
             << CheckNumber(offset) << L")" << L" + " << CheckS({229, 499}) << L"(" << CheckNumber(printWidth) << L")"
             << L" + " << CheckS({54, 499}) << L"(" << CheckNumber(cartWidth) << L")" << L" + " << CheckS({6, 114})
             << L"(" << CheckNumber(xMin) << L")" << L" + "
             << (originType1 ? CheckS({376, 277, 296, 485}) : CheckS({235, 277, 296, 485})) << L"("
             << CheckNumber(uvDistance) << L")" << L"\n";
        text << CheckS({257, 328}) << L" = " << CheckNumber(xMax);
    });
}

// Adds carriage height, print height and start position and compares the sum with the Y limit.
// With a carriage of 300, a print of 800 and a start of 60 the sum is 1160, and a limit of 1160
// still passes.
bool Mirrowen::Check_JobHeight(EPrintType type)
{
    if (type != EPrintType::Job_Scanning)
        return true;
    const SAxisCommon_Y& axis = GC_Helper::AxisParam().AxisCommon_y();
    // Without Y positioning the check passes before the job is looked up, so a missing job is no
    // failure in that case.
    if (!axis.positioning_enable)
        return true;
    KLOG_SCOPE();
    const std::shared_ptr<JobInformation> job = Tessaline::PrintParam().JobInformation();
    if (!job)
    {
        KLOG(Error) << "failure: no current job";
        return false;
    }
    const bool fromOrigin = axis.printFromOrigin_enable;
    const float origin = axis.Origin_mm;
    const float offset = axis.originOffset_mm;
    // The start is either the configured origin plus its offset or the position the Y motor
    // reports at this moment, so in the second case the same job can pass or fail depending on
    // where the axis stands.
    const float start = fromOrigin ? origin + offset : AutoReportValue_Help::MotorPos_y_mm();
    const float printHeight = job->PrintHeight_mm();
    const float sum = float(GC_Helper::CartUnit().cart_height_mm() + double(printHeight) + double(start));
    const float yMax = axis.yLimitPos_mm;
    if (yMax >= sum)
        return true;
    return CheckRefuse([&](std::wostringstream& text) {
        text << L"Y:" << L"\n";
        text << CheckS({278, 114}) << L" > " << CheckS({257, 328}) << L"\n";
        text << CheckS({278, 114}) << L" = " << CheckNumber(sum) << L"\n";
        if (fromOrigin)
            text << CheckR(296) << L"(" << CheckNumber(origin) << L")" << L" + " << CheckR(497) << L"("
                 << CheckNumber(offset) << L")";
        else
            text << CheckS({88, 328}) << L"(" << CheckNumber(AutoReportValue_Help::MotorPos_y_mm()) << L")";
        text << L" + " << CheckS({229, 189}) << L"(" << CheckNumber(printHeight) << L")" << L"\n";
        text << CheckS({257, 328}) << L" = " << CheckNumber(yMax);
    });
}

// Goes through all listed boards before judging, so one message can carry the findings of several.
// A code that cannot be read counts against the result just like a nonzero one.
bool Mirrowen::Check_ErrorCode()
{
    KLOG_SCOPE();
    // Shared by both loops, but looked at only after a successful read, so a value left from the
    // previous board is not reported for the next.
    uint32_t code = 0;
    std::ostringstream report;
    for (size_t i = 0; i < GC_Helper::NetworkCommon().MacChannel_list().size(); ++i)
    {
        if (!DCC_Helper::ErrorCode_MainBoard(int(i), code))
            report << "Get ErrorCode_MainBoard failure!";
        else if (code != 0)
            report << "macIndex = " << i << "MainError : 0x" << CheckHex8(code);
    }
    for (const SHeadBoardLocation& board : GC_Helper::DPOption().HeadBoardLocation_list())
    {
        if (!DCC_Helper::ErrorCode_HeadBoard(board.DeviceIndex, board.HeadBoardIndex, code))
            report << "mac_index = " << board.DeviceIndex << ",headBoardIndex = " << board.HeadBoardIndex << ";";
        else if (code != 0)
            report << "mac_index = " << board.DeviceIndex << ",headBoardIndex = " << board.HeadBoardIndex << "; "
                   << " : 0x" << CheckHex8(code);
    }
    // A board that was read and has code 0 writes nothing, which makes an empty report the sign of
    // success.
    if (report.str().empty())
        return true;
    // The cancel is posted only if the text was accepted, the reverse of the order in CheckRefuse;
    // the result is false whichever message is refused.
    const std::wstring message = CheckS({148, 145}) + StringUtils::string_2_wstring(report.str());
    // The text goes first here, then the cancel.
    if (!CM_Helper::post_message_Text(message))
        KLOG(Error) << "failure: message Text_Message refused";
    else if (!CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0))
        KLOG(Error) << "failure: message Print_Cancel refused";
    return false;
}
