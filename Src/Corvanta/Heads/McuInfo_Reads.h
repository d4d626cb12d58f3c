#pragma once
// The version, temperature and voltage reads of the head MCU information pages of the USB
// generation, in both head-MCU protocols: the board selections of the double-fibre main boards, the
// device calls in their order and fixed waits, and the fields they fill. Each selection and the
// reads that belong to it run as one serial sequence, so no other thread selects another board in
// between. A failed read logs "failure" and leaves the fields not yet written with their old text.
#include <utility>
#include <vector>

namespace DuiLib
{
class CEditUI;
} // namespace DuiLib

class McuInfo_Reads
{
public:
    // The fields a read fills: the version field, and per head its temperature field and its
    // voltage field (null, or a shorter list: not shown, still read).
    struct SFields
    {
        DuiLib::CEditUI* version = nullptr;
        std::vector<DuiLib::CEditUI*> temperature;
        std::vector<DuiLib::CEditUI*> voltage;
    };

    explicit McuInfo_Reads(SFields fields) : m_fields(std::move(fields)) {}

    // The version, then the temperatures and voltages, by the protocol flag and the head count (the
    // 2H forms below three heads); the results are not checked: always true.
    bool Refresh();

    bool OldMode_2H_mcuVersion_get();
    bool NewMode_2H_mcuVersion_get();
    bool OldMode_2H_TempAndVolt_get();
    bool OldMode_TemperatureAndVoltage_get();
    bool NewMode_2H_TempAndVolt_get();
    bool NewMode_TemperatureAndVoltage_get();

private:
    int heads() const { return static_cast<int>(m_fields.temperature.size()); }
    void Temperature_Show(int head, float value);
    void Voltage_Show(int head, float value);

    SFields m_fields;
};
