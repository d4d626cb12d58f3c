#pragma once
// Data-processing options: the colour layouts of raster files, the accepted bit depths, the common
// data words (word 0 the data width of a board line, word 8 the data-procedure kind, word 9 the port
// of the print-data server), the widths of the data channels, the machine's head boards, the colour
// combinations (a colour printed as the union of itself and a partner colour of the file) and the
// nozzle-efficiency fractions per colour code ("NozzleEfficiency"). File "DPOption.xml". Every
// element is optional (absent: the value stays; a layout without "HeadType" is for
// any header, without "ColorCount" for 0 colours) except the attributes of a head board, colour
// combination, Y speed or nozzle-efficiency entry and the fraction of the last; a text that is not a
// list of integers fails the read.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CFraction.h"
#include "GCSerialize_Base.h"
#include "StringResourceNode.h"

// Defined by the raster readers and the data-processing library; only passed through here.
enum ERipFileHeadType : uint32_t;
enum class EColorCode : int32_t;

struct SDPOption_Common
{
    static constexpr size_t Word_DataWidth = 0;
    static constexpr size_t Word_XPassVariant = 4;         // 1 the X-pass split by unit, 2 by pixel
    static constexpr size_t Word_BitPlaneOrder = 5;        // 1-bit data widened to 2 bits: 1 high plane first, 2 low
    static constexpr size_t Word_TargetBitsPerPixel = 6;   // 2 widens 1-bit passes of the Lo procedures
    static constexpr size_t Word_DotSizeMode = 7;      // EDotSizeMode of the job's data maps
    static constexpr size_t Word_DataProcedureKind = 8;
    static constexpr size_t Word_PrintDataServerPort = 9;
    static constexpr size_t Word_MaskOptionFlag = 10; // handed to the mask library unchanged (low byte)
    // The print road's budget of band memory, in source bands of the job; 0 the default (eight). A
    // machine with memory to spare may raise it; a count below what the stages need is refused when a
    // job starts, the default kept.
    static constexpr size_t Word_RoadBudget_SourceBands = 11;
    // The data-procedure kind whose lines are dataWidth bytes apart (data-map style 03_01).
    static constexpr int32_t DataProcedureKind_Style03_01 = 4;

    std::array<int32_t, 16> Words{0, 0, 0, 0, 0, 0, 0, 0, 0, 9100, 0, 0, 0, 0, 0, 0};

    // Total data width of a board line, in the unit of the channel widths.
    int32_t DataWidth() const { return Words[Word_DataWidth]; }
    int32_t DataProcedureKind() const { return Words[Word_DataProcedureKind]; }
    int32_t PrintDataServer_Port() const { return Words[Word_PrintDataServerPort]; }
    int32_t RoadBudget_SourceBands() const { return Words[Word_RoadBudget_SourceBands]; }
    bool operator==(const SDPOption_Common&) const = default;
};

// The colour codes of a file's planes, in plane order, for one header format (or any) and colour
// count.
struct SColorLayout
{
    bool AnyHeadType = true;
    uint32_t HeadType = 0; // the header magic when AnyHeadType is false
    int32_t ColorCount = 0;
    std::vector<int32_t> ColorCodes; // EColorCode values
    bool operator==(const SColorLayout&) const = default;
};

// The Y speed (maximum step frequency) of jobs printed with a pass count.
struct SYSpeed_PassNum
{
    int32_t PassNum = 0;
    int32_t Speed = 0;
    bool operator==(const SYSpeed_PassNum&) const = default;
};

// One head board of the machine: the data channel (device index) it hangs on and its index there.
struct SHeadBoardLocation
{
    int32_t DeviceIndex = 0;
    int32_t HeadBoardIndex = 0;
    bool operator==(const SHeadBoardLocation&) const = default;
};

// A colour of the file printed as the union of its own plane and its partner's (EColorCode values).
struct SColorCombine
{
    int32_t ColorCode = 0;
    int32_t PartnerCode = 0;
    bool operator==(const SColorCombine&) const = default;
};

// The share of a colour's nozzles that a job with the nozzle-efficiency switch on prints with, per colour
// code; each fraction may name units to shut down.
class Nozzle_Efficiency
{
public:
    using SEntry = std::pair<EColorCode, CFraction>;

    const std::vector<SEntry>& ColorCode_vs_Fraction_list() const { return m_list; }
    void ColorCode_vs_Fraction_list_Set(const std::vector<SEntry>& list) { m_list = list; }
    // The first entry of the colour code; 1/1 without shut-down units when there is none. True.
    bool color_fraction_get(EColorCode code, CFraction& out) const;
    bool operator==(const Nozzle_Efficiency&) const = default;

private:
    std::vector<SEntry> m_list;
};

// One configured custom function of the main window's custom-function button: its kind (1 home Y,
// 2 and 4 run an axis by a motor profile, 3 home Y2, 5 and 6 spitting when ready on and off, 7 the
// paper-property page; others do nothing) and its name per language.
struct SCustomFunctionInfo
{
    int32_t kind = 0;
    StringResourceNode name;
    bool operator==(const SCustomFunctionInfo&) const = default;
};

class CSerialize_DPOption : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "DPOption",
        "DPOption/Common",
        "DPOption/JobBits",
        "DPOption/DataWidth_Channel",
        "DPOption/HeadBoards",
        "DPOption/HeadBoards/HeadBoard",
        "DPOption/ColorCombines",
        "DPOption/ColorCombines/Combine",
        "DPOption/YSpeeds",
        "DPOption/YSpeeds/YSpeed",
        "DPOption/ColorLayouts/**",
        "DPOption/NozzleEfficiency",
        "DPOption/NozzleEfficiency/Entry",
        "DPOption/NozzleEfficiency/Entry/Fraction/UnitId_shutdown/**",
        "DPOption/Fraction_UsedNozzle_list",
        "DPOption/CustomFunctions/**",
    };

    CSerialize_DPOption();

    const SDPOption_Common& Common() const { return m_common; }
    bool Common_Set(const SDPOption_Common& value, bool save) { return Record_Set(m_common, value, save); }
    // Accepted bits per pixel of a job.
    const std::vector<int32_t>& JobBits_list() const { return m_jobBits; }
    bool JobBits_list_Set(const std::vector<int32_t>& value, bool save) { return Record_Set(m_jobBits, value, save); }
    const std::vector<SColorLayout>& ColorLayout_list() const { return m_colorLayouts; }
    bool ColorLayout_list_Set(const std::vector<SColorLayout>& value, bool save)
    {
        return Record_Set(m_colorLayouts, value, save);
    }

    // Width of each data channel in channel order, in the unit of SDPOption_Common::DataWidth; its size
    // is the number of data channels the print data is cut into.
    const std::vector<int32_t>& DataWidth_Channel_list() const { return m_dataWidthChannels; }
    bool DataWidth_Channel_list_Set(const std::vector<int32_t>& value, bool save)
    {
        return Record_Set(m_dataWidthChannels, value, save);
    }
    // The machine's head boards, in the order in which operations on all head boards visit them.
    const std::vector<SHeadBoardLocation>& HeadBoardLocation_list() const { return m_headBoards; }
    // Whether the list holds a head board of that index on that data channel.
    bool HeadBoard_Exist(int32_t device, int32_t board) const;
    // The head-board indices of one data channel, in list order; false (list empty) for a channel
    // outside the network's MAC channels.
    bool HeadBoardIndex_list(int32_t channel, std::vector<int32_t>& list) const;
    bool HeadBoardLocation_list_Set(const std::vector<SHeadBoardLocation>& value, bool save)
    {
        return Record_Set(m_headBoards, value, save);
    }

    // Empty by default: every job keeps the stored Y print-step profile.
    const std::vector<SYSpeed_PassNum>& YSpeed_list() const { return m_ySpeeds; }
    bool YSpeed_list_Set(const std::vector<SYSpeed_PassNum>& value, bool save) { return Record_Set(m_ySpeeds, value, save); }
    // The Y speed of the first entry for the pass count; false (speed untouched) when there is none.
    bool YSpeed_Get(int passNum, int& speed) const;

    // Empty by default: no colour is combined.
    const std::vector<SColorCombine>& ColorCombine_list() const { return m_colorCombines; }
    bool ColorCombine_list_Set(const std::vector<SColorCombine>& value, bool save)
    {
        return Record_Set(m_colorCombines, value, save);
    }
    // The partner of the first combination for the colour; false (partner untouched) when it has none.
    bool Color_Combine(EColorCode code, EColorCode& partner) const;

    const Nozzle_Efficiency& nozzle_Efficiency() const { return m_nozzleEfficiency; }
    bool nozzle_Efficiency_Set(const Nozzle_Efficiency& value, bool save)
    {
        return Record_Set(m_nozzleEfficiency, value, save);
    }

    // The used-nozzle fractions a job may choose on the colour-group page, in order.
    const std::vector<CFraction>& Fraction_UsedNozzle_list() const { return m_usedNozzleFractions; }
    bool Fraction_UsedNozzle_list_Set(const std::vector<CFraction>& value, bool save)
    {
        return Record_Set(m_usedNozzleFractions, value, save);
    }

    // Empty by default: the main window then has no custom-function button.
    const std::vector<SCustomFunctionInfo>& CustomFunctionInfo_list() const { return m_customFunctions; }
    bool CustomFunctionInfo_list_Set(const std::vector<SCustomFunctionInfo>& value, bool save)
    {
        return Record_Set(m_customFunctions, value, save);
    }

    // The first layout for the header format (or for any) and the colour count, in plane order; false
    // when none is defined. The list is the layout's as stored.
    bool colorCodeList_Deduce(ERipFileHeadType headType, int colorCount, std::vector<EColorCode>& list) const;

protected:
    std::wstring XmlFileName() const override { return L"DPOption.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SDPOption_Common m_common;
    std::vector<int32_t> m_jobBits;
    std::vector<SColorLayout> m_colorLayouts;
    std::vector<int32_t> m_dataWidthChannels;
    std::vector<SHeadBoardLocation> m_headBoards;
    std::vector<SColorCombine> m_colorCombines;
    std::vector<SYSpeed_PassNum> m_ySpeeds;
    Nozzle_Efficiency m_nozzleEfficiency;
    std::vector<CFraction> m_usedNozzleFractions;
    std::vector<SCustomFunctionInfo> m_customFunctions;
};
