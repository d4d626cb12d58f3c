#include "PwcOperationControl_Table.h"

#include "PWCParam_Base.h"
#include "PWCParam_Spit_Control.h"
#include "PwcAbsorbInkOfHead_Control.h"
#include "PwcAbsorbInkOfTray_Control.h"
#include "PwcDeviceDrive_Close_Control.h"
#include "PwcDeviceDrive_Open_Control.h"
#include "PwcMoveContinue_Control.h"
#include "PwcMoveTray_Control.h"
#include "PwcMoveWiper_Control.h"
#include "PwcMoveX_Control.h"
#include "PwcMoveY_Control.h"
#include "PwcMoveZ_Control.h"
#include "PwcPurgeInk_Control.h"
#include "PwcSpitSimple_Control.h"
#include "PwcWait_Control.h"
#include "PwcWipeInk_Control.h"

namespace
{
template <class TEditor> IPwcBase_Control* pwcTable_create(DuiLib::CPaintManagerUI* pm)
{
    return new TEditor(pm);
}
} // namespace

const std::vector<SPwcOperationControl_Row>& PwcOperationControl_Table()
{
    static const std::vector<SPwcOperationControl_Row> rows = {
        {EPwcOperationType::Wait, &pwcTable_create<PwcWait_Control>},
        {EPwcOperationType::Spit, &pwcTable_create<PWCParam_Spit_Control>},
        {EPwcOperationType::Spit_Simple, &pwcTable_create<PwcSpitSimple_Control>},
        {EPwcOperationType::AbsorbInkOfHead, &pwcTable_create<PwcAbsorbInkOfHead_Control>},
        {EPwcOperationType::AbsorbInkOfTray, &pwcTable_create<PwcAbsorbInkOfTray_Control>},
        {EPwcOperationType::WipeInk, &pwcTable_create<PwcWipeInk_Control>},
        {EPwcOperationType::PurgeInk, &pwcTable_create<PwcPurgeInk_Control>},
        {EPwcOperationType::Move_X, &pwcTable_create<PwcMoveX_Control>},
        {EPwcOperationType::Move_Y, &pwcTable_create<PwcMoveY_Control>},
        {EPwcOperationType::Move_Z, &pwcTable_create<PwcMoveZ_Control>},
        {EPwcOperationType::Move_Tray, &pwcTable_create<PwcMoveTray_Control>},
        {EPwcOperationType::Move_Wiper, &pwcTable_create<PwcMoveWiper_Control>},
        {EPwcOperationType::MoveContinue, &pwcTable_create<PwcMoveContinue_Control>},
        {EPwcOperationType::DeviceDrive_Open, &pwcTable_create<PwcDeviceDrive_Open_Control>},
        {EPwcOperationType::DeviceDrive_Close, &pwcTable_create<PwcDeviceDrive_Close_Control>},
    };
    return rows;
}
