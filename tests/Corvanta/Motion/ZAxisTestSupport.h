#pragma once
// What the Z-axis page tests share: the machine's Z settings they start from (a print height of
// 3.0 mm, an origin offset of 0.5 mm, the drive outputs "Fan" and "Light"), the controls of each
// page in tree order, and a panel key posted from another thread.
#include <cstdint>
#include <thread>
#include <vector>

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "Serialize_DeviceDrive.h"
#include "SoftPassword.h"
#include "UiTestKit.h"

namespace ZAxisTest
{
inline void settings_Seed()
{
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.printOrigin_mm = 3.0f;
    z.curOriginOffset_mm = 0.5f;
    z.originSensor_enable = true;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, true));
    std::vector<SDeviceDrive_Output> outputs(2);
    outputs[0].Name = "Fan";
    outputs[1].Name = "Light";
    outputs[1].Param.Output = 1;
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set(outputs, true));
}

template <class TChange>
void z_Change(TChange change)
{
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    change(z);
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, true));
}

// The record as a fresh store reads it from its file.
inline SAxisCommon_Z storedZ()
{
    UiTestKit::UiMachine::reloadSettings();
    return GC_Helper::AxisParam().AxisCommon_z();
}

// Message 39 with these bytes, posted on a thread of its own (as the panel's reader posts it).
inline void panelKey_PostFromThread(const std::vector<uint8_t>& payload)
{
    std::thread poster([&payload] { CM_Helper::post_message(EBrannochId::LcdKey_Notify, payload.data(), static_cast<int>(payload.size())); });
    poster.join();
}

inline std::vector<uint8_t> key_Bytes(uint32_t key)
{
    return {static_cast<uint8_t>(key), static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key >> 16), static_cast<uint8_t>(key >> 24)};
}

// The measuring page's edits in tree order.
enum EMeasureEdit
{
    Measure_X,
    Measure_Y,
    Measure_Z,
    Measure_PrintHeight,
    Measure_Offset,
};
// The move page's buttons in tree order.
enum EMoveButton
{
    Move_Up,
    Move_Current2PrintHeight,
    Move_Origin,
    Move_2PrintHeight,
    Move_Down,
};
} // namespace ZAxisTest
