#pragma once
// The five switches of the first combined settings page, in record order, as both front ends' pages
// must show them: the flag each box stores, the display text that labels it and that text as it reads
// with the string table's ids shown. The words are literals here, so that a page that took another
// text, or composed its own, differs from the other front end's page.
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "Info_CombineSetting_1.h"

struct SCombineSetting1Flag
{
    const char* name;
    bool Info_CombineSetting_1::SCommonData::*flag;
    std::wstring Info_CombineSetting_1::SDisplayData::*label;
    const wchar_t* idWords;
    bool emulateDebugOnly; // the Qt page shows this box only in emulate-debug mode
};

inline const SCombineSetting1Flag g_combineSetting1Flags[] = {
    {"step job ends with blank", &Info_CombineSetting_1::SCommonData::stepJobLastWhite,
     &Info_CombineSetting_1::SDisplayData::stepJobLastWhiteLabel, L"S148 S186 S275 S111(S217)", false},
    {"automatic ink supply", &Info_CombineSetting_1::SCommonData::autoOfferInk,
     &Info_CombineSetting_1::SDisplayData::autoOfferInkLabel, L"S428", false},
    {"first data-processing switch", &Info_CombineSetting_1::SCommonData::dpFlagA,
     &Info_CombineSetting_1::SDisplayData::dpFlagALabel, L"S213 S42", true},
    {"X-motor hit warning", &Info_CombineSetting_1::SCommonData::isEmergencyTriggered,
     &Info_CombineSetting_1::SDisplayData::isEmergencyTriggeredLabel, L"S212", false},
    {"second data-processing switch", &Info_CombineSetting_1::SCommonData::dpFlagB,
     &Info_CombineSetting_1::SDisplayData::dpFlagBSwitchText, L"XS276 S36 S162 S239", false},
};

// The string table renders every id as "S<id>" while one of these lives.
class CCombineSetting1IdWords
{
public:
    CCombineSetting1IdWords() { CSerialize_LocalString::IdText_Set(true); }
    ~CCombineSetting1IdWords() { CSerialize_LocalString::IdText_Set(false); }
    CCombineSetting1IdWords(const CCombineSetting1IdWords&) = delete;
    CCombineSetting1IdWords& operator=(const CCombineSetting1IdWords&) = delete;
};

// The flags of a record in table order, to compare a whole record after one change.
inline std::vector<bool> CombineSetting1_Flags(const Info_CombineSetting_1::SCommonData& data)
{
    std::vector<bool> flags;
    for (const SCombineSetting1Flag& entry : g_combineSetting1Flags)
        flags.push_back(data.*entry.flag);
    return flags;
}
