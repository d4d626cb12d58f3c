#pragma once
// The main window's overlay of the double-Y start positions: one row per entry of the Y axis's
// start-position list, a check box for its used flag and an edit for its position, each change
// stored at once. Shown over the work area by bus message 58; its close button hides it.
#include <utility>
#include <vector>

#include "EditShownValue.h"
#include "WindowImplBase_layered.h"

namespace DuiLib
{
class CButtonUI;
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class EditUI_Custom;
class GridLayoutUI;

class DoubleYStartPosCfgUI : public WindowImplBase_layered
{
public:
    struct SRow
    {
        CheckBoxUI_Custom* used = nullptr;
        EditUI_Custom* position = nullptr;
        EditShownValue shown;
    };

    // Built whole: title, close button, separator, then the rows of the stored list.
    explicit DoubleYStartPosCfgUI(DuiLib::CPaintManagerUI* pm);
    ~DoubleYStartPosCfgUI() override;

    bool InitTitle();
    bool InitTitleBar();
    bool InitLayout();
    bool AddRow(int row, bool used, float position);
    void Notify(DuiLib::TNotifyUI& msg) override;

    DuiLib::CLabelUI* Title_Get() const { return m_title; }
    DuiLib::CButtonUI* CloseButton_Get() const { return m_close; }
    GridLayoutUI* TitleRow_Get() const { return m_titleRow; }
    GridLayoutUI* Grid_Get() const { return m_grid; }
    const std::vector<SRow>& Rows_Get() const { return m_rows; }

private:
    bool Row_Used_Changed(size_t index);
    bool Row_Position_Left(size_t index);

    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CButtonUI* m_close = nullptr;
    DuiLib::CLabelUI* m_separator = nullptr;
    GridLayoutUI* m_titleRow = nullptr;
    GridLayoutUI* m_titleSection = nullptr;
    GridLayoutUI* m_grid = nullptr;
    std::vector<SRow> m_rows;
};
