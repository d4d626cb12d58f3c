#include "PwcOperationControl_Table.h"

#include "PWCParam_Base.h"

const std::vector<SPwcOperationControl_Row>& PwcOperationControl_Table()
{
    // Rows: {EPwcOperationType::Wait, [](DuiLib::CPaintManagerUI* pm) -> IPwcBase_Control* { return new PwcWait_Control(pm); }}.
    static const std::vector<SPwcOperationControl_Row> rows = {};
    return rows;
}
