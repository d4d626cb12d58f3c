/*
 * Carries out the steps that both unidirectional pages have in common, with no state of its own.
 * The calling page passes itself as the parent of the message boxes and hands in its key getter
 * and its reload, while the values live in the objects reached through GC_Helper. A missing key on
 * Copy and an empty selection are shown to the operator; the other failures go to the log.
 */
#include "Cali_Horizon_Unidir_Common.h"

#include <QMessageBox>

#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "ECaliHorizonSubType.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "LocalStringEarlierMap.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "SCaliInfo_Horizon_Key.h"
#include "SUnidir_CaliInfo.h"
#include "TolvUIHelper.h"

namespace Cali_Horizon_Unidir_Common
{
bool Confirm(QWidget* page, const std::wstring& text)
{
    return QMessageBox::warning(page, QString(), QString::fromStdWString(text), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::NoButton) == QMessageBox::Yes;
}

std::wstring ResetQuestion()
{
    return LocalStringEarlierMap::StringResource(356) + L"?";
}

void CopyFromOtherDirection(QWidget* page, bool (*key_get)(SCaliInfo_Horizon_Key&), bool leftToRight, int destination,
                            const std::function<bool()>& reload)
{
    KLOG_SCOPE();
    const std::wstring other = LocalStringEarlierMap::StringResource(leftToRight ? 363 : 227);
    if (!Confirm(page, LocalStringEarlierMap::StringConnect({78, 165}) + L"(" + other + L")?"))
        return;
    SCaliInfo_Horizon_Key key;
    if (!key_get(key))
    {
        TolvUIHelper::MsgBox_Failure(page);
        return;
    }
    // The source is a per-unit sub-type even when a head page calls, because the head page also
    // reads its values by unit id. Only the destination is the page's own sub-type.
    const ECaliHorizonSubType source =
        leftToRight ? ECaliHorizonSubType::Unidir_Unit_Right2Left : ECaliHorizonSubType::Unidir_Unit_Left2Right;
    // The reload runs only after a successful copy, so a failed one leaves the page showing what
    // it showed before.
    if (GC_Helper::CaliInfo_Horizon().Copy_CaliInfo(key, static_cast<int>(source), destination))
        reload();
    else
        KLOG(Error) << "failure";
}

bool Pattern_Print(QWidget* page, const std::vector<int32_t>& unitIds, const std::wstring& noneText)
{
    KLOG_SCOPE();
    if (unitIds.empty())
    {
        TolvUIHelper::MsgBox(page, noneText);
        return false;
    }
    // The selection is stored before the pattern is queued, since the print call carries no unit
    // ids itself. If storing fails, the || skips the queuing.
    if (!GC_Helper::CaliConfig_Horizon().SelectedUnitIdList_Set(unitIds) ||
        !Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_Horizontal))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void Failure_Log(const char* what)
{
    KLOG(Error) << "failure: " << what;
}

bool SubType_Check(ECaliHorizonSubType type, ECaliHorizonSubType leftToRight, ECaliHorizonSubType rightToLeft)
{
    if (type != leftToRight && type != rightToLeft)
    {
        KLOG(Error) << "failure: sub-type " << static_cast<int>(type);
        return false;
    }
    return true;
}

bool Key_get(bool (*key_get)(SCaliInfo_Horizon_Key&), SCaliInfo_Horizon_Key& key)
{
    if (!key_get(key))
    {
        KLOG(Error) << "failure: no calibration key";
        return false;
    }
    return true;
}

int DirectionValue(const SUnidir_CaliInfo& value, bool leftToRight)
{
    return leftToRight ? value.value_Left2Right : value.value_Right2Left;
}
} // namespace Cali_Horizon_Unidir_Common
