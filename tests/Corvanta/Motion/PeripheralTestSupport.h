#pragma once
// What the peripheral check page tests share: the machine's outputs "Fan" (bit 3) and "Pump1" (bit 16,
// an ink pump) of device 0 with ink bags fitted, and seven configured sensors: one not wired (negative
// bit), one serving as the Y origin sensor and one as the X limit sensor; the controls of the pages.
#include <string>
#include <vector>

#include "CSerialize_SensorConfig.h"
#include "CheckBoxUI_Custom.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "Serialize_DeviceDrive.h"
#include "UiTestKit.h"

namespace PeripheralTest
{
constexpr EBoardType MainBoard = static_cast<EBoardType>(1);
constexpr EBoardType HeadBoard = static_cast<EBoardType>(3);
constexpr uint32_t Fan_Bit = 3;
constexpr uint32_t Pump1_Bit = 16;

inline SDeviceDrive_Output output(const std::string& name, uint32_t word)
{
    return SDeviceDrive_Output{.Name = name, .Param = {.DeviceIndex = 0, .Output = word}};
}

inline SSensorParam sensor(const std::wstring& name, EBoardType board, int32_t bit)
{
    return SSensorParam{.displayName = name, .key = SSensorParam_Key(board, 0, bit), .triggerType = ESensorTriggerType::High};
}

// The Y origin sensor's input and the X limit sensor's input.
inline const SSensorParam_Key YOrigin_Key{MainBoard, 0, 2};
inline const SSensorParam_Key XLimit_Key{MainBoard, 0, 5};

inline std::vector<SSensorParam> sensors_Seven()
{
    return {
        sensor(L"Media", MainBoard, 0),      sensor(L"Ink", MainBoard, 1),  sensor(L"Feed", MainBoard, 2),
        sensor(L"Cover", MainBoard, 4),      sensor(L"Carriage", MainBoard, 5), sensor(L"Head temp", HeadBoard, 1),
        sensor(L"Not wired", MainBoard, -1),
    };
}

inline void settings_Seed()
{
    SDD_CommonData common = GC_Helper::DeviceDrive().DD_CommonData();
    common.InkBag = 1;
    ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(common, true));
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set({output("Fan", 1u << Fan_Bit), output("Pump1", 1u << Pump1_Bit)}, true));
    CSerialize_SensorConfig& config = GC_Helper::SensorConfig();
    ASSERT_TRUE(config.SensorParam_list_Set(sensors_Seven(), true));
    ASSERT_TRUE(config.MotorSensorParam_list_Set(
        {
            SMotorSensorParam{.MotorId = EMotorId::Y, .PositionType = ESensorPositionType::Origin,
                              .TriggerType = ESensorTriggerType::High, .Key = YOrigin_Key},
            SMotorSensorParam{.MotorId = EMotorId::X, .PositionType = ESensorPositionType::Limit,
                              .TriggerType = ESensorTriggerType::High, .Key = XLimit_Key},
        },
        true));
}

inline void columnCount_Set(int32_t columns)
{
    SDD_CommonData common = GC_Helper::DeviceDrive().DD_CommonData();
    common.driveColumnCount = columns;
    ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(common, true));
}

// The check boxes of a page in tree order.
inline std::vector<CheckBoxUI_Custom*> boxes(DuiLib::CControlUI* page)
{
    return UiTestKit::findAll<CheckBoxUI_Custom>(page);
}

// Counts the "timer" notifications of a window from construction on, per sender.
class TimerCounter : public DuiLib::INotifyUI
{
public:
    explicit TimerCounter(DuiLib::CPaintManagerUI& pm) : m_pm(pm) { m_pm.AddNotifier(this); }
    ~TimerCounter() override { m_pm.RemoveNotifier(this); }
    TimerCounter(const TimerCounter&) = delete;
    TimerCounter& operator=(const TimerCounter&) = delete;
    void Notify(DuiLib::TNotifyUI& msg) override
    {
        if (msg.sType == DUI_MSGTYPE_TIMER)
            m_senders.push_back(msg.pSender);
    }
    size_t count(const DuiLib::CControlUI* sender) const
    {
        size_t n = 0;
        for (const DuiLib::CControlUI* s : m_senders)
            n += s == sender ? 1 : 0;
        return n;
    }
    size_t total() const { return m_senders.size(); }

private:
    DuiLib::CPaintManagerUI& m_pm;
    std::vector<const DuiLib::CControlUI*> m_senders;
};
} // namespace PeripheralTest
