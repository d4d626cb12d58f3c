#pragma once
// "CaliDescription.xml": the explanatory texts of nine calibration pages, one record per key. The
// texts change only by editing the file. Every key is optional (absent: its record stays); a record
// that cannot be read fails the load.
#include "BoostXmlSerialize_Base.h"
#include "SDescription_Cali.h"

class Serialize_CaliDescription : public BoostXmlSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    Serialize_CaliDescription() = default;
    Serialize_CaliDescription(const Serialize_CaliDescription&) = default;
    Serialize_CaliDescription& operator=(const Serialize_CaliDescription&) = default;
    ~Serialize_CaliDescription() override = default;

    const SDescription_Cali_Multiple& description_Cali_CheckNozzle() const { return m_description_Cali_CheckNozzle; }
    const SDescription_Cali_Multiple& description_Cali_bidir() const { return m_description_Cali_bidir; }
    const SDescription_Cali_Multiple& description_Cali_unidir() const { return m_description_Cali_unidir; }
    const SDescription_Cali_Multiple& description_Cali_unidir_H() const { return m_description_Cali_unidir_H; }
    const SDescription_Cali_Multiple& description_Cali_StepBasic() { return m_description_Cali_StepBasic; }
    const SDescription_Cali_Multiple& description_Cali_StepPrepare() { return m_description_Cali_StepPrepare; }
    const SDescription_Cali_Multiple& description_Cali_headVerPos() { return m_description_Cali_headVerPos; }
    const SDescription_Cali_Multiple& description_Cali_M_HeadVertical() { return m_description_Cali_M_HeadVertical; }
    const SDescription_Cali_Multiple& description_Cali_M_SurfaceParallel_FB()
    {
        return m_description_Cali_M_SurfaceParallel_FB;
    }

protected:
    std::wstring XmlFileName() const override { return L"CaliDescription.xml"; }
    bool AllowAbsentFile() override { return true; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    template <class Self>
    static auto Records_InFileOrder(Self& self);

    SDescription_Cali_Multiple m_description_Cali_CheckNozzle;
    SDescription_Cali_Multiple m_description_Cali_bidir;
    SDescription_Cali_Multiple m_description_Cali_unidir;
    SDescription_Cali_Multiple m_description_Cali_unidir_H;
    SDescription_Cali_Multiple m_description_Cali_StepBasic;
    SDescription_Cali_Multiple m_description_Cali_StepPrepare;
    SDescription_Cali_Multiple m_description_Cali_headVerPos;
    SDescription_Cali_Multiple m_description_Cali_M_HeadVertical;
    SDescription_Cali_Multiple m_description_Cali_M_SurfaceParallel_FB;
};
