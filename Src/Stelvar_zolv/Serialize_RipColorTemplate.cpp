/*
 * Holds a colour template, made of one CMYK parameter set and a list of spot-colour controls, and
 * maps it to the root of a JSON document. The setters change the object in memory first and then
 * hand it to Document_Save with the caller's save flag. Root_Write and Root_Read pass the same row
 * table to the shared field routines, so both directions use the same keys.
 */
#include "Serialize_RipColorTemplate.h"

#include "BLW_Helper.h"
#include "FileHelper.h"
#include "StelvarJsonForm.h"
#include "StringUtils.h"

using namespace stelvar_json;

const SForm<Serialize_RipColorTemplate>& Serialize_RipColorTemplate::JsonForm()
{
    using R = Serialize_RipColorTemplate;
    // The first key equals SRipParam_CMYK's own tag, so that record's Deserialize_fromParent can
    // also find the set in this document's root.
    static constexpr SRow<R> rows[] = {
        Nested<&R::m_ripParam_CMYK>("SRipParam_CMYK"),
        RecordList<&R::m_spotList>("spotColorChannelsControl", EElementFailure::Append),
    };
    static constexpr SForm<R> form = Form("Serialize_RipColorTemplate", EStore::Always, rows);
    return form;
}

// The base is default-constructed, so only what clone_from copies is taken over from the other
// template.
Serialize_RipColorTemplate::Serialize_RipColorTemplate(const Serialize_RipColorTemplate& other)
    : JsonSerialize_Base_nlohmann()
{
    clone_from(other);
}

Serialize_RipColorTemplate& Serialize_RipColorTemplate::operator=(const Serialize_RipColorTemplate& other)
{
    clone_from(other);
    return *this;
}

bool Serialize_RipColorTemplate::clone_from(const Serialize_RipColorTemplate& other)
{
    // Members are copied one by one, so a new member has to be added here or copies will lack it.
    if (this != &other)
    {
        m_ripParam_CMYK = other.m_ripParam_CMYK;
        m_spotList = other.m_spotList;
    }
    return true;
}

bool Serialize_RipColorTemplate::Init()
{
    return m_ripParam_CMYK.Init();
}

bool Serialize_RipColorTemplate::ripParam_CMYK(const SRipParam_CMYK& param, bool save)
{
    // The new set is in place before the save starts, so it stays in memory even when saving
    // fails.
    m_ripParam_CMYK = param;
    return Document_Save(*this, save, "the colour template");
}

bool Serialize_RipColorTemplate::SpotColorChannelControl_list(const std::vector<SSpotColorChannelControl>& list,
                                                               bool save)
{
    m_spotList = list;
    return Document_Save(*this, save, "the colour template");
}

bool Serialize_RipColorTemplate::SpotColorChannelControl_update_by_name(const SSpotColorChannelControl& control,
                                                                         bool save)
{
    KLOG_SCOPE();
    // Names must match exactly, including case. Only the first match is replaced, and an unknown
    // name is reported rather than added, with the list left as it was.
    for (SSpotColorChannelControl& element : m_spotList)
    {
        if (element.name() == control.name())
        {
            element.clone_from(control);
            return Document_Save(*this, save, "the colour template");
        }
    }
    KLOG(Error) << "failure: no spot colour named " << StringUtils::wstring_2_string(control.name(), CCharSetName::UTF_8) << " in the colour template";
    return false;
}

// The fields go straight into the root, with no tag level around them.
bool Serialize_RipColorTemplate::Root_Write(json& root) const
{
    return Fields_Write(JsonForm(), *this, root);
}

bool Serialize_RipColorTemplate::Root_Read(const json& root)
{
    return Fields_Read(JsonForm(), *this, root);
}

bool Serialize_RipColorTemplate::Usage()
{
    KLOG_SCOPE();
    Serialize_RipColorTemplate colorTemplate;
    SRipParam_CMYK param;
    // With the global gamma off, generated controls would carry the gammas listed below instead of
    // four copies of gamma_global.
    param.gamma_global_enable(false);
    for (const float gamma : {1.2f, 1.0f, 1.0f, 0.9f, 1.1f})
        param.colorChannelsControl().gamma_add(gamma);
    param.colorChannelsControl().brightness(0.2f);
    // Passing false leaves the writing to the Serialize call below, which has the path.
    colorTemplate.ripParam_CMYK(param, false);
    const std::wstring path =
        FileHelper::wide_path_get(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Temp" / "RipColorTemplate.json");
    // The folder has to exist before the file is written, and a failure there skips the write.
    if (!FileHelper::create_directory_by_file_path(path) || !colorTemplate.Serialize(path))
        return false;
    Serialize_RipColorTemplate readBack;
    // True means the file could be read back; the values are not compared with those written.
    return readBack.Deserialize(path);
}
