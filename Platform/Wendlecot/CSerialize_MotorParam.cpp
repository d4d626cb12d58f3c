/*
 * Stores the motors' motion profiles and origin types, and translates between motor ids, profile
 * types and scan directions. Profiles are kept in a map with one entry per profile type, and
 * several types may belong to the same motor. Reading takes the profile list first and the origin
 * types after it, refusing numbers outside their ranges. The helper conversions use no stored
 * settings and answer with a none value or 0 for input they do not know.
 */
#include "CSerialize_MotorParam.h"

#include <utility>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "EDirectionGeneral.h"
#include "EMotorId.h"
#include "EnumHelper.h"
#include "EScanDirection_Y.h"
#include "EScanDirection_Z.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_MotorParam& GC_Helper::MotorParam()
{
    return GC_Settings_Instance<CSerialize_MotorParam>();
}

bool CSerialize_MotorParam::Root_Write(pt::ptree& root) const
{
    pt::ptree& node = root.add("MotorParam.MotorOriginType", "");
    node.put("X", int32_t(m_originType.X));
    node.put("Y", m_originType.Y);
    node.put("Tray", m_originType.Tray);
    node.put("Z", m_originType.Z);
    node.put("Wiper", m_originType.Wiper);
    node.put("Y2", m_originType.Y2);
    pt::ptree& list = root.add("MotorParam.MotorParam_List", "");
    // The map is walked in key order, so the items are written sorted by profile type, whatever
    // order they were set in.
    for (const auto& [type, param] : m_params)
    {
        pt::ptree& item = list.add("Item", "");
        item.put("Type", int32_t(type));
        item.put("Motor", int32_t(param.motor));
        item.put("MaxFreq", param.maxFreq);
        item.put("MinFreq", param.minFreq);
        item.put("PulseCount", param.pulseCount);
        item.put("AccTime_ms", param.accTime_ms);
    }
    return true;
}

bool CSerialize_MotorParam::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    if (const auto list = root.get_child_optional("MotorParam.MotorParam_List"))
    {
        // Gathered separately, so a refused item leaves m_params as it was. A list in the file
        // replaces all former profiles, including types it does not mention.
        std::map<EMotorParamType, SMotorParam> params;
        for (const auto& [name, item] : *list)
        {
            if (name != "Item")
                continue;
            const auto type = EMotorParamType(BoostXmlValue::Get<int32_t>(item, "Type"));
            SMotorParam param;
            const int32_t motor = BoostXmlValue::Get<int32_t>(item, "Motor");
            // Motor 0 is accepted too; it is the id MotorParamType_2_MotorId gives for a type
            // without a motor.
            if (motor < 0 || motor > 6)
            {
                KLOG(Error) << "failure: motor " << motor << " of profile type " << int32_t(type);
                return false;
            }
            param.motor = EMotorId(motor);
            param.maxFreq = BoostXmlValue::Get<int32_t>(item, "MaxFreq");
            param.minFreq = BoostXmlValue::Get<int32_t>(item, "MinFreq");
            param.pulseCount = BoostXmlValue::Get<int32_t>(item, "PulseCount");
            param.accTime_ms = BoostXmlValue::Get<int32_t>(item, "AccTime_ms");
            // emplace does not overwrite an existing key and reports that in second. Two items
            // with Type 7 therefore fail the read, where plain assignment would let the later one
            // win unnoticed.
            if (!params.emplace(type, param).second)
            {
                KLOG(Error) << "failure: profile type " << int32_t(type) << " given twice";
                return false;
            }
        }
        m_params = std::move(params);
    }
    const auto node = root.get_child_optional("MotorParam.MotorOriginType");
    // Without this element the origin types stay as they are and the read still succeeds.
    if (!node)
        return true;
    // Read into a number first, so that the range is checked before the value becomes an
    // ELocationType_X. An absent "X" keeps the current type.
    int32_t x = int32_t(m_originType.X);
    BoostXmlValue::Get_Optional(*node, "X", x);
    if (x < 0 || x > 2)
    {
        KLOG(Error) << "failure: X origin type " << x;
        return false;
    }
    m_originType.X = ELocationType_X(x);
    // Y is read straight into its field; the 0 to 2 check covers X and the four entries below.
    BoostXmlValue::Get_Optional(*node, "Y", m_originType.Y);
    // Pairs each element name with the field it fills, so one loop applies the same check to all
    // four. A further origin type with the same range needs only a new pair here and a line in
    // Root_Write.
    const std::pair<const char*, int32_t*> entries[] = {
        {"Tray", &m_originType.Tray}, {"Z", &m_originType.Z}, {"Wiper", &m_originType.Wiper}, {"Y2", &m_originType.Y2}};
    for (const auto& [name, entry] : entries)
    {
        // The local value starts as the current one and is stored only after the check, so an
        // out-of-range number does not reach the field.
        int32_t value = *entry;
        BoostXmlValue::Get_Optional(*node, name, value);
        if (value < 0 || value > 2)
        {
            KLOG(Error) << "failure: " << name << " origin type " << value;
            return false;
        }
        *entry = value;
    }
    return true;
}

// When the type has no profile, param is left untouched, so callers must look at the result before
// using it.
bool CSerialize_MotorParam::MotorParam_Get(EMotorParamType type, SMotorParam& param) const
{
    const auto found = m_params.find(type);
    if (found == m_params.end())
        return false;
    param = found->second;
    return true;
}

// Adds the profile or replaces the one of the same type. The change is made in a copy of the map,
// which then goes through MotorParam_list_Set like a whole new list.
bool CSerialize_MotorParam::MotorParam_Set(EMotorParamType type, const SMotorParam& param, bool save)
{
    auto params = m_params;
    params[type] = param;
    return MotorParam_list_Set(params, save);
}

// Picks one profile type per motor: the move profile for motors 2, 3 and 4, the origin profile for
// motors 1, 5 and 6.
EMotorParamType CMotorParamHelper::MotorId_2_ParamType(EMotorId motor)
{
    switch (int32_t(motor))
    {
    case 1: return EMotorParamType::X_Origin;
    case 2: return EMotorParamType::Y_Move;
    case 3: return EMotorParamType::Tray_Move;
    case 4: return EMotorParamType::Z_Move;
    case 5: return EMotorParamType::Wiper_Origin;
    case 6: return EMotorParamType::Y2_Origin;
    default: return EMotorParamType::None;
    }
}

// Many types lead to one motor: types 1 to 6 all give motor 1, and 7 to 9 give motor 2. Numbers
// missing from the cases, such as 10 or 14, give motor 0.
EMotorId CMotorParamHelper::MotorParamType_2_MotorId(EMotorParamType type)
{
    switch (int32_t(type))
    {
    case 1: case 2: case 3: case 4: case 5: case 6: return EMotorId(1);
    case 7: case 8: case 9: return EMotorId(2);
    case 12: case 13: return EMotorId(3);
    case 15: case 16: return EMotorId(4);
    case 18: return EMotorId(5);
    case 20: return EMotorId(6);
    default: return EMotorId(0);
    }
}

// Only direction 1 counts as positive. False therefore covers an unset direction as well as the
// negative one; Dir_2_General keeps those apart.
bool CMotorParamHelper::DirIsPositive(EScanDirection_X direction)
{
    return int32_t(direction) == 1;
}

EDirectionGeneral CMotorParamHelper::Dir_2_General(EScanDirection_X direction)
{
    switch (int32_t(direction))
    {
    case 1: return EDirectionGeneral::Positive;
    case 2: return EDirectionGeneral::Negative;
    default: return EDirectionGeneral::None;
    }
}

EDirectionGeneral CMotorParamHelper::Dir_2_General(EScanDirection_Y direction)
{
    switch (direction)
    {
    case EScanDirection_Y::Up2Down: return EDirectionGeneral::Positive;
    case EScanDirection_Y::Down2Up: return EDirectionGeneral::Negative;
    default: return EDirectionGeneral::None;
    }
}

// The sign is the reverse of the Y conversion: Up2Down is negative here but positive for Y.
EDirectionGeneral CMotorParamHelper::Dir_2_General(EScanDirection_Z direction)
{
    switch (direction)
    {
    case EScanDirection_Z::Up2Down: return EDirectionGeneral::Negative;
    case EScanDirection_Z::Down2Up: return EDirectionGeneral::Positive;
    default: return EDirectionGeneral::None;
    }
}

// Gives 1 for direction 1 and 0 for everything else, so direction 2 and an unset direction look
// the same in the result.
int32_t CMotorParamHelper::Dir_2_Board(EScanDirection_X direction)
{
    return int32_t(direction) == 1 ? 1 : 0;
}

std::string CSerialize_MotorParam::MotorId_2_Name(EMotorId motor) const
{
    return EnumHelper::Enum2String_Eng(motor);
}
