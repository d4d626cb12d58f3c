#include "ColorDensity_Control.h"

#include <algorithm>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "EColorCode.h"
#include "EditUI_Custom.h"
#include "EnumHelper.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"
#include "Serialize_UIConfig.h"
#include "UIControls.h"

ColorDensity_Control::ColorDensity_Control(DuiLib::CPaintManagerUI* pm, const SInParam& param)
    : ICustomNotifier(pm), m_pm(pm), m_inParam(param)
{
    Initialize();
}

ColorDensity_Control::~ColorDensity_Control()
{
    Notifier_Remove();
}

bool ColorDensity_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = nullptr;
    std::fill(std::begin(m_headings), std::end(m_headings), nullptr);
    m_rows.clear();
    m_grid = nullptr;
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the controls";
        return false;
    }
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    Notifier_Add();
    return true;
}

DuiLib::CLabelUI* ColorDensity_Control::label_make(const std::wstring& text)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(m_pm, text, false);
    if (!label)
        return nullptr;
    label->SetTextColor(Fendrake::UIConfig().SUIData_get().common.color_text);
    // A label has no width of its own in a grid column; the empty one above the names still
    // needs a line's height.
    DUI_Helper::Update_FixedSize_by_Text(m_pm, label);
    return label;
}

EditUI_Custom* ColorDensity_Control::edit_make(EditShownValue& value, int32_t shown)
{
    EditUI_Custom* edit = EditUI_Custom::create_instance(m_pm);
    value = EditShownValue(edit, EditShownValue::Form_Plain(0));
    value.show_int32(shown);
    return edit;
}

bool ColorDensity_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_title = label_make(texts.StringConnect({67, 106}));
    m_headings[0] = label_make(L"");
    m_headings[1] = label_make(texts.StringResource(319) + L"(%)");
    if (m_inParam.densityExtra_Show)
        m_headings[2] = label_make(texts.StringResource(158) + L"(%)");
    m_headings[3] = label_make(texts.StringResource(212));
    m_rows.reserve(m_inParam.colorDensity_list.size());
    for (const SColorDensity& record : m_inParam.colorDensity_list)
    {
        SRow& row = m_rows.emplace_back();
        row.colorCode = record.ColorCode;
        row.name = label_make(EnumHelper::Enum2WString_Eng(record.ColorCode));
        row.density = edit_make(row.densityValue, record.Density);
        if (m_inParam.densityExtra_Show)
            row.densityExtra = edit_make(row.densityExtraValue, record.DensityExtra);
        row.level = edit_make(row.levelValue, record.InkMultiple);
        if (!row.name || !row.density || !row.level || (m_inParam.densityExtra_Show && !row.densityExtra))
        {
            KLOG(Error) << "failure: a row's controls";
            return false;
        }
    }
    if (!m_title || !m_headings[0] || !m_headings[1] || !m_headings[3])
    {
        KLOG(Error) << "failure: the title or a heading";
        return false;
    }
    return true;
}

bool ColorDensity_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    const int columns = m_inParam.densityExtra_Show ? 4 : 3;
    m_grid = new GridLayoutUI(columns);
    m_grid->Spacing(4, 4);
    m_grid->Margins(8, 8, 8, 8);
    m_grid->AddData(m_title, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, true, false, columns, 1);
    for (DuiLib::CLabelUI* heading : m_headings)
        m_grid->AddData(heading, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    for (const SRow& row : m_rows)
    {
        m_grid->AddData(row.name, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
        for (EditUI_Custom* edit : {row.density, row.densityExtra, row.level})
            m_grid->AddData(edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    }
    return true;
}

bool ColorDensity_Control::Update_FixedSize()
{
    KLOG_SCOPE();
    if (!m_grid)
    {
        KLOG(Error) << "failure: no grid";
        return false;
    }
    m_grid->Margins(10, 0, 0, 0);
    // The grid keeps its own size too, so a wider cell of the owner does not stretch the edits
    // past the page.
    const SIZE size = m_grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(m_grid, size);
    DUI_Helper::set_fixed_size(this, size);
    return true;
}

bool ColorDensity_Control::colorDensity_original_get(EColorCode code, SColorDensity& out) const
{
    for (const SColorDensity& record : m_inParam.colorDensity_list)
    {
        if (record.ColorCode == code)
        {
            out = record;
            return true;
        }
    }
    KLOG_SCOPE();
    KLOG(Error) << "failure: no colour density of the colour code " << static_cast<int32_t>(code);
    return false;
}

bool ColorDensity_Control::colorDensity_list_get(std::vector<SColorDensity>& list) const
{
    KLOG_SCOPE();
    list.clear();
    for (const SRow& row : m_rows)
    {
        SColorDensity record;
        if (!colorDensity_original_get(row.colorCode, record))
        {
            KLOG(Error) << "failure";
            return false;
        }
        record.Density = std::clamp(row.densityValue.int32_get(0), 0, 100);
        if (row.densityExtra)
            record.DensityExtra = std::clamp(row.densityExtraValue.int32_get(0), 0, 100);
        record.InkMultiple = std::clamp(row.levelValue.int32_get(0), 1, 8);
        list.push_back(record);
    }
    return true;
}

bool ColorDensity_Control::correct_ui_value()
{
    KLOG_SCOPE();
    std::vector<SColorDensity> list;
    if (!colorDensity_list_get(list))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_inParam.colorDensity_list = list;
    for (const SColorDensity& record : list)
    {
        for (SRow& row : m_rows)
        {
            if (row.colorCode != record.ColorCode)
                continue;
            row.densityValue.show_int32(record.Density);
            if (row.densityExtra)
                row.densityExtraValue.show_int32(record.DensityExtra);
            row.levelValue.show_int32(record.InkMultiple);
        }
    }
    return true;
}

void ColorDensity_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender || msg.sType != DUI_MSGTYPE_KILLFOCUS)
        return;
    for (const SRow& row : m_rows)
    {
        for (const EditShownValue* value : {&row.densityValue, &row.densityExtraValue, &row.levelValue})
        {
            if (!value->edit() || msg.pSender != value->edit())
                continue;
            // An edit left with the text the page showed changed nothing: no correction, no action.
            if (!value->changed())
                return;
            correct_ui_value();
            invoke_RunAction(EActionType_DataChanged);
            return;
        }
    }
}
