#pragma once
// The double-fibre main board over a USB3 device on the emulated printer (double-fibre register map and
// the emulator's machine model behind it: motor channels, flash block, input lines), on a fast clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../Ulvane/UlvaneFixture.h"
#include "CMainBoardDoubleFiber.h"
#include "MainBoardFixture.h"

namespace dftest
{
using mbtest::Bytes_Append;
using mbtest::Emu;
using mbtest::FlashCommands_Get;
using mbtest::Writes;
using ulvanetest::ErrorLog_FailureAfter;
using ulvanetest::ErrorLog_Mark;

class DoubleFiberTest : public mbtest::EmulatedBoardTest
{
protected:
    void SetUp() override
    {
        Device_Open(EEmuRegisterMap::DoubleFiber);
        m_board = std::make_unique<CMainBoardDoubleFiber>();
        ASSERT_TRUE(m_board->SetUsbDriver(m_device.get()));
        Emu().Records_Clear();
    }
    void TearDown() override
    {
        m_board.reset();
        m_device.reset();
        Emu().Reset();  // drops hooks that hold this fixture
        EmulatedBoardTest::TearDown();
    }

    static size_t Reads(uint16_t address)
    {
        size_t n = 0;
        for (const auto& a : Emu().RegisterAccess_Get())
            n += (!a.Write && a.Address == address) ? 1 : 0;
        return n;
    }
    static void Dword_Set(uint16_t address, uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            Emu().Register_Set(static_cast<uint16_t>(address + i), static_cast<uint8_t>(value >> (8 * i)));
    }
    // The operation answers false, logs "failure" and writes nothing.
    void Refused_Expect(const std::function<bool(CMainBoardDoubleFiber&)>& action)
    {
        Emu().Records_Clear();
        const std::string mark = ErrorLog_Mark();
        EXPECT_FALSE(action(*m_board));
        EXPECT_TRUE(Writes_Get().empty());
        EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    }
    // Puts the motor on its shared channel (selector bit 5 of 0x4091 or 0x4098), as the operations
    // manager does before it starts the tray or the wiper.
    static void Motor_Select(EEmuMotor motor)
    {
        const auto select = [](uint16_t selector, bool set) {
            const uint8_t value = Emu().Register_Get(selector);
            Emu().Register_Set(selector, static_cast<uint8_t>(set ? (value | 0x20) : (value & ~0x20)));
        };
        select(0x4091, motor == EEmuMotor::Tray);
        select(0x4098, motor == EEmuMotor::Wiper);
    }

    std::unique_ptr<CMainBoardDoubleFiber> m_board;
};
} // namespace dftest
