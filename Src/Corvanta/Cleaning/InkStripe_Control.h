#pragma once
// The ink stripe settings page: show mode, density, the stripe's two lengths (in the operator's
// length unit), two switches. Every change is stored at once with the file written, then the stored
// values are shown again; an edit left with the text it showed stores nothing. The record's count has
// no row and is written back as last read.
#include <cstdint>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_InkStripe.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;

class InkStripe_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit InkStripe_Control(DuiLib::CPaintManagerUI* pm);
    ~InkStripe_Control() override;

    // A chooser's "itemselect", a check box's "selectchanged", an edit left changed: stores, then shows
    // the stored values (the old ones again after a refused store).
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The widgets; false ("failure") and none made when the texts cannot be had.
    bool Initialize_Control();
    // The two-column grid of equal rows; false without widgets.
    bool Initialize_Layout();
    // Shows the stored record, without notifications.
    bool Update_ConfigFile_2_UI();
    // Stores the page's values; false ("failure") when refused.
    bool Update_UI_2_ConfigFile();

    ComboUI_Custom* ShowMode_Get() const { return m_showMode; }
    ComboUI_Custom* Density_Get() const { return m_density; }
    EditUI_Custom* LengthA_Get() const { return m_lengthAEdit; }
    EditUI_Custom* Width_Get() const { return m_widthEdit; }
    CheckBoxUI_Custom* FlagA_Get() const { return m_flagA; }
    CheckBoxUI_Custom* FlagB_Get() const { return m_flagB; }
    GridLayoutUI* Grid_Get() const { return m_grid; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    Info_InkStripe::SDisplayData m_displayData;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_showModeLabel = nullptr;
    ComboUI_Custom* m_showMode = nullptr;
    DuiLib::CLabelUI* m_densityLabel = nullptr;
    ComboUI_Custom* m_density = nullptr;
    DuiLib::CLabelUI* m_lengthALabel = nullptr;
    EditUI_Custom* m_lengthAEdit = nullptr;
    DuiLib::CLabelUI* m_widthLabel = nullptr;
    EditUI_Custom* m_widthEdit = nullptr;
    CheckBoxUI_Custom* m_flagA = nullptr;
    CheckBoxUI_Custom* m_flagB = nullptr;
    GridLayoutUI* m_grid = nullptr;
    // The lengths the edits stand for, in the operator's unit as the page procedure gives them.
    EditShownValue m_lengthA;
    EditShownValue m_width;
    // The count as last read: the page has no row for it.
    int32_t m_countA = 0;
};
