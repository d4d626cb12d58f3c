#pragma once
// The distances of the head groups: for each group after the first, its distance from group 1,
// stored in millimetres and shown in the operator's length unit. A row's edit opens only while its
// box is ticked; a changed distance is stored as its edit loses the focus.
#include <vector>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_Cali_Setting_GroupSpace.h"
#include "UIContainer.h"

namespace DuiLib
{
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class GridLayoutUI;
class GroupBoxUI_Custom;

class Cali_Setting_GroupSpace_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // One row per group distance.
    struct SItemParam
    {
        int index = 0; // k: the distance of group k + 1 from group 1
        CheckBoxUI_Custom* checkBox = nullptr;
        DuiLib::CEditUI* edit = nullptr;
        // The distance as shown: an edit left with that text stores nothing.
        EditShownValue shown;
    };

    // Builds the whole page and registers it.
    explicit Cali_Setting_GroupSpace_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Setting_GroupSpace_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // Stores the distance of the row that owns the edit when its text changed. False, unlogged, for a
    // sender that is no row's edit; false ("failure", the text kept) when the store refuses.
    bool control_GroupSpace_valueChanged(DuiLib::CControlUI* sender);

    DuiLib::CLabelUI* titleLabel() const { return m_title; }
    GroupBoxUI_Custom* groupBox() const { return m_groupBox; }
    const std::vector<SItemParam>& rows() const { return m_rows; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    bool Initialize_Control();
    bool Initialize_Control_GroupSpace();
    bool Initialize_Layout();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    std::vector<SItemParam> m_rows;
    GridLayoutUI* m_grid = nullptr;
    Info_Cali_Setting_GroupSpace::SDisplayData m_display;
};
