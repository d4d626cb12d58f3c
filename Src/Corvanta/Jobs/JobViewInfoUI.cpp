#include "JobViewInfoUI.h"

#include <sstream>

#include "CAutoRipParserPlug.h"
#include "CC_LocalString.h"
#include "CConfigContentConvert.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "FileHelper.h"
#include "GridLayoutUI.h"
#include "UIControls.h"

namespace
{
constexpr float JobViewInfo_MmPerInch = 25.4f;

// Millimetres of a pixel count at a resolution, in single precision; 0 for no resolution.
float JobViewInfo_Mm(int pixels, int dpi)
{
    return dpi > 0 ? static_cast<float>(pixels) * JobViewInfo_MmPerInch / static_cast<float>(dpi) : 0.0f;
}
} // namespace

JobViewInfoUI::JobViewInfoUI(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize_Control();
    const RECT corner{10, 10, 10, 10};
    SetBkImage(DUI_Helper::image_path_combine_str(L"File_TaskView/File_TaskInfo/Bk.png", false, false, nullptr, &corner).c_str());
    Initialize_Layout();
    Notifier_Add();
}

JobViewInfoUI::~JobViewInfoUI()
{
    Notifier_Remove();
    m_rows.clear();
    m_ripFileFullPath.clear();
}

bool JobViewInfoUI::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_showHide = new DuiLib::CButtonUI;
    m_showHide->SetBkImage(L"PrintJobInfo/ShowOrHide_Normal.png");
    const auto row = [&](const std::wstring& name, DuiLib::CLabelUI*& nameLabel, DuiLib::CLabelUI*& valueLabel) {
        nameLabel = DUI_Helper::label_create(m_pm, name, true);
        // A wrapping label has no width of its own in a grid column: the name keeps its text's.
        DUI_Helper::Update_FixedSize_by_Text(m_pm, nameLabel);
        // One line: a wrapping value would grow its row past the grid's height, fixed while empty.
        valueLabel = DUI_Helper::label_create(m_pm, L"", false);
        // Level with its name, which keeps the top of its cell.
        valueLabel->SetTextStyle(DT_SINGLELINE | DT_LEFT | DT_TOP);
        m_rows.emplace_back(nameLabel, valueLabel);
    };
    row(texts.StringResource(285), m_fileNameName, m_fileName);
    row(texts.StringResource(371), m_resolutionName, m_resolution);
    row(texts.StringResource(403), m_sizeName, m_size);
    row(texts.StringConnect({67, 86}), m_colorCountName, m_colorCount);
    row(texts.StringConnect({39}), m_bitsName, m_bits);
    return true;
}

bool JobViewInfoUI::Initialize_Layout()
{
    KLOG_SCOPE();
    m_outerGrid = new GridLayoutUI(1);
    m_outerGrid->Spacing(0, 10);
    m_outerGrid->Margins(40, 0, 10, 10);
    DUI_Helper::set_fixed_size(m_showHide, SIZE{40, 9});
    m_outerGrid->AddData(m_showHide, GridLayoutHAlignment_Center, GridLayoutVAlignment_Fill, true, false);

    m_valueGrid = new GridLayoutUI(4);
    m_valueGrid->SetChildPadding(8);
    m_valueGrid->SetInset(RECT{0, 0, 0, 20});
    for (const auto& [name, value] : m_rows)
    {
        m_valueGrid->AddData(name, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        m_valueGrid->AddData(value, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    }
    m_valueGrid->SetFixedHeight(m_valueGrid->PreferredContainerHeight());
    m_outerGrid->AddData(m_valueGrid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);

    SetFixedHeight(m_outerGrid->PreferredContainerHeight());
    Add(m_outerGrid);
    return true;
}

bool JobViewInfoUI::ripFileFullPath(const std::wstring& path)
{
    KLOG_SCOPE();
    m_ripFileFullPath = path;
    for (const auto& [name, value] : m_rows)
        value->SetText(L"");
    if (!FileHelper::path_exists(path))
        return true;
    CAutoRipParserPlug parser;
    if (!parser.Open(path))
    {
        KLOG(Error) << "failure: no reader takes " << FileHelper::native_path_get(path);
        return false;
    }
    const SRipJobInfo& info = parser.JobInfo();
    m_fileName->SetText(FileHelper::wide_path_get(FileHelper::fs_path(path).filename()).c_str());
    std::wostringstream text;
    const auto value = [&text](DuiLib::CLabelUI* label) {
        label->SetText(text.str().c_str());
        text.str(std::wstring());
    };
    text << info.XResolution << L" x " << info.YResolution;
    value(m_resolution);
    text << CConfigContentConvert::Double_2_WString(JobViewInfo_Mm(info.Width, info.XResolution), 2, 1) << L"mm"
         << L" x " << CConfigContentConvert::Double_2_WString(JobViewInfo_Mm(info.Height, info.YResolution), 2, 1) << L"mm";
    value(m_size);
    text << info.ColorCount;
    value(m_colorCount);
    text << info.BitsPerPixel;
    value(m_bits);
    return true;
}

void JobViewInfoUI::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_CLICK || msg.pSender != m_showHide || !m_valueGrid)
        return;
    m_valueGrid->SetVisible(!m_valueGrid->IsVisible());
    m_outerGrid->Layout();
    DUI_Helper::set_fixed_size(this, m_outerGrid->PreferredContainerSize());
}
