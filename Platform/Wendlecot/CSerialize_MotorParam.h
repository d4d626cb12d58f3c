#pragma once
// Motor parameters: the side of each axis origin and the stored motion profiles, one per
// EMotorParamType. File "MotorParam.xml"; the origin entries ("X", "Y", "Tray", "Z", "Wiper", "Y2")
// are optional (absent: the value stays); an entry other than Y outside 0..2 fails the read. Profiles sit under "MotorParam_List" as "Item" elements (Type, Motor,
// MaxFreq, MinFreq, PulseCount, AccTime_ms, all required); a motor outside 0..6 or a type given twice
// fails the read. No profile is stored by default.
#include <cstdint>
#include <map>
#include <string>

#include "GCSerialize_Base.h"
#include "SMotorParam.h"

// Defined by the configuration-common library (0 None, 1 Left, 2 Right); only passed through here.
enum class ELocationType_X : int32_t;
// Defined with the band data (0 None, 1 Left2Right, 2 Right2Left).
enum class EScanDirection_X : int32_t;
enum class EScanDirection_Y : int32_t;
enum class EScanDirection_Z : int32_t;
enum class EDirectionGeneral : int32_t;
enum class EMotorId : int32_t;

// The origin of each axis: a location type, 0 none or one of the axis's two ends (1, 2).
struct SMotorOriginType
{
    ELocationType_X X = ELocationType_X(1); // Left
    int32_t Y = 0;                          // side of the Y origin; not interpreted yet
    int32_t Tray = 0;
    int32_t Z = 0;
    int32_t Wiper = 0;
    int32_t Y2 = 0;
    bool operator==(const SMotorOriginType&) const = default;
};

class CSerialize_MotorParam : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "MotorParam",
        "MotorParam/MotorOriginType/**",
        "MotorParam/MotorParam_List",
        "MotorParam/MotorParam_List/Item",
    };

    const SMotorOriginType& MotorOriginType() const { return m_originType; }
    bool MotorOriginType_Set(const SMotorOriginType& value, bool save) { return Record_Set(m_originType, value, save); }

    // The stored profile of a type; false (param untouched) when none is stored.
    bool MotorParam_Get(EMotorParamType type, SMotorParam& param) const;
    const std::map<EMotorParamType, SMotorParam>& MotorParam_list() const { return m_params; }
    bool MotorParam_list_Set(const std::map<EMotorParamType, SMotorParam>& value, bool save)
    {
        return Record_Set(m_params, value, save);
    }
    bool MotorParam_Set(EMotorParamType type, const SMotorParam& param, bool save);
    // The motor's name as the pages show it (GBK): its English name ("Y", "Y2"); a value outside the
    // motors gives "None" ("failure" logged).
    std::string MotorId_2_Name(EMotorId motor) const;

protected:
    std::wstring XmlFileName() const override { return L"MotorParam.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SMotorOriginType m_originType;
    std::map<EMotorParamType, SMotorParam> m_params;
};

// The axis a motion profile type belongs to, and the profile type of an axis's ordinary moves.
//   MotorId_2_ParamType: X 1, Y 7, Tray 12, Z 15, Wiper 18, Y2 20; any other motor gives None (0).
//   MotorParamType_2_MotorId: 1-6 X; 7-9 Y; 12, 13 Tray; 15, 16 Z; 18 Wiper; 20 Y2; any other type
//   gives None (0).
//   DirIsPositive: Left2Right (away from the X origin) is the positive X direction; Right2Left, None and
//   any other value are not.
//   Dir_2_General: the move direction of a jog. X: Left2Right Positive, Right2Left Negative (as
//   DirIsPositive). Y: Up2Down (the medium forward) Positive, Down2Up Negative. Z: Up2Down Negative,
//   Down2Up Positive, since the motion layer and the emulator lower Z in the negative direction (the
//   media-height descent). None and any other value give None.
//   Dir_2_Board: the X direction code of a band command: 1 for Left2Right, 0 for Right2Left, None and
//   any other value (the board sweeps a band of code 1 from its low end up, any other code from its
//   high end down).
class CMotorParamHelper
{
public:
    static EMotorParamType MotorId_2_ParamType(EMotorId motor);
    static EMotorId MotorParamType_2_MotorId(EMotorParamType type);
    static bool DirIsPositive(EScanDirection_X direction);
    static EDirectionGeneral Dir_2_General(EScanDirection_X direction);
    static EDirectionGeneral Dir_2_General(EScanDirection_Y direction);
    static EDirectionGeneral Dir_2_General(EScanDirection_Z direction);
    static int32_t Dir_2_Board(EScanDirection_X direction);
};
