#pragma once
// The machine's board configuration: which main board and head board it has, how its waveforms are
// named and divided, how many heads and print-data memory banks it carries, how waveforms are written; and the hot-folder
// converter's settings, the station server's port, and the ink-bag indicator's colour count. File "PrinterProperty.xml"; every element is optional (absent: the value stays).
#include <cstdint>
#include <string>
#include <vector>

#include "EHeadBoardType.h"
#include "EMainBoardType.h"
#include "GCSerialize_Base.h"

struct SPrinterProperty_Board
{
    EMainBoardType MainBoardType = EMainBoardType::Default;
    EHeadBoardType HeadBoardType = static_cast<EHeadBoardType>(0);
    bool DividWaveMode = false;
    bool NewWaveNameMode = false;
    int32_t HeadNums = 4;
    int32_t DDRNums = 1; // print-data memory banks of the head board
    bool operator==(const SPrinterProperty_Board&) const = default;
};

// How the waveform write drives the head board: only the board's registers (voltage codes 0, the
// offset voltages written after), with the check of each write, with the head tick.
struct SPrinterProperty_WaveWrite
{
    bool OnlyModifyRegister = false;
    bool CheckWriteFailed = false;
    bool PrintHeadTickEnable = false;
    bool operator==(const SPrinterProperty_WaveWrite&) const = default;
};

// The hot-folder image converter, read when the system starts.
struct SPrinterProperty_HotFile
{
    bool Enable = false;
    bool JobType = true;               // handed to the converter, which makes nothing of it
    std::wstring PrnDpi = L"720x720";  // the print files' resolution: "<x>x<y>" dots per inch
    std::wstring Path;                 // the converter's folder: absolute, or below the start folder
    bool operator==(const SPrinterProperty_HotFile&) const = default;
};

class CSerialize_PrinterProperty : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SPrinterProperty_Board& Board() const { return m_board; }
    bool Board_Set(const SPrinterProperty_Board& value, bool save) { return Record_Set(m_board, value, save); }

    EMainBoardType EMainBoardType_Get() const { return m_board.MainBoardType; }
    EHeadBoardType EHeadBoardType_Get() const { return m_board.HeadBoardType; }
    bool IsDividWaveMode() const { return m_board.DividWaveMode; }
    bool IsNewWaveNameMode() const { return m_board.NewWaveNameMode; }
    int HeadNums_Get() const { return m_board.HeadNums; }
    int DDRNums_Get() const { return m_board.DDRNums; }

    const SPrinterProperty_WaveWrite& WaveWrite() const { return m_waveWrite; }
    bool WaveWrite_Set(const SPrinterProperty_WaveWrite& value, bool save)
    {
        return Record_Set(m_waveWrite, value, save);
    }
    bool IsOnlyModifyRegister() const { return m_waveWrite.OnlyModifyRegister; }
    bool IsCheckWriteFailed() const { return m_waveWrite.CheckWriteFailed; }
    bool IsPrintHeadTickEnable() const { return m_waveWrite.PrintHeadTickEnable; }

    // The printer type in use (a printer-type folder name of the head board); empty: none chosen.
    const std::wstring& PrinterType_Current() const { return m_printerType; }
    bool PrinterType_Current_Set(const std::wstring& value, bool save) { return Record_Set(m_printerType, value, save); }
    // The printer types a head-board configuration offers: the folders of the head-board folder (a plain
    // folder name in the settings folder) that hold "ActualHeadLayout.xml", sorted. False (list untouched,
    // "failure") when the head-board folder cannot be listed.
    bool PrinterType_list(const std::wstring& headBoardName, std::vector<std::wstring>& list) const;
    // The printer type chosen for the next start; the one in use while none is chosen.
    const std::wstring& PrinterType_Next() const { return m_printerTypeNext.empty() ? m_printerType : m_printerTypeNext; }
    // Chooses it: only a name that PrinterType_list gives for the head-board configuration.
    bool PrinterType_Next(const std::wstring& headBoardName, const std::wstring& type, bool save);

    const SPrinterProperty_HotFile& HotFile() const { return m_hotFile; }
    bool HotFile_Set(const SPrinterProperty_HotFile& value, bool save) { return Record_Set(m_hotFile, value, save); }
    bool HotFileEnable() const { return m_hotFile.Enable; }
    bool HotFileJobType() const { return m_hotFile.JobType; }
    const std::wstring& HotFilePrnDpi() const { return m_hotFile.PrnDpi; }
    // The converter's folder as a full path (a relative setting lies below the start folder); empty
    // when none is set.
    std::wstring HotFilePath() const;

    // The port of the camera station's command server on USB machines (0-65535; 0 switches it off).
    int SocketPort_Get() const { return m_socketPort; }
    bool SocketPort_Set(int value, bool save);

    // How many carriage colours the status bar's ink-bag indicator shows when no ink-bag colours are
    // configured; 0 or less: all of them.
    int InkbagNums_Max() const { return m_inkbagNumsMax; }
    bool InkbagNums_Max_Set(int value, bool save) { return Record_Set(m_inkbagNumsMax, int32_t(value), save); }

protected:
    std::wstring XmlFileName() const override { return L"PrinterProperty.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SPrinterProperty_Board m_board;
    SPrinterProperty_WaveWrite m_waveWrite;
    std::wstring m_printerType;
    std::wstring m_printerTypeNext;
    SPrinterProperty_HotFile m_hotFile;
    int32_t m_socketPort = 0;
    int32_t m_inkbagNumsMax = 0;
};
