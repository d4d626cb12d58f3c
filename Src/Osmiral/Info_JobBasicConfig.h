#pragma once
// The job dialog's basic tab: its texts and the step motors a job may use (Y2 only where its motor and
// origin sensor are both set up); the values belong to the job record the page edits.
#include <string>

#include "Info_Base.h"

class Info_JobBasicConfig : public Info_Base
{
public:
    struct SCommonData
    {
    };
    struct SDisplayData
    {
        std::wstring title;
        std::wstring findGlobalOriginYLabel;
        std::wstring findGlobalLimitYLabel;
        std::wstring xOriginLabel;
        std::wstring yOriginLabel;
        std::wstring stepMotorLabel;
        Info_OptionList stepMotorList; // (EMotorId, motor name)
        std::wstring extraText1;
        std::wstring extraText2;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
