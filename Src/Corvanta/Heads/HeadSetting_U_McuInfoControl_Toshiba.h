#pragma once
// The temperature and voltage page of the Toshiba head board (209): per head channel the actual
// temperature and voltage and an editable target voltage and voltage offset, as the Toshiba head
// settings hold them. The page talks to no device: its read and write buttons run the maintenance
// library's worker, which exchanges the values between the heads and the settings and reports its end
// on the bus (message 67); the page then shows the settings again. The bus reactions are handed to
// the UI thread without waiting; waits for a worker are bounded, and a worker that does not end in
// time is left to the process (PageWorkers), which deletes it after its end.
#include <cstdint>
#include <memory>
#include <vector>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
class CEditUI;
} // namespace DuiLib
class ButtonUI_Custom;
class GridLayoutUI;
class GroupBoxUI_Custom;
class TempVoltageUpdate_Toshiba;
enum class EBrannochId : int32_t;

// One channel of the table.
struct SMcuInfoToshibaItem
{
    DuiLib::CLabelUI* name = nullptr;
    DuiLib::CEditUI* temperature = nullptr; // actual, a reading
    DuiLib::CEditUI* voltage = nullptr;     // actual, a reading
    EditShownValue target;                  // target voltage
    EditShownValue offset;                  // voltage offset
};

class HeadSetting_U_McuInfoControl_Toshiba : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // How long (clock time) a click or the page's end waits for the previous worker.
    static constexpr uint32_t WorkerWait_ms = 10000;

    // channels: two per head, as the owner passes them.
    HeadSetting_U_McuInfoControl_Toshiba(DuiLib::CPaintManagerUI* pm, int channels);
    ~HeadSetting_U_McuInfoControl_Toshiba() override;

    // "killfocus" of a target or offset field stores a changed value and saves the settings;
    // "click" on read or write starts a worker.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The settings in the fields.
    bool TempAndVolt_Refresh();
    // The bus callback (posting thread): status changes (1) and the worker's end (67) reach the page
    // on the UI thread. Always true.
    static bool CommonMsg_Callback(void* context, EBrannochId id, const unsigned char* data, unsigned int length);
    bool Initialize_Control_groupBox_TempAndVolt();

    const std::vector<SMcuInfoToshibaItem>& Items_Get() const { return m_items; }
    ButtonUI_Custom* Read_Get() const { return m_read; }
    ButtonUI_Custom* Write_Get() const { return m_write; }
    // The current worker (null when none).
    const TempVoltageUpdate_Toshiba* Worker_Get() const { return m_worker.get(); }

private:
    bool Initialize();
    void Worker_Start(bool read);
    // Stops and waits for the previous worker; false when it did not end in time (it went to PageWorkers).
    bool Worker_End();
    void Buttons_Enable(bool enabled);
    void Field_Store(int channel, bool target);

    int m_channels;
    std::vector<SMcuInfoToshibaItem> m_items;
    GroupBoxUI_Custom* m_tempAndVoltGroup = nullptr;
    ButtonUI_Custom* m_read = nullptr;
    ButtonUI_Custom* m_write = nullptr;
    GridLayoutUI* m_buttonBar = nullptr;
    DuiLib::CPaintManagerUI* m_pm;
    std::unique_ptr<TempVoltageUpdate_Toshiba> m_worker;
};
