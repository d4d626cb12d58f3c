#include "Info_FWUpdate.h"

#include <vector>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_NetworkCommon.h"
#include "GC_Helper.h"

bool Info_FWUpdate::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({481, 42});
        data.noteText = texts.StringResource(332);
        data.fileLabel = texts.StringConnect({160, 315});
        data.browseText = L"...";
        data.channelLabel = texts.StringConnect({56});
        const size_t channels = GC_Helper::NetworkCommon().MacChannel_list().size();
        for (size_t i = 0; i < channels; ++i)
            data.channelList.emplace_back(static_cast<int32_t>(i), std::to_wstring(i + 1));
        data.headBoardLabel = texts.StringConnect({186, 42});
        data.headBoardButtonText = texts.StringResource(365);
        data.progressLabel = texts.StringResource(353);
        data.buttonText1 = texts.StringResource(422);
        data.buttonText2 = texts.StringResource(66);
        return true;
    });
}

bool Info_FWUpdate::HeadBoardIndex_vs_Name_list(int channel, Info_OptionList& list)
{
    KLOG_SCOPE();
    return Guarded([&] {
        list.clear();
        std::vector<int32_t> boards;
        if (!GC_Helper::DPOption().HeadBoardIndex_list(channel, boards))
            return Failure("no head-board list of channel " + std::to_string(channel));
        for (const int32_t board : boards)
            list.emplace_back(board, std::to_wstring(static_cast<int64_t>(board) + 1));
        return true;
    });
}
