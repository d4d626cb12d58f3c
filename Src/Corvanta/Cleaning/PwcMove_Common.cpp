#include "PwcMove_Common.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EAxisPosition.h"
#include "EGeneralUnit.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "PwcMoveTray_Control.h"

GridLayoutUI* PwcMove_Common::Rows_Create(DuiLib::CPaintManagerUI* pm, SRows& rows, EUnit unit, ELayout layout)
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    std::wstring distanceText = texts.StringResource(114);
    std::wstring targetText = texts.StringConnect({439, 328});
    if (unit == EUnit::Millimetre)
    {
        GeneralUnitHelper::AddCurrentUnitAbbreviation(distanceText);
        GeneralUnitHelper::AddCurrentUnitAbbreviation(targetText);
    }
    else
    {
        distanceText += L"(pulse)";
        GeneralUnitHelper::AddCertainUnitAbbreviation(EGeneralUnit::Pulse, targetText);
    }
    rows = SRows{};
    rows.styleLabel = DUI_Helper::label_create(pm, texts.StringResource(274), true);
    rows.styleCombo = ComboUI_Custom::create_instance_int(
        pm, {{Style_Distance, Enum_2_String::from_EAxisPosition(EAxisPosition(Style_Distance))},
             {Style_Target, Enum_2_String::from_EAxisPosition(EAxisPosition(Style_Target))}});
    rows.distanceLabel = DUI_Helper::label_create(pm, distanceText, true);
    rows.distanceEdit = EditUI_Custom::create_instance(pm);
    rows.targetLabel = DUI_Helper::label_create(pm, targetText, true);
    rows.targetEdit = EditUI_Custom::create_instance(pm);
    if (!rows.styleLabel || !rows.styleCombo || !rows.distanceLabel || !rows.distanceEdit || !rows.targetLabel || !rows.targetEdit)
    {
        KLOG(Error) << "failure: the move editor's controls";
        return nullptr;
    }
    for (DuiLib::CLabelUI* label : {rows.styleLabel, rows.distanceLabel, rows.targetLabel})
        DUI_Helper::Update_FixedSize_by_Text(pm, label);
    const EditShownValue::SForm form = unit == EUnit::Millimetre ? EditShownValue::Form_Length(2) : EditShownValue::Form_Plain(0);
    rows.distance = EditShownValue(rows.distanceEdit, form);
    rows.target = EditShownValue(rows.targetEdit, form);

    auto* grid = new GridLayoutUI(2);
    if (layout == ELayout::X)
    {
        grid->SetChildPadding(8);
        grid->SetInset(RECT{8, 8, 8, 8});
    }
    else
    {
        grid->Spacing(8, 8);
        grid->Margins(8, 8, 8, 8);
    }
    const auto row = [grid, layout](DuiLib::CLabelUI* label, DuiLib::CControlUI* control, bool isEdit) {
        grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        if (layout != ELayout::Tray)
            grid->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
        else if (isEdit)
            grid->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, true);
        else
            grid->AddData(control);
    };
    row(rows.styleLabel, rows.styleCombo, false);
    row(rows.distanceLabel, rows.distanceEdit, true);
    row(rows.targetLabel, rows.targetEdit, true);
    return grid;
}

void PwcMove_Common::Move_Show(SRows& rows, EAxisPosition style, float distance_mm, float target_mm)
{
    ComboUI_Custom::value_2_comboBox(static_cast<int>(style), rows.styleCombo);
    rows.distance.show_float(distance_mm);
    rows.target.show_float(target_mm);
    PwcMoveTray_Control::MoveStyle_Changed(rows);
}

void PwcMove_Common::Move_Show_pulse(SRows& rows, EAxisPosition style, int32_t distance, int32_t target)
{
    ComboUI_Custom::value_2_comboBox(static_cast<int>(style), rows.styleCombo);
    rows.distance.show_int32(distance);
    rows.target.show_int32(target);
    PwcMoveTray_Control::MoveStyle_Changed(rows);
}

EAxisPosition PwcMove_Common::Style_Get(const SRows& rows)
{
    return EAxisPosition(ComboUI_Custom::comboBox_2_value(rows.styleCombo, 0));
}
