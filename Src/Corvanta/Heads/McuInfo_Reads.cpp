/*
 * Reads version, temperature and voltage of the heads from their MCUs and writes them into the
 * page's fields. Refresh chooses by protocol and head count: below three heads they are read one
 * by one, otherwise in groups of four. Many reads depend on the board or head group selected just
 * before, so a SerSequence object lives across a selection and the reads that rely on it. Raw
 * replies are decoded by McuInfo_Decode, and the values end up in Temperature_Show and
 * Voltage_Show.
 */
#include "McuInfo_Reads.h"

#include <array>
#include <cmath>

#include "CCustomBoostLog.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_PrinterProperty.h"
#include "CTiberonClock.h"
#include "DLM_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "McuInfo_Decode.h"
#include "UIControls.h"

namespace
{
using McuReads_Block = McuInfo_Decode::Frame;

int McuReads_MainBoard()
{
    return static_cast<int>(GC_Helper::PrinterProperty().EMainBoardType_Get());
}

// The board of head i of n in the forms for one or two heads (nothing on other main boards).
void McuReads_Board2H_Select(int i, int n)
{
    // With two heads on main board 3, head 0 selects 0 and head 1 selects 1; on main board 5 four
    // heads share a selection.
    const int mainBoard = McuReads_MainBoard();
    if (mainBoard == 3)
        DLM_Helper::HeadBoardExchang_doublefirber(i >= n / 2 ? 1 : 0);
    else if (mainBoard == 5)
        DLM_Helper::HeadBoardExchang_doublefirber(i / 4);
}

// A new-protocol single read: a reading of exactly 0 is read once more after 100 ms.
template <class TRead>
bool McuReads_NonZero_get(TRead&& read, float& value)
{
    // The second reading is final even when it is 0 again, so a true 0 costs one extra read and
    // the pause.
    if (!read(value))
        return false;
    if (std::fabs(value) < 1e-5f)
    {
        CTiberonClock::Sleep_ms(100);
        return read(value);
    }
    return true;
}

float McuReads_SlotTemperature(const McuReads_Block& block, int slot)
{
    // Slots start at byte 7: slot 0 is bytes 7 and 8, slot 3 bytes 13 and 14. A slot 4 would need
    // byte 16, past the end, so callers must keep slot within 0 to 3.
    return McuInfo_Decode::Temperature_Decode(block[static_cast<size_t>(7 + 2 * slot)], block[static_cast<size_t>(8 + 2 * slot)], false);
}

float McuReads_SlotVoltage(const McuReads_Block& block, int slot)
{
    return McuInfo_Decode::Voltage_Decode(block[static_cast<size_t>(7 + 2 * slot)], block[static_cast<size_t>(8 + 2 * slot)]);
}
} // namespace

void McuInfo_Reads::Temperature_Show(int head, float value)
{
    if (head >= 0 && head < heads() && m_fields.temperature[static_cast<size_t>(head)])
        EditUI_Custom::str_2_EditUI(McuInfo_Decode::Number_Text(value, 2), m_fields.temperature[static_cast<size_t>(head)]);
}

void McuInfo_Reads::Voltage_Show(int head, float value)
{
    // Checked against the vector's own size, not heads(), so a head without a voltage field is
    // skipped quietly.
    if (head >= 0 && static_cast<size_t>(head) < m_fields.voltage.size() && m_fields.voltage[static_cast<size_t>(head)])
        EditUI_Custom::str_2_EditUI(McuInfo_Decode::Number_Text(value, 2), m_fields.voltage[static_cast<size_t>(head)]);
}

bool McuInfo_Reads::Refresh()
{
    KLOG_SCOPE();
    if (GC_Helper::HeadSetting().Waveform().IsMcuNewCommProtocol())
    {
        // The results of the version and reading calls are not used: a failed version read does
        // not keep the readings from being tried, and Refresh returns true either way.
        NewMode_2H_mcuVersion_get();
        if (heads() < 3)
            NewMode_2H_TempAndVolt_get();
        else
            NewMode_TemperatureAndVoltage_get();
        return true;
    }
    OldMode_2H_mcuVersion_get();
    if (heads() < 3)
        OldMode_2H_TempAndVolt_get();
    else
        OldMode_TemperatureAndVoltage_get();
    return true;
}

bool McuInfo_Reads::OldMode_2H_mcuVersion_get()
{
    KLOG_SCOPE();
    McuReads_Block reply{};
    McuReads_Block request{};
    {
        DLM_Helper::SerSequence sequence;
        const int mainBoard = McuReads_MainBoard();
        if (mainBoard == 3 || mainBoard == 5)
            DLM_Helper::HeadBoardExchang_doublefirber(0);
        if (!DLM_Helper::PrintHeadMcuInfo_OldMode_Get(0, 143, reply.data(), request.data(), 0))
        {
            KLOG(Error) << "failure: the old-protocol version read";
            return false;
        }
    }
    return EditUI_Custom::str_2_EditUI(McuInfo_Decode::Version_Text(reply, 6, 8, true), m_fields.version);
}

bool McuInfo_Reads::NewMode_2H_mcuVersion_get()
{
    KLOG_SCOPE();
    McuReads_Block reply{};
    {
        DLM_Helper::SerSequence sequence;
        const int mainBoard = McuReads_MainBoard();
        if (mainBoard == 3 || mainBoard == 5)
            DLM_Helper::HeadBoardExchang_doublefirber(0);
        if (!DLM_Helper::GetMcuInfo_VersionNum_3200(reply.data()))
        {
            KLOG(Error) << "failure: the new-protocol version read";
            return false;
        }
    }
    // Nine bytes, 6 to 14, where the old protocol's reply gives eight, 6 to 13.
    return EditUI_Custom::str_2_EditUI(McuInfo_Decode::Version_Text(reply, 6, 9, true), m_fields.version);
}

bool McuInfo_Reads::OldMode_2H_TempAndVolt_get()
{
    KLOG_SCOPE();
    const int n = heads();
    for (int i = 0; i < n; ++i)
    {
        McuReads_Block reply{};
        McuReads_Block request{};
        {
            DLM_Helper::SerSequence sequence;
            McuReads_Board2H_Select(i, n);
            if (!DLM_Helper::PrintHeadMcuInfo_OldMode_Get(8, static_cast<unsigned char>(i), reply.data(), request.data(), 0))
            {
                KLOG(Error) << "failure: head " << i;
                // Heads before this one already show new values; this one and those after it keep
                // their old text.
                return false;
            }
        }
        // One reply carries both readings: temperature in bytes 12 and 13, voltage in 6 and 7.
        Temperature_Show(i, McuInfo_Decode::Temperature_Decode(reply[12], reply[13], true));
        Voltage_Show(i, McuInfo_Decode::Voltage_Decode(reply[6], reply[7]));
    }
    return true;
}

bool McuInfo_Reads::OldMode_TemperatureAndVoltage_get()
{
    KLOG_SCOPE();
    const int n = heads();
    const int mainBoard = McuReads_MainBoard();
    // n = 6 makes two rounds: g = 0 fills heads 0 to 3, and g = 4 shows only heads 4 and 5 of the
    // four values read.
    for (int g = 0; g < n; g += 4)
    {
        std::array<float, 4> t{};
        std::array<float, 4> v{};
        {
            DLM_Helper::SerSequence sequence;
            if (mainBoard == 5)
            {
                // Main board 5 has a selection per group of four, 0 for heads 0 to 3, 1 for 4 to 7
                // and so on, and waits 20 ms before the read. The other boards use two selections
                // here, so heads from 4 up share selection 1.
                DLM_Helper::HeadBoardExchang_doublefirber(g / 4);
                CTiberonClock::Sleep_ms(20);
            }
            else
                DLM_Helper::HeadBoardExchang_doublefirber(g >= 4 ? 1 : 0);
            // Not checked: a failed read shows 0.00.
            DLM_Helper::DeviceGetFourHeadsTemperature_oldmode(0, t[0], t[1], t[2], t[3]);
            DLM_Helper::DeviceGetFourHeadsVoltage_oldmode(v[0], v[1], v[2], v[3]);
        }
        for (int k = 0; k < 4 && g + k < n; ++k)
            Voltage_Show(g + k, v[static_cast<size_t>(k)]);
        for (int k = 0; k < 4 && g + k < n; ++k)
            Temperature_Show(g + k, t[static_cast<size_t>(k)]);
    }
    return true;
}

bool McuInfo_Reads::NewMode_2H_TempAndVolt_get()
{
    KLOG_SCOPE();
    const int n = heads();
    for (int i = 0; i < n; ++i)
    {
        float t = 0.0f;
        float v = 0.0f;
        // Held for the whole round, including the pause of a repeated read, because temperature
        // and voltage both rely on the selection below.
        DLM_Helper::SerSequence sequence;
        McuReads_Board2H_Select(i, n);
        if (!McuReads_NonZero_get([i](float& value) { return DLM_Helper::DeviceGetHeadTemperature(i, value); }, t))
        {
            KLOG(Error) << "failure: temperature of head " << i;
            return false;
        }
        Temperature_Show(i, t);
        if (!McuReads_NonZero_get([i](float& value) { return DLM_Helper::DeviceGetSingleHeadVoltage(i, value); }, v))
        {
            KLOG(Error) << "failure: voltage of head " << i;
            return false;
        }
        Voltage_Show(i, v);
    }
    return true;
}

bool McuInfo_Reads::NewMode_TemperatureAndVoltage_get()
{
    KLOG_SCOPE();
    const int n = heads();
    const int mainBoard = McuReads_MainBoard();
    const int headBoard = static_cast<int>(GC_Helper::PrinterProperty().EHeadBoardType_Get());
    // Zeroed at the start, so a pair that was not filled decodes to 0.00.
    std::array<McuReads_Block, 4> t{};
    std::array<McuReads_Block, 4> v{};
    // One pair of blocks after its selection; false when either read failed.
    const auto pair_read = [&](int k) {
        // The calls are the same for every k; what differs is the selection made just before, so k
        // must match it. A failed temperature read skips the voltage read.
        const bool temperatureRead = DLM_Helper::DeviceGetHeadTemperatureEx(0, t[static_cast<size_t>(k)].data());
        const bool voltageRead = temperatureRead && DLM_Helper::DeviceGetHeadsVoltageEx(0, v[static_cast<size_t>(k)].data());
        return temperatureRead && voltageRead;
    };
    // The block pair and slot of head i.
    auto place = [](int i) { return std::pair<int, int>{i / 4, i % 4}; };
    bool halves = false; // heads of the second half counted from the half (main board 3) or on
    bool halvesCountedOn = false;
    if (mainBoard == 5)
    {
        // Pair k holds heads 4k to 4k + 3, so head 6 is in pair 1, slot 2. Four pairs are read
        // whatever n is, and they cover 16 heads.
        for (int k = 0; k < 4; ++k)
        {
            DLM_Helper::SerSequence sequence;
            DLM_Helper::HeadBoardExchang_doublefirber(k);
            if (!pair_read(k))
            {
                KLOG(Error) << "failure: block pair " << k;
                return false;
            }
        }
    }
    else if (mainBoard == 3 && n > 8)
    {
        // Not checked: a pair that failed shows what it holds.
        {
            DLM_Helper::SerSequence sequence;
            DLM_Helper::HeadBoardExchang_doublefirber(0);
            DLM_Helper::HeadsExchang_HB(1, 1);
            pair_read(0);
            DLM_Helper::HeadsExchang_HB(1, 2);
            pair_read(1);
        }
        CTiberonClock::Sleep_ms(50);
        {
            DLM_Helper::SerSequence sequence;
            DLM_Helper::HeadBoardExchang_doublefirber(1);
            DLM_Helper::HeadsExchang_HB(2, 1);
            pair_read(2);
            DLM_Helper::HeadsExchang_HB(2, 2);
            pair_read(3);
        }
    }
    else if (mainBoard == 0 && headBoard == 136)
    {
        DLM_Helper::SerSequence sequence;
        DLM_Helper::HeadBoardExchang_doublefirber(0);
        // The chain stops at the first refusal, so a group is not read after its selection failed.
        // Pairs 0 and 1 cover heads 0 to 7.
        if (!DLM_Helper::HeadsExchang_HB(1, 1) || !pair_read(0) || !DLM_Helper::HeadsExchang_HB(1, 2) || !pair_read(1))
        {
            KLOG(Error) << "failure: head groups";
            return false;
        }
    }
    else
    {
        for (int k = 0; k < 2; ++k)
        {
            DLM_Helper::SerSequence sequence;
            DLM_Helper::HeadBoardExchang_doublefirber(k);
            if (!pair_read(k))
            {
                KLOG(Error) << "failure: block pair " << k;
                return false;
            }
        }
        // Here a pair belongs to one half of the heads. With n = 4, head 2 is in pair 1, at slot 0
        // on main board 3 and at slot 2 on the others, whose slots go on counting.
        halves = true;
        halvesCountedOn = mainBoard != 3;
    }
    bool outside = false;
    for (int i = 0; i < n; ++i)
    {
        std::pair<int, int> at = place(i);
        if (halves)
        {
            if (i < n / 2)
                at = {0, i};
            else
                at = {1, halvesCountedOn ? i : i - n / 2};
        }
        // A 16-byte block holds four slots: such a head keeps its text.
        if (at.second > 3)
        {
            outside = true;
            continue;
        }
        const size_t pair = static_cast<size_t>(at.first);
        Temperature_Show(i, McuReads_SlotTemperature(t[pair], at.second));
        Voltage_Show(i, McuReads_SlotVoltage(v[pair], at.second));
    }
    // Reported after the loop, so the heads that do fit are shown first.
    if (outside)
    {
        KLOG(Error) << "failure: heads past the four slots of a block on main board " << mainBoard;
        return false;
    }
    return true;
}
