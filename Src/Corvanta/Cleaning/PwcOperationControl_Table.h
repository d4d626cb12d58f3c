#pragma once
// The step editors' table: one row per step type that has an editor page, each with the page's
// creator. The editor pages add their rows in PwcOperationControl_Table.cpp; a type without a row
// (the homing types among them) has no editor.
#include <vector>

namespace DuiLib
{
class CPaintManagerUI;
} // namespace DuiLib
class IPwcBase_Control;
enum class EPwcOperationType : int32_t;

struct SPwcOperationControl_Row
{
    EPwcOperationType type;
    IPwcBase_Control* (*create)(DuiLib::CPaintManagerUI* pm);
};

const std::vector<SPwcOperationControl_Row>& PwcOperationControl_Table();
