#pragma once
// Maintenance procedures against the emulated printer: the motion fixtures (packet link or USB3, sped-up
// clock, motion model on, printer status at Ready with its transitions recorded, settings in the test's
// temporary folder) plus the bus recorder, the clean percent seen at every printer-status message, named
// drive outputs on the main board's output word, and the maintenance global released at tear-down.
//
// Reuse: derive from umbrisktest::UmbriskTest (packet link) or umbrisktest::UmbriskUsbTest (USB3). Every
// wait for a procedure goes through Ends (bounded; a procedure that does not end is stopped).
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "CM_Helper.h"
#include "CSerialize_MotorParam.h"
#include "EMotorId.h"
#include "Serialize_DeviceDrive.h"
#include "CSerialize_PurgeInk.h"
#include "CustomThreadBase.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "ProcedureTestSupport.h"
#include "TarnovelFixture.h"
#include "TarnovelUsbFixture.h"

namespace umbrisktest
{
using proceduretest::Posted;
using proceduretest::Texts_Of;
using tarnoveltest::EndBound_ms;
using tarnoveltest::Eventually;

// Main-board register of the drive outputs (low 16 bits of an output word).
constexpr uint32_t RegMain_DriveOutputWord = 12;

// Tells the runner's own printer-status messages from the status library's announcements of a change
// (message 1 too): each announcement follows the transition it announces, which the library records,
// while the runner's messages record none.
class StatusAnnouncementFilter
{
public:
    void Reset()
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        m_transitions = PS_Helper::Transitions_Get().size();
    }
    // Called for each message 1 as it is delivered.
    bool IsAnnouncement()
    {
        const size_t transitions = PS_Helper::Transitions_Get().size();
        std::lock_guard<std::mutex> hold(m_mutex);
        const bool announced = transitions != m_transitions;
        m_transitions = transitions;
        return announced;
    }

private:
    std::mutex m_mutex;
    size_t m_transitions = 0;
};

// The clean percent read at each of the runner's printer-status messages (bus message 1), in order. The
// runner writes the percent and then posts the message on its own thread, where the bus delivers it.
class PercentRecorder
{
public:
    void Start()
    {
        {
            std::lock_guard<std::mutex> hold(m_mutex);
            m_values.clear();
        }
        m_announcements.Reset();
        CM_Helper::Callback_Add(this, &PercentRecorder::OnMessage);
    }
    void Stop() { CM_Helper::Callback_Remove(this, &PercentRecorder::OnMessage); }
    std::vector<float> Values() const
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        return m_values;
    }

private:
    static bool OnMessage(void* context, EBrannochId id, const unsigned char*, unsigned int)
    {
        auto* self = static_cast<PercentRecorder*>(context);
        if (id == EBrannochId::Fallowmere_Changed && !self->m_announcements.IsAnnouncement())
        {
            const float percent = PWC_Helper::clean_percent_get();
            std::lock_guard<std::mutex> hold(self->m_mutex);
            self->m_values.push_back(percent);
        }
        return true;
    }

    mutable std::mutex m_mutex;
    std::vector<float> m_values;
    StatusAnnouncementFilter m_announcements;
};

// Shared by both link fixtures.
struct UmbriskSupport
{
    // Names main-board outputs of device 0 (name, bit mask) for the facade's name conversion.
    static void Outputs_Define(const std::vector<std::pair<std::string, unsigned>>& outputs)
    {
        std::vector<SDeviceDrive_Output> list;
        for (const auto& [name, bits] : outputs)
            list.push_back({name, {0, bits}});
        ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set(list, false));
    }

    // Purge units and the outputs each of them drives.
    static void PurgeUnits_Define(const std::vector<SPurgeUnit>& units)
    {
        ASSERT_TRUE(GC_Helper::PurgeInk().PurgeUnit_list_Set(units, false));
    }

    // The bounded end of a procedure; one that does not end is stopped and the test fails.
    static bool Ends(CustomThreadBase& procedure, uint32_t ms = EndBound_ms)
    {
        if (procedure.Wait_Exit(ms))
            return true;
        procedure.StopAndWaitExit(ms);
        return false;
    }

    // A speed profile for every motor-parameter record the cleaning runner reads (the store has none by
    // default): X homing and cleaning moves, Y moves and homing, tray, Z and wiper. Opt-in: tests that
    // show a missing record or set their own call it or not.
    static void MotorParams_Set()
    {
        const std::pair<EMotorParamType, EMotorId> records[] = {
            {EMotorParamType::X_Origin, EMotorId::X},       {EMotorParamType::X_Clean, EMotorId::X},
            {EMotorParamType::Y_Move, EMotorId::Y},         {EMotorParamType::Y_Origin, EMotorId::Y},
            {EMotorParamType::Tray_Move, EMotorId::Tray},   {EMotorParamType::Tray_Origin, EMotorId::Tray},
            {EMotorParamType::Z_Move, EMotorId::Z},         {EMotorParamType::Z_Origin, EMotorId::Z},
            {EMotorParamType::Wiper_Origin, EMotorId::Wiper},
        };
        for (const auto& [type, motor] : records)
            ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(type, {motor, 6000, 600, 0, 10}, false));
    }

    // Creates the maintenance global the way the start-up does and stops its idle head protection, so
    // that no parking or spitting of its own runs beside the procedure under test.
    static void Maintenance_Quiet()
    {
        ASSERT_TRUE(PWC_Helper::Initialize());
        ASSERT_TRUE(PWC_Helper::HeadProtect_Stop());
    }

    // Releases the maintenance global (its threads stopped) so the next test starts without one.
    static void Global_Release() { EXPECT_TRUE(PWC_Helper::UnInitialize()); }

    // Settings files written during the test (a cleaning run stores the tray settings, the tray homing
    // its fault) are removed, so the store's reload at tear-down brings back the defaults and the next
    // test in this process does not inherit them.
    static void SettingsFiles_Remove()
    {
        std::error_code error;
        std::filesystem::remove_all(proceduretest::SettingsFolder(), error);
        proceduretest::SettingsFolder_Create();
    }
};

class UmbriskTest : public tarnoveltest::TarnovelTest, public UmbriskSupport
{
protected:
    void SetUp() override
    {
        tarnoveltest::TarnovelTest::SetUp();
        if (HasFatalFailure())
            return;
        Motion_On();
        proceduretest::SettingsFolder_Create();
        CM_Helper::Recorder_Start();
        m_percent.Start();
    }

    void TearDown() override
    {
        Global_Release();
        SettingsFiles_Remove();
        m_percent.Stop();
        CM_Helper::Recorder_Stop();
        CM_Helper::PostRefused_Set(false);
        tarnoveltest::TarnovelTest::TearDown();
    }

    using UmbriskSupport::Ends;

    // The main-board output word of device 0 as the emulated board holds it.
    static uint32_t OutputWord() { return draviktest::Emu().PacketReg_Get(0, 1, 0, RegMain_DriveOutputWord); }
    static void OutputWord_Set(uint32_t word) { draviktest::Emu().PacketReg_Set(0, 1, 0, RegMain_DriveOutputWord, word); }

    PercentRecorder m_percent;
};

class UmbriskUsbTest : public tarnovelusbtest::TarnovelUsbTest, public UmbriskSupport
{
protected:
    void SetUp() override
    {
        tarnovelusbtest::TarnovelUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        m_percent.Start();
    }

    void TearDown() override
    {
        Global_Release();
        SettingsFiles_Remove();
        m_percent.Stop();
        CM_Helper::PostRefused_Set(false);
        tarnovelusbtest::TarnovelUsbTest::TearDown();
    }

    using UmbriskSupport::Ends;

    PercentRecorder m_percent;
};
} // namespace umbrisktest
