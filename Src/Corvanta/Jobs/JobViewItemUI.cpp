#include "JobViewItemUI.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GridLayoutUI.h"
#include "ImageCenter_Control.h"
#include "Pemberlin.h"
#include "Serialize_UIConfig.h"
#include "UIControls.h"
#include "UIManager.h"

namespace
{
// The last component of the path, extension included.
std::wstring JobViewItem_FileName(const std::wstring& path)
{
    return FileHelper::wide_path_get(FileHelper::fs_path(path).filename());
}
} // namespace

JobViewItemUI::JobViewItemUI(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    SetBorderColor(Fendrake::UIConfig().SUIData_get().viewElement.color_border_normal);
    Initialize_Control();
    SetBorderSize(Border_Size);
    auto* grid = new GridLayoutUI(1);
    grid->SetChildPadding(4);
    grid->SetInset(RECT{4, 4, 4, 4});
    grid->AddData(m_image);
    grid->AddData(m_caption, GridLayoutHAlignment_Center, GridLayoutVAlignment_Fill, false, true, 1, 1);
    Add(grid);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Notifier_Add();
}

JobViewItemUI::~JobViewItemUI()
{
    Notifier_Remove();
}

bool JobViewItemUI::Initialize_Control()
{
    KLOG_SCOPE();
    // The image takes the preview rotation of this moment and registers itself.
    m_image = new ImageCenter_Control(m_pm);
    DUI_Helper::set_fixed_size(m_image, SIZE{Image_Size, Image_Size});
    m_image->ImagePath_Set(previewImagePath());
    m_image->NeedUpdate();
    const std::wstring name = JobViewItem_FileName(m_ripFileFullPath);
    m_caption = DUI_Helper::label_create(m_pm, name, true);
    m_caption->SetToolTip(name.c_str());
    m_caption->SetFixedHeight(Caption_Height);
    m_caption->SetFixedWidth(std::min(m_caption->GetFixedWidth(), Caption_WidthMax));
    return true;
}

// Fitted to the name, at most 120 wide; two lines high, which the fit to one line would undo.
bool JobViewItemUI::caption_fit()
{
    if (!DUI_Helper::Update_FixedSize_by_Text(m_pm, m_caption))
        return false;
    m_caption->SetFixedWidth(std::min(m_caption->GetFixedWidth(), Caption_WidthMax));
    m_caption->SetFixedHeight(Caption_Height);
    return true;
}

bool JobViewItemUI::ripFileFullPath(const std::wstring& path)
{
    KLOG_SCOPE();
    m_ripFileFullPath = path;
    if (m_image)
    {
        m_pm->RemoveImage(previewImagePath().c_str());
        m_image->ImagePath_Set(previewImagePath());
        m_image->NeedUpdate();
    }
    if (m_caption)
    {
        const std::wstring name = JobViewItem_FileName(m_ripFileFullPath);
        m_caption->SetText(name.c_str());
        m_caption->SetToolTip(name.c_str());
        caption_fit();
    }
    return true;
}

bool JobViewItemUI::refresh_preview()
{
    KLOG_SCOPE();
    std::error_code error;
    std::filesystem::remove(FileHelper::fs_path(previewImagePath()), error);
    if (error)
    {
        KLOG(Error) << error.message();
        return false;
    }
    if (!Pemberlin::PreviewGenerate_Queue(m_ripFileFullPath))
    {
        KLOG(Error) << "failure: the preview is not queued";
        return false;
    }
    if (!ripFileFullPath(m_ripFileFullPath))
    {
        KLOG(Error) << "failure: the tile does not show the file again";
        return false;
    }
    return true;
}

void JobViewItemUI::DoEvent(DuiLib::TEventUI& event)
{
    switch (event.Type)
    {
    case DuiLib::UIEVENT_BUTTONDOWN:
        invoke_RunAction(Action_Pressed, this, nullptr);
        break;
    case DuiLib::UIEVENT_RBUTTONDOWN:
        invoke_RunAction(Action_Pressed, this, nullptr);
        invoke_RunAction(Action_Menu, this, nullptr);
        break;
    case DuiLib::UIEVENT_DBLCLICK:
        invoke_RunAction(Action_Open, this, nullptr);
        break;
    case DuiLib::UIEVENT_SCROLLWHEEL:
        invoke_RunAction(Action_Wheel, this, reinterpret_cast<void*>(event.wParam));
        break;
    default:
        break;
    }
    CContainerUI::DoEvent(event);
}

void JobViewItemUI::Notify(DuiLib::TNotifyUI&) {}
