#include "About_Control.h"

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"

namespace
{
About_Control::DisplaySource& about_Source()
{
    static About_Control::DisplaySource source;
    return source;
}
} // namespace

void About_Control::DisplaySource_Test_Set(DisplaySource source)
{
    about_Source() = std::move(source);
}

About_Control::About_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

About_Control::~About_Control()
{
    Notifier_Remove();
}

bool About_Control::Initialize()
{
    KLOG_SCOPE();
    if (m_initialized)
        return true;
    m_initialized = true;
    m_title = nullptr;
    // A procedure that could not read every value still gives the lines it has.
    const DisplaySource& source = about_Source();
    if (!(source ? source(m_display) : Info_About::DisplayData_get(m_display)))
        KLOG(Info) << "the machine's information is incomplete";
    m_title = DUI_Helper::configTitle_create(m_pm, m_display.title);
    for (const auto& [name, value] : m_display.infoList)
        m_labels.emplace_back(DUI_Helper::label_create(m_pm, name, false), DUI_Helper::label_create(m_pm, value, false));

    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    auto* grid = new GridLayoutUI(2);
    grid->SetChildPadding(8);
    grid->SetInset(RECT{8, 8, 8, 8});
    if (m_title)
        grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    for (const auto& [name, value] : m_labels)
    {
        for (DuiLib::CLabelUI* label : {name, value})
        {
            DUI_Helper::Update_FixedSize_by_Text(m_pm, label);
            grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
        }
    }
    Add(grid);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Notifier_Add();
    return true;
}

void About_Control::Notify(DuiLib::TNotifyUI&)
{
}
