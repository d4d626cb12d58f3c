#include "Info_Toolbar.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_NoneImportProperty.h"
#include "CSerialize_PWCConfigTool.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "Morvayne.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWCParam_Base.h"
#include "PrintElementManager.h"
#include "PrintElement_Base.h"
#include "PrintQueueManager_Base.h"

namespace
{
// One button from its record: its switch, and its label in the current language or the default.
bool Toolbar_Button(EToolbarButton button, const std::wstring& defaultText, Info_Toolbar::SButtonItem& item)
{
    SToolbarButtonParam record;
    if (!GC_Helper::DPConfig().ToolbarButtonParam_Get(button, record))
        return false;
    item.visible = record.visible;
    item.text = record.label.String_Get(Kelmarsh::NoneImportProperty().LanguageType_Get());
    if (item.text.empty())
        item.text = defaultText;
    return true;
}
} // namespace

bool Info_Toolbar::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.text1 = texts.StringConnect({9, 229});
        data.text2 = texts.StringConnect({368, 229});
        data.text3 = texts.StringConnect({57, 293});
        data.text4 = texts.StringConnect({339});
        data.text5 = texts.StringConnect({52});
        data.text6 = texts.StringResource(316);
        data.text7 = texts.StringResource(374);
        if (!Toolbar_Button(EToolbarButton::Left, texts.StringResource(280), data.button2))
            return Failure("toolbar button 2");
        if (!Toolbar_Button(EToolbarButton::Right, texts.StringResource(281), data.button3))
            return Failure("toolbar button 3");
        data.button4.visible = true;
        data.button4.text = texts.StringResource(181) + L"(X)";
        if (!Toolbar_Button(EToolbarButton::SpitPos_X, texts.StringResource(398) + L"(X)", data.button5))
            return Failure("toolbar button 5");
        if (!Toolbar_Button(EToolbarButton::Up, texts.StringResource(283), data.button6))
            return Failure("toolbar button 6");
        if (!Toolbar_Button(EToolbarButton::Down, texts.StringResource(279), data.button7))
            return Failure("toolbar button 7");
        data.cleanNames.clear();
        const CSerialize_PWCConfigTool& programmes = GC_Helper::PWCConfigTool();
        const int count = programmes.CleanParam_Count(EPwcCleanType::Operator_2);
        for (int i = 0; i < count; ++i)
        {
            // A name that cannot be read stands as an empty text.
            std::wstring name;
            programmes.NameKey_Get(EPwcCleanType::Operator_2, i, name);
            data.cleanNames.push_back(name);
        }
        return true;
    });
}

bool Info_Toolbar::add_job(const std::wstring& path)
{
    KLOG_SCOPE();
    return Guarded([&] {
        std::shared_ptr<PrintElement_Base> element;
        if (!Osmiral::PrintElementManager_get().PrintElement_Add(path, element))
            return Failure("add the job to the job list");
        return true;
    });
}

bool Info_Toolbar::remove_job(const std::shared_ptr<PrintElement_Base>& element)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (!Osmiral::PrintElementManager_get().PrintElement_Remove(element))
            return Failure("remove the job from the job list");
        return true;
    });
}

bool Info_Toolbar::print_job(const std::shared_ptr<PrintElement_Base>& element)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const EFallowmere status = PS_Helper::Fallowmere_Get();
        if (status != EFallowmere::Ready && status != EFallowmere::Printing && status != EFallowmere::Printing_Pause)
            return false;
        if (!element || element->Status_Get() != EPrintElementStatus::Idle)
            return false;
        if (!Osmiral::PrintQueueManager_get().PrintElement_Add(element))
            return Failure("queue the job");
        return true;
    });
}

#define INFO_TOOLBAR_JOG(name, pressed)                                                                               \
    bool Info_Toolbar::name()                                                                                         \
    {                                                                                                                 \
        KLOG_SCOPE();                                                                                                 \
        Morvayne::LcdCurrentData_Get().is_move_pressed_set(pressed);                                                  \
        return Guarded([] { return Osmiral::name(); });                                                               \
    }
INFO_TOOLBAR_JOG(Move_X_Right2Left_Start, true)
INFO_TOOLBAR_JOG(Move_X_Left2Right_Start, true)
INFO_TOOLBAR_JOG(Move_X_Stop, false)
INFO_TOOLBAR_JOG(Move_Y_Up2Down_Start, true)
INFO_TOOLBAR_JOG(Move_Y_Down2Up_Start, true)
INFO_TOOLBAR_JOG(Move_Y_Stop, false)
#undef INFO_TOOLBAR_JOG

bool Info_Toolbar::Print_Pattern_CheckNozzle()
{
    return Osmiral::Print_Pattern_CheckNozzle();
}

bool Info_Toolbar::cancel()
{
    return Osmiral::cancel();
}

bool Info_Toolbar::pause_job()
{
    return Osmiral::pause_job();
}

bool Info_Toolbar::resume_job()
{
    return Osmiral::resume_job();
}

bool Info_Toolbar::GotoSpitPosition_X()
{
    return Osmiral::GotoSpitPosition_X();
}

bool Info_Toolbar::GotoOrigin_X()
{
    return Osmiral::GotoOrigin_X();
}

bool Info_Toolbar::SetAsOrigin_X(float& origin_mm)
{
    return Osmiral::SetAsOrigin_X(origin_mm);
}

bool Info_Toolbar::Clean_Exec(EPwcCleanType type, int index)
{
    return Osmiral::Clean_Exec(type, index);
}
