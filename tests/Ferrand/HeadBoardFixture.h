#pragma once
// Head boards over a USB3 device on the emulated printer (the head-board model behind fibres 0-3: pass
// acknowledgement, waveform memory by bank, position latch), on a fast clock. A board is made through
// the creation table by its head-board type, so one table of cases serves every board class; the
// double-fibre classes add their rows beside the single-link ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../Ulvane/UlvaneFixture.h"
#include "BLW_Helper.h"
#include "HeadBoardFactory.h"
#include "MainBoardFixture.h"
#include "WaveInfo.h"

namespace hbtest
{
using mbtest::Bytes_Append;
using mbtest::Emu;
using mbtest::Write;
using mbtest::Writes;
using ulvanetest::ErrorLog_FailureAfter;
using ulvanetest::ErrorLog_Mark;

// One board class of a table: a name for messages and a head-board type that creates it.
struct SBoardRow
{
    const char* Name;
    int32_t Type;
};
// One row per single-link board class.
inline const std::vector<SBoardRow>& SingleLinkBoards()
{
    static const std::vector<SBoardRow> rows = {
        {"default", 66}, {"Tx800", 18}, {"I3200", 117}, {"G5i", 193}, {"Toshiba CE4", 209},
    };
    return rows;
}

// The Error channel's text behind the marker (empty when the marker is not found).
inline std::string ErrorLog_Behind(const std::string& marker)
{
    // Removing the sinks flushes and closes the files; they are installed again afterwards.
    BLW_Helper::UnInitialize();
    std::string behind;
    std::error_code error;
    const auto folder = std::filesystem::path(BLW_Helper::StartFolder_Get()) / "Log" / "Error";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (const size_t at = all.find(marker); at != std::string::npos)
            behind = all.substr(at + marker.size());
    }
    BLW_Helper::Initialize();
    return behind;
}

inline std::unique_ptr<CHeadBoardDefault> Board_New(int32_t type, bool divide = false, bool g5i = false)
{
    return HeadBoard_Create(static_cast<EHeadBoardType>(type), divide, g5i);
}

// A machine-data folder of waveform files below the start folder, removed at the end.
class CWaveFolder
{
public:
    explicit CWaveFolder(std::string name) : m_name(std::move(name))
    {
        m_dir = std::filesystem::path(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Variable" / m_name /
                "Machine Data";
        std::filesystem::create_directories(m_dir);
    }
    ~CWaveFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(m_dir.parent_path(), error);
    }
    CWaveFolder(const CWaveFolder&) = delete;
    CWaveFolder& operator=(const CWaveFolder&) = delete;

    const std::string& Name() const { return m_name; }
    void Text_Write(const std::string& file, const std::string& text) const
    {
        std::ofstream(m_dir / file, std::ios::binary) << text;
    }
    void Bytes_Write(const std::string& file, const std::vector<uint8_t>& bytes) const
    {
        std::ofstream out(m_dir / file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::string m_name;
    std::filesystem::path m_dir;
};

// One dot mode of an information file: its number and its key lines ("byWaveNum=0x22\n...").
struct SNodeText
{
    int DotMode;
    std::string Keys;
};
// An information file with one record of the head type and the given nodes; extra sections follow.
inline std::string WaveIni(int headType, const std::vector<SNodeText>& nodes, const std::string& extra = "")
{
    std::string text = "[GENERAL_PARAMS]\nnHeadTypeNums=1\n[PRINT_WAVE_PARAM_0]\nnHeadTypeID=" +
                       std::to_string(headType) + "\nnPrintDotModeNum=16\nszHeadName=test\n";
    for (const SNodeText& node : nodes)
        text += "[PRINT_WAVE_PARAM_0_DOT_MODE_" + std::to_string(node.DotMode) + "]\n" + node.Keys;
    return text + extra;
}

// A wave-data file: wave w has the given points (level, length, third), each 1-32 points long.
struct SPoint
{
    uint16_t Level;
    uint16_t Length;
    uint16_t Third;
};
inline std::vector<uint8_t> WaveData(const std::vector<std::vector<SPoint>>& waves)
{
    std::vector<uint8_t> bytes(64, 0);
    for (size_t w = 0; w < waves.size() && w < 16; ++w)
    {
        bytes[4 * w + 1] = static_cast<uint8_t>(waves[w].size());
        for (const SPoint& p : waves[w])
            for (uint16_t v : {p.Level, p.Length, p.Third})
            {
                bytes.push_back(static_cast<uint8_t>(v));
                bytes.push_back(static_cast<uint8_t>(v >> 8));
            }
    }
    return bytes;
}

class HeadBoardTest : public mbtest::EmulatedBoardTest
{
protected:
    void SetUp() override { Device_Open(EEmuRegisterMap::Default); }
    void TearDown() override
    {
        m_board.reset();
        m_device.reset();
        Emu().Reset();  // drops hooks that hold this fixture
        EmulatedBoardTest::TearDown();
    }

    // The board of the head-board type, bound to the device (its waveform description loaded from
    // folder when one is named); the emulator's records start empty.
    CHeadBoardDefault& Board_Make(int32_t type, bool divide = false, bool g5i = false, const std::string& folder = "")
    {
        m_board = Board_New(type, divide, g5i);
        EXPECT_TRUE(m_board) << "type " << type;
        if (!folder.empty())
            m_board->LoadWaveInfo(folder);
        EXPECT_TRUE(m_board->SetUsbDriver(m_device.get()));
        Emu().Records_Clear();
        return *m_board;
    }

    static size_t Reads(uint16_t address)
    {
        size_t n = 0;
        for (const auto& a : Emu().RegisterAccess_Get())
            n += (!a.Write && a.Address == address) ? 1 : 0;
        return n;
    }
    static void Value_Set(uint16_t address, uint32_t value, int width)
    {
        for (int i = 0; i < width; ++i)
            Emu().Register_Set(static_cast<uint16_t>(address + i), static_cast<uint8_t>(value >> (8 * i)));
    }
    static uint32_t Value_Get(uint16_t address, int width)
    {
        uint32_t value = 0;
        for (int i = 0; i < width; ++i)
            value |= static_cast<uint32_t>(Emu().Register_Get(static_cast<uint16_t>(address + i))) << (8 * i);
        return value;
    }
    static Writes Bytes(uint16_t address, uint32_t value, int width)
    {
        Writes out;
        Bytes_Append(out, address, value, width);
        return out;
    }
    // Waveform-memory addresses written through block f's address and data registers, in order.
    static std::vector<uint16_t> WaveAddresses_Get(int fibre = 0)
    {
        const uint16_t base = static_cast<uint16_t>(0x41C0 + 0x100 * fibre);
        std::vector<uint16_t> out;
        uint16_t address = 0;
        for (const auto& a : Emu().RegisterAccess_Get())
        {
            if (!a.Write)
                continue;
            if (a.Address == base)
                address = static_cast<uint16_t>((address & 0xFF00) | a.Value);
            else if (a.Address == base + 1)
                address = static_cast<uint16_t>((address & 0x00FF) | (a.Value << 8));
            else if (a.Address == base + 2)
                out.push_back(address);
        }
        return out;
    }
    // The operation answers false, logs "failure" and writes nothing.
    void Refused_Expect(const std::function<bool(CHeadBoardDefault&)>& action, const char* what)
    {
        Emu().Records_Clear();
        const std::string mark = ErrorLog_Mark();
        EXPECT_FALSE(action(*m_board)) << what;
        EXPECT_TRUE(Writes_Get().empty()) << what;
        EXPECT_TRUE(ErrorLog_FailureAfter(mark)) << what;
    }

    std::unique_ptr<CHeadBoardDefault> m_board;
};
} // namespace hbtest
