/*
 * Builds a framed box with a text above a picture from one description. The calls have a fixed
 * order: description_Set, then Initialize_Control, which creates the controls and sizes them, then
 * Initialize_Layout, which nests them and derives each outer size from the inner one.
 */
#include "DescriptionControl_Cali_Common.h"

#include "CaliPageFrame.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "Kelmarsh.h"
#include "CSerialize_NoneImportProperty.h"
#include "SDescription_Cali.h"

DescriptionControl_Cali_Common::DescriptionControl_Cali_Common(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_description(std::make_unique<SDescription_Cali_Common>())
{
}

// Defined here because the unique_ptr needs the complete SDescription_Cali_Common to delete it,
// and the header only declares that type.
DescriptionControl_Cali_Common::~DescriptionControl_Cali_Common()
{
    Notifier_Remove();
}

void DescriptionControl_Cali_Common::description_Set(const SDescription_Cali_Common& description)
{
    *m_description = description;
}

bool DescriptionControl_Cali_Common::Initialize_Control()
{
    // The language and texts are read once; a description set later does not change controls
    // already made.
    const ELanguageType language = Kelmarsh::NoneImportProperty().LanguageType_Get();
    m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, m_description->groupBox_str().String_Get(language));
    m_label = DUI_Helper::label_create(m_pm, m_description->label_str().String_Get(language), true);
    m_label->SetMultiLine(true);
    // The layer gives a label without a size none: the text sets it, line by line.
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_label);
    m_picture = DUI_Helper::label_create(m_pm, L"", true);
    const std::wstring& image = m_description->image_path();
    // The size stays 0 x 0 without an image or when measuring fails, and that is what hides the
    // picture below.
    SIZE size{0, 0};
    if (!image.empty())
    {
        m_picture->SetBkImage(CaliPageFrame::Image_str(image).c_str());
        if (DUI_Helper::ImageSize_get(image, size))
            DUI_Helper::set_fixed_size(m_picture, size);
    }
    // A picture that cannot be measured keeps the label's default size and takes no cell.
    m_picture->SetVisible(size.cx > 0 && size.cy > 0);
    return true;
}

bool DescriptionControl_Cali_Common::Initialize_Layout()
{
    m_outerGrid = new GridLayoutUI(1);
    m_outerGrid->Spacing(4, 4);
    m_outerGrid->Margins(0, 0, 0, 0);
    m_innerGrid = new GridLayoutUI(1);
    m_innerGrid->Spacing(4, 4);
    m_innerGrid->Margins(0, 0, 0, 0);
    m_innerGrid->AddData(m_label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    m_innerGrid->AddData(m_picture, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    // Sizes go from the inside out: both cells must be in the inner grid before it is measured,
    // the frame must fit it before the outer grid is measured, and the control takes the outer
    // grid's size last.
    DUI_Helper::set_fixed_size(m_innerGrid, m_innerGrid->PreferredContainerSize());
    DUI_Helper::adjust_fixed_size(m_groupBox, m_innerGrid->PreferredContainerSize());
    m_groupBox->Add(m_innerGrid);
    m_outerGrid->AddData(m_groupBox, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    DUI_Helper::set_fixed_size(this, m_outerGrid->PreferredContainerSize());
    DUI_Helper::set_fixed_size(m_outerGrid, m_outerGrid->PreferredContainerSize());
    Add(m_outerGrid);
    return true;
}

void DescriptionControl_Cali_Common::Notify(DuiLib::TNotifyUI&) {}
