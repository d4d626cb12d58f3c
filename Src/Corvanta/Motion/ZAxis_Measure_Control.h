#pragma once
// The media-height measuring page: the measuring point, the drive output switched on meanwhile and
// the offset added to the measured height, each stored when changed; a measurement started on the
// motion library, whose announcement of the new print height (message 49) shows it again on the UI
// thread.
#include <cstdint>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

enum class EBrannochId : int32_t;
namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
struct SMeasureHeightParam;

class ZAxis_Measure_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit ZAxis_Measure_Control(DuiLib::CPaintManagerUI* pm);
    ~ZAxis_Measure_Control() override;

    // False ("failure") when the bus refuses the callback.
    bool Initialize();
    bool UnInitialize();
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notify_Click(DuiLib::CControlUI* sender);

    // The stored style's measurement (0 the first, 1 the second, any other none) started without
    // waiting; false ("failure") when the motion library refuses it.
    bool m_button_MeasureHeight_clicked();
    bool measureHeight_Ve1();
    bool measureHeight_Ve2();
    bool Update_ConfigFile_2_UI();
    // The point, the offset and the drive to the record with save; false ("failure") when refused.
    bool Update_UI_2_ConfigFile();
    // An edit left as the page showed it stores nothing; any other change is stored and shown again.
    bool On_UIData_Changed(DuiLib::CControlUI* sender);

    // Message 49: the stored print height shown again, on the UI thread.
    static bool Message_Callback(void* page, EBrannochId id, const unsigned char* data, unsigned int length);

    // What starts a measurement of each style (the motion library's by default); tests put
    // recorders in their place and give null to restore them.
    using MeasureStart = bool (*)(const SMeasureHeightParam& input, bool async);
    static void MeasureStart_Test_Set(MeasureStart ve1, MeasureStart ve2);

private:
    bool Initialize_Control();
    void Initialize_Layout();
    bool measureInput_get(SMeasureHeightParam& input);
    bool measureHeight_run(MeasureStart start);
    void pointEdits_enable(bool enable);
    bool printHeight_show();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_x_Label = nullptr;
    EditUI_Custom* m_x_Edit = nullptr;
    DuiLib::CLabelUI* m_y_Label = nullptr;
    EditUI_Custom* m_y_Edit = nullptr;
    DuiLib::CLabelUI* m_z_Label = nullptr;
    EditUI_Custom* m_z_Edit = nullptr;
    DuiLib::CLabelUI* m_drive_Label = nullptr;
    ComboUI_Custom* m_drive_Combo = nullptr;
    ButtonUI_Custom* m_button_MeasureHeight = nullptr;
    CheckBoxUI_Custom* m_moveToPoint_CheckBox = nullptr;
    DuiLib::CLabelUI* m_printHeight_Label = nullptr;
    EditUI_Custom* m_printHeight_Edit = nullptr;
    DuiLib::CLabelUI* m_printOffset_Label = nullptr;
    EditUI_Custom* m_printOffset_Edit = nullptr;
    GridLayoutUI* m_grid = nullptr;
    EditShownValue m_x_Value;
    EditShownValue m_y_Value;
    EditShownValue m_z_Value;
    EditShownValue m_printOffset_Value;
    EditShownValue m_printHeight_Value;
    bool m_callbackAdded = false;
};
