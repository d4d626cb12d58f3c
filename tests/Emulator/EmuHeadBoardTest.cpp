// The emulated head boards behind fibres 0-3: pass-done acknowledgement, waveform memory banks and the
// jet-car position latch, driven over the USB2 register requests.
#include <gtest/gtest.h>

#include <vector>

#include "CEmuPrinter.h"

namespace
{
class EmuHeadBoardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Emu().Reset({EEmuController::Usb2, EEmuRegisterMap::Default});
        SEmuUsbIdentity identity;
        ASSERT_TRUE(Emu().Usb_Open(0, identity, m_handle));
    }
    void TearDown() override { Emu().Reset(); }

    static CEmuPrinter& Emu() { return CEmuPrinter::Instance(); }
    void Write(uint16_t address, uint8_t value)
    {
        uint8_t data[4] = {};
        uint32_t moved = 0;
        const SEmuSetup setup{0x40, 0xE9, value, static_cast<uint16_t>(address + 0x1000), 4};
        ASSERT_EQ(Emu().Usb_Control(m_handle, setup, data, moved, 1000), EEmuUsbStatus::Success);
    }
    uint8_t Read(uint16_t address)
    {
        uint8_t data[4] = {};
        uint32_t moved = 0;
        const SEmuSetup setup{0xC0, 0xE8, 0, static_cast<uint16_t>(address + 0x1000), 4};
        EXPECT_EQ(Emu().Usb_Control(m_handle, setup, data, moved, 1000), EEmuUsbStatus::Success);
        return data[0];
    }
    // Bit 0 of the fibre's pass-done register over n reads.
    std::vector<int> PassDone_Reads(int fibre, int n)
    {
        std::vector<int> out;
        for (int i = 0; i < n; ++i)
            out.push_back(Read(static_cast<uint16_t>(0x410E + 0x100 * fibre)) & 1);
        return out;
    }

    uint64_t m_handle = 0;
};

TEST_F(EmuHeadBoardTest, PassDoneClearsAfterTheFibresAcknowledgementReads)
{
    Emu().HeadPass_AckReads_Set(1, 2);
    Emu().HeadPass_AckReads_Set(2, CEmuPrinter::HeadPass_Never);
    for (int fibre = 0; fibre < 4; ++fibre)
    {
        Write(static_cast<uint16_t>(0x410B + 0x100 * fibre), 0x40);
        Write(static_cast<uint16_t>(0x410B + 0x100 * fibre), 0x41);  // rising fire start
    }
    EXPECT_EQ(PassDone_Reads(0, 2), (std::vector<int>{0, 0}));        // power-on: acknowledged at once
    EXPECT_EQ(PassDone_Reads(1, 4), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(PassDone_Reads(2, 50), std::vector<int>(50, 1));        // never
    EXPECT_EQ(Emu().Register_Get(0x430E) & 1, 1);

    // Only a rising edge arms it again; the other bits of the register stay as stored.
    Emu().Register_Set(0x420E, 0x80);
    Write(0x420B, 0x41);
    EXPECT_EQ(PassDone_Reads(1, 1), std::vector<int>{0});
    Write(0x420B, 0x40);
    Write(0x420B, 0x41);
    EXPECT_EQ(Read(0x420E), 0x81);
    EXPECT_EQ(Read(0x420E), 0x81);
    EXPECT_EQ(Read(0x420E), 0x80);
}

TEST_F(EmuHeadBoardTest, WaveBytesLandInTheLowestSelectedBankOfTheirFibre)
{
    Write(0x42C3, 0x0C);  // banks 2 and 3: bank 2
    Write(0x42C0, 0x34);
    Write(0x42C1, 0x12);
    Write(0x42C2, 0xAB);
    EXPECT_EQ(Read(0x42C2), 0xAB);
    EXPECT_EQ(Emu().WaveMemory_Get(1, 2)[0x1234], 0xAB);
    EXPECT_EQ(Emu().WaveMemory_Get(1, 3), std::vector<uint8_t>(16384, 0));
    EXPECT_EQ(Emu().WaveMemory_Get(0, 2), std::vector<uint8_t>(16384, 0));
    // The register file and the record keep the write as it came.
    EXPECT_EQ(Emu().Register_Get(0x42C2), 0xAB);
    const auto accesses = Emu().RegisterAccess_Get();
    ASSERT_GE(accesses.size(), 4u);
    EXPECT_TRUE(accesses[3].Write);
    EXPECT_EQ(accesses[3].Address, 0x42C2);

    // No bank bit: bank 0; the same address there is still empty.
    Write(0x42C3, 0x00);
    EXPECT_EQ(Read(0x42C2), 0x00);
    Write(0x42C2, 0x5A);
    EXPECT_EQ(Emu().WaveMemory_Get(1, 0)[0x1234], 0x5A);
    Write(0x42C3, 0x80);
    Write(0x42C2, 0x77);
    EXPECT_EQ(Emu().WaveMemory_Get(1, 7)[0x1234], 0x77);
    EXPECT_EQ(Emu().WaveMemory_Get(1, 2)[0x1234], 0xAB);

    // Addresses past a bank's 16 KiB are not kept.
    Write(0x42C1, 0x40);
    Write(0x42C2, 0x99);
    EXPECT_EQ(Read(0x42C2), 0x00);
    EXPECT_EQ(Emu().WaveMemory_Get(1, 7)[0x0034], 0x00);

    // Reset empties every bank.
    Emu().Reset({EEmuController::Usb2, EEmuRegisterMap::Default});
    EXPECT_EQ(Emu().WaveMemory_Get(1, 2), std::vector<uint8_t>(16384, 0));
}

TEST_F(EmuHeadBoardTest, RisingLatchBitCopiesTheCurrentPosition)
{
    const uint8_t position[4] = {0x78, 0x56, 0x34, 0x12};
    for (int i = 0; i < 4; ++i)
        Emu().Register_Set(static_cast<uint16_t>(0x443C + i), position[i]);
    Write(0x4408, 0x20);
    EXPECT_EQ(Emu().Register_Get(0x447C), 0x00);
    Write(0x4408, 0x28);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Read(static_cast<uint16_t>(0x447C + i)), position[i]);
    EXPECT_EQ(Emu().Register_Get(0x417C), 0x00);  // other fibres keep theirs
    // While the bit stays high the latch holds.
    Emu().Register_Set(0x443C, 0x00);
    Write(0x4408, 0x28);
    EXPECT_EQ(Emu().Register_Get(0x447C), 0x78);
}
} // namespace
