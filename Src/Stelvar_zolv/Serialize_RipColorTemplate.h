#pragma once
// A colour template: the CMYK parameters and the spot-colour channel controls that the operator keeps
// for RIP jobs, one JSON file per template. The root holds "SRipParam_CMYK" and, when the list is not
// empty, "spotColorChannelsControl"; a default template is
// {"SRipParam_CMYK":{"gamma_global":1.0,"gamma_global_enable":true}}.
#include <string>
#include <vector>

#include "JsonSerialize_Base_nlohmann.h"
#include "SColorChannelsControl.h"
#include "SSpotColorChannelControl.h"
#include "StelvarJsonFwd.h"

class Serialize_RipColorTemplate : public JsonSerialize_Base_nlohmann
{
public:
    Serialize_RipColorTemplate() = default;
    // A copy has a base of its own; assignment and clone_from leave the base as it is.
    Serialize_RipColorTemplate(const Serialize_RipColorTemplate& other);
    Serialize_RipColorTemplate& operator=(const Serialize_RipColorTemplate& other);
    ~Serialize_RipColorTemplate() override = default;

    bool clone_from(const Serialize_RipColorTemplate& other);
    // The CMYK parameters back to their defaults; the spot-colour list stays.
    bool Init();

    const SRipParam_CMYK& ripParam_CMYK() const { return m_ripParam_CMYK; }
    SRipParam_CMYK& ripParam_CMYK() { return m_ripParam_CMYK; }
    // Replaces the parameters; save writes the template to its own file (false when that fails,
    // the new value kept).
    bool ripParam_CMYK(const SRipParam_CMYK& param, bool save);

    const std::vector<SSpotColorChannelControl>& SpotColorChannelControl_list() const { return m_spotList; }
    std::vector<SSpotColorChannelControl>& SpotColorChannelControl_list() { return m_spotList; }
    bool SpotColorChannelControl_list(const std::vector<SSpotColorChannelControl>& list, bool save);
    // Copies control over the first element of the same name (exact, case-sensitive); false with
    // "failure" when no element has that name.
    bool SpotColorChannelControl_update_by_name(const SSpotColorChannelControl& control, bool save);

    // Sample: a template with five gammas and a brightness written below the start folder and read back.
    static bool Usage();

protected:
    std::wstring XmlFileName() const override { return L"RipColorTemplate.json"; }
    bool AllowAbsentFile() const override { return true; }
    bool Root_Write(nlohmann::json& root) const override;
    bool Root_Read(const nlohmann::json& root) override;

private:
    static const stelvar_json::SForm<Serialize_RipColorTemplate>& JsonForm();

    SRipParam_CMYK m_ripParam_CMYK;
    std::vector<SSpotColorChannelControl> m_spotList;
};
