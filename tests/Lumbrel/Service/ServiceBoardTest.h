#pragma once
// What the board-facing service tests share: the packet-link machine on the emulated printer, the
// emulator's record of register reads, a read the board holds until released, the error-log marker and
// the two input groups of the register value dialog.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CEmuPrinter.h"
#include "CTiberonClock.h"
#include "OpRegValue_Control.h"
#include "UiMachine.h"
#include "UiMachineStack.h"

namespace servicetest
{
inline constexpr uint8_t BoardToolsTest_Main = 1;
inline constexpr uint8_t BoardToolsTest_Motion = 4;

inline std::string BoardToolsTest_Mark()
{
    static int serial = 0;
    const std::string mark = "board-tools-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

// Texts the page procedures give, by the later table's numbers (several joined).
inline QString BoardToolsTest_Later(int id)
{
    return QString::fromStdWString(CC_LocalString().StringResource(id));
}
inline QString BoardToolsTest_Later(const std::vector<EStringResourceId>& ids)
{
    return QString::fromStdWString(CC_LocalString().StringConnect(ids));
}

inline CEmuPrinter& BoardToolsTest_Emu()
{
    return CEmuPrinter::Instance();
}

// The reads of one register of a board type that reached the emulated printer.
inline size_t BoardToolsTest_Reads(uint8_t boardType, uint32_t reg)
{
    size_t n = 0;
    for (const auto& access : BoardToolsTest_Emu().PacketRegAccess_Get())
        n += access.BoardType == boardType && access.Register == reg && !access.Write ? 1 : 0;
    return n;
}

// A read of one register that the emulated board holds until the test lets it go; bounded in real
// time so that a failing test cannot hang.
class BoardToolsTest_ReadGate
{
public:
    ~BoardToolsTest_ReadGate()
    {
        Release();
        if (m_boardType != 0)
            BoardToolsTest_Emu().PacketReg_HookRead_Set(m_boardType, m_reg, nullptr);
    }
    void Hold(uint8_t boardType, uint32_t reg)
    {
        m_boardType = boardType;
        m_reg = reg;
        BoardToolsTest_Emu().PacketReg_HookRead_Set(boardType, reg, [this](int, uint8_t, uint32_t stored) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_entered = true;
            m_changed.notify_all();
            m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_released; });
            return stored;
        });
    }
    bool Entered() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_entered;
    }
    void Release()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_released = false;
    uint8_t m_boardType = 0;
    uint32_t m_reg = 0;
};

class BoardToolsTest_Stack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        m_machine = std::make_unique<UiTestKit::UiMachine>("packet-link", UiTestKit::UiMachine::ETier::Stack);
        ASSERT_TRUE(m_machine->stackUp());
        // 2000 ms of reply time are 200 ms of real time, enough on a loaded machine.
        CTiberonClock::SpeedFactor_Set(10.0);
    }
    void TearDown() override { m_machine.reset(); }

    std::unique_ptr<UiTestKit::UiMachine> m_machine;
};

struct BoardToolsTest_Group
{
    QRadioButton* dec = nullptr;
    QRadioButton* hex = nullptr;
    QSpinBox* decControl = nullptr;
    QLineEdit* hexControl = nullptr;
};

// The address group (0) or the value group (1) of the dialog.
inline BoardToolsTest_Group BoardToolsTest_DialogGroup(OpRegValue_Control& dialog, int group)
{
    QList<QLineEdit*> edits;
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
    {
        if (qobject_cast<QSpinBox*>(edit->parentWidget()) == nullptr) // a spin box's own editor is no input
            edits.push_back(edit);
    }
    return {dialog.findChildren<QRadioButton*>().at(2 * group), dialog.findChildren<QRadioButton*>().at(2 * group + 1),
            dialog.findChildren<QSpinBox*>().at(group), edits.at(group)};
}
} // namespace servicetest
