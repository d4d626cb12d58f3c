#pragma once
// Voltage and temperature settings of the heads driven through head controllers: one record per channel
// (sixteen: four heads of four channels, index (head - 1) * 4 + channel), and the factors of the voltage
// formula. File "HeadSetting_Toshiba.xml"; every element is optional (absent: the value stays).
#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "GCSerialize_Base.h"

// Six values of one channel; 0 the white flag (0 or 1) and 1 the wave value (an integer) of the ink
// table's row, 2 the voltage read from the head, 3 the temperature read from the head, 4 the curve
// input of the voltage formula, 5 an offset added to the voltage.
struct SWaveVolTemp_Single
{
    static constexpr int Field_White = 0;
    static constexpr int Field_WaveValue = 1;

    std::array<float, 6> Values{};
    bool White_Get() const { return Values[Field_White] != 0.0f; }
    int32_t WaveValue_Get() const { return static_cast<int32_t>(Values[Field_WaveValue]); }
    bool operator==(const SWaveVolTemp_Single&) const = default;
};

// How the flatbed senders program the heads at a job's start: the fire-wave time of each print speed,
// dry run (nothing fires), and per head position whether it is selected and its ink point index (the
// low byte goes to the board as the head's white dot type).
struct SToshibaJobParam
{
    // The board takes 16 bits.
    int32_t WaveTime_SpeedLow = 0;
    int32_t WaveTime_SpeedMiddle = 0;
    int32_t WaveTime_SpeedHigh = 0;
    bool DryRun = false;
    std::array<bool, 8> HeadSelected{};
    std::array<int32_t, 8> InkPointIndex{};
    bool operator==(const SToshibaJobParam&) const = default;
};

class CSerialize_HeadSetting_Toshiba : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    static constexpr int ChannelCount = 16;

    CSerialize_HeadSetting_Toshiba() : m_channels(ChannelCount) {}

    // The channel records are shared by a page (its edits) and the head-controller worker (its
    // reads): each operation on them below, and Serialize, runs under the object's own lock.
    std::vector<SWaveVolTemp_Single> WaveVolTemp_Single_list() const;
    // The record of a channel; an index outside 0-15 gives an all-zero record.
    SWaveVolTemp_Single WaveVolTemp_Single_value(int index) const;
    // Replaces one channel's record in memory; false ("failure") for an index outside 0-15.
    bool WaveVolTemp_Single_Update(int index, const SWaveVolTemp_Single& record);
    // Replaces one value (0-5) of a channel's record, leaving the others as another writer left them;
    // false ("failure") for a channel outside 0-15 or a field outside 0-5.
    bool WaveVolTemp_Single_Field_Set(int index, int field, float value);
    bool Serialize() const override;
    using GCSerialize_Base::Serialize;

    int InkVoltageCueve_Get() const { return m_inkVoltageCurve; }
    // The settings below change in memory only; their page saves them (Serialize).
    void InkVoltageCueve_Set(int index) { m_inkVoltageCurve = index; }
    float ToshiBaExvt_Get() const { return m_exvt; }
    int ToshiBaModeValue_Get() const { return m_modeValue; }
    // Test setter of the three formula settings.
    bool Formula_Set(int inkVoltageCurve, float exvt, int modeValue, bool save);
    // The heads' base voltage for 5 V, in volts (0-12.75: twentieths of a volt fit the board's byte).
    float ToshibaBaseVoltfor5v_Get() const { return m_baseVoltFor5v; }
    bool ToshibaBaseVoltfor5v_Set(float volts, bool save);

    const SToshibaJobParam& JobParam() const { return m_job; }
    bool JobParam_Set(const SToshibaJobParam& value, bool save) { return Record_Set(m_job, value, save); }
    unsigned short WaveTime_speedlow_get() const { return static_cast<unsigned short>(m_job.WaveTime_SpeedLow); }
    unsigned short WaveTime_speedmiddle_get() const
    {
        return static_cast<unsigned short>(m_job.WaveTime_SpeedMiddle);
    }
    unsigned short WaveTime_speedhigh_get() const { return static_cast<unsigned short>(m_job.WaveTime_SpeedHigh); }
    // Replace one wave time of the job record (save: the file is written); false when the record is refused.
    bool WaveTime_speedlow_set(int32_t value, bool save);
    bool WaveTime_speedmiddle_set(int32_t value, bool save);
    bool WaveTime_speedhigh_set(int32_t value, bool save);
    bool ToshibaDryRun_Get() const { return m_job.DryRun; }
    void ToshibaDryRun_Set(bool dryRun) { m_job.DryRun = dryRun; }
    // Head positions outside 0-7: not selected, index 0.
    bool headselected_get(int head) const;
    int InkPointIndex_Get(int head) const;
    // Head positions outside 0-7 are refused ("failure", false).
    bool headselected_set(int head, bool selected);
    bool InkPointIndex_Set(int head, int index);

protected:
    std::wstring XmlFileName() const override { return L"HeadSetting_Toshiba.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    // A lock that a copy of the object does not take over (the store replaces its object by copies).
    struct SChannelsLock
    {
        SChannelsLock() = default;
        SChannelsLock(const SChannelsLock&) {}
        SChannelsLock& operator=(const SChannelsLock&) { return *this; }
        std::mutex mutex;
    };

    mutable SChannelsLock m_channelsLock;
    std::vector<SWaveVolTemp_Single> m_channels;
    int32_t m_inkVoltageCurve = 0;
    float m_exvt = 1.0f;
    int32_t m_modeValue = 0;
    float m_baseVoltFor5v = 5.0f;
    SToshibaJobParam m_job;
};
