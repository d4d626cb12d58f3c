#pragma once
// Motor parameters; for now the side of each axis origin. File "MotorParam.xml"; "X" and "Y" are
// optional (absent: the value stays); an X outside 0..2 fails the read.
#include <cstdint>
#include <string>

#include "GCSerialize_Base.h"

// Defined by the configuration-common library (0 None, 1 Left, 2 Right); only passed through here.
enum class ELocationType_X : int32_t;

struct SMotorOriginType
{
    ELocationType_X X = ELocationType_X(1); // Left
    int32_t Y = 0;                          // side of the Y origin; not interpreted yet
    bool operator==(const SMotorOriginType&) const = default;
};

class CSerialize_MotorParam : public GCSerialize_Base
{
public:
    const SMotorOriginType& MotorOriginType() const { return m_originType; }
    bool MotorOriginType_Set(const SMotorOriginType& value, bool save) { return Record_Set(m_originType, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"MotorParam.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SMotorOriginType m_originType;
};
