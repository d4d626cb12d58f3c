#pragma once
// The firmware-update page of the main and head boards: its texts, the network channels to choose
// from and the head boards of the chosen channel. No page values: the two value operations do
// nothing, true.
#include <string>

#include "Info_Base.h"

class Info_FWUpdate : public Info_Base
{
public:
    struct SCommonData
    {
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring noteText;
        std::wstring fileLabel;
        std::wstring browseText;
        std::wstring channelLabel;
        Info_OptionList channelList; // appended to: (index from 0, its number from 1) per MAC channel
        std::wstring headBoardLabel;
        std::wstring headBoardButtonText;
        std::wstring progressLabel;
        std::wstring buttonText1;
        std::wstring buttonText2;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
    // The head boards of one channel as (index, its number from 1); false (list empty) when the
    // settings have no such channel.
    static bool HeadBoardIndex_vs_Name_list(int channel, Info_OptionList& list);
    // The version a firmware file's own name carries: the digits of its leftmost "_V<digits>_" ('V' of
    // either case; a folder named like a version says nothing of the file inside it). False ("failure")
    // without such a part; digits beyond the range of int give 0 (logged).
    static bool FileVersion_Get(const std::wstring& path, int& version);
};
