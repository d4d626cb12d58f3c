#include "Info_RegisterMonitor.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_NetworkCommon.h"
#include "CSerialize_RegisterMonitor.h"
#include "GC_Helper.h"

namespace
{
// The packet link's board kinds (EBoardType) the filter tells apart.
constexpr int32_t RegisterMonitor_MainBoard = 1;
constexpr int32_t RegisterMonitor_HeadBoard = 3;
} // namespace

bool Info_RegisterMonitor::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.title = CC_LocalString().StringConnect({367});
        data.boardList.clear();
        // The page's own copy of the file, as it stands now.
        CSerialize_RegisterMonitor settings;
        if (!settings.Deserialize())
            return Failure("register-monitor settings");
        const auto channels = static_cast<int64_t>(GC_Helper::NetworkCommon().MacChannel_list().size());
        for (const SRegParam_Board& board : settings.RegParam_Board_list())
        {
            if (board.boardType == RegisterMonitor_MainBoard && (board.deviceIndex < 0 || board.deviceIndex >= channels))
                continue;
            if (board.boardType == RegisterMonitor_HeadBoard &&
                !GC_Helper::DPOption().HeadBoard_Exist(board.deviceIndex, board.boardIndex))
                continue;
            data.boardList.push_back(board);
        }
        return true;
    });
}
