#include "Serialize_CaliDescription.h"

#include <array>
#include <boost/property_tree/ptree.hpp>
#include <utility>

#include "CCustomBoostLog.h"

namespace pt = boost::property_tree;

// The records with their keys, in file order (the head-vertical page before the head-position page).
template <class Self>
auto Serialize_CaliDescription::Records_InFileOrder(Self& self)
{
    return std::array{
        std::pair{"Description_Cali_CheckNozzle", &self.m_description_Cali_CheckNozzle},
        std::pair{"Description_Cali_bidir", &self.m_description_Cali_bidir},
        std::pair{"Description_Cali_unidir", &self.m_description_Cali_unidir},
        std::pair{"Description_Cali_unidir_H", &self.m_description_Cali_unidir_H},
        std::pair{"Description_Cali_StepBasic", &self.m_description_Cali_StepBasic},
        std::pair{"Description_Cali_StepPrepare", &self.m_description_Cali_StepPrepare},
        std::pair{"Description_Cali_M_HeadVertical", &self.m_description_Cali_M_HeadVertical},
        std::pair{"Description_Cali_headVerPos", &self.m_description_Cali_headVerPos},
        std::pair{"Description_Cali_M_SurfaceParallel_FB", &self.m_description_Cali_M_SurfaceParallel_FB},
    };
}

bool Serialize_CaliDescription::Root_Write(pt::ptree& root) const
{
    KLOG_SCOPE();
    for (const auto& [key, record] : Records_InFileOrder(*this))
    {
        if (!record->Serialize(root, key))
        {
            KLOG(Error) << "failure: write " << key;
            return false;
        }
    }
    return true;
}

bool Serialize_CaliDescription::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    for (const auto& [key, record] : Records_InFileOrder(*this))
    {
        if (!record->Deserialize_from_parentNode(root, key))
        {
            KLOG(Error) << "failure: read " << key;
            return false;
        }
    }
    return true;
}
