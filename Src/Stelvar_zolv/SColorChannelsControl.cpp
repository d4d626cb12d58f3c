/*
 * Maps CMYK colour adjustments to and from JSON through one static table of rows per record,
 * shared by writing and reading. Saving passes from Serialize(parent) through the keyed overload
 * to Record_Store; loading finds the record under its own tag with Record_ReadFrom. The CMYK set
 * owns a complete set of controls, and colorChannelsControl_generate combines it with the global
 * gamma into the controls of one image.
 */
#include "SColorChannelsControl.h"

#include "StelvarJsonForm.h"

using namespace stelvar_json;

const SForm<SColorChannelsControl>& SColorChannelsControl::JsonForm()
{
    using R = SColorChannelsControl;
    static constexpr SRow<R> rows[] = {
        List<&R::m_gammas>("gammas"),
        Float<&R::m_brightness>("brightness", EWrite::AboveThreshold, EAbsent::Reset),
        Float<&R::m_contrast>("contrast", EWrite::AboveThreshold, EAbsent::Reset),
        Float<&R::m_saturation>("saturation", EWrite::AboveThreshold, EAbsent::Reset),
        Float<&R::m_removeBlack>("removeBlack", EWrite::AboveThreshold, EAbsent::Reset),
    };
    static constexpr SForm<R> form = Form("SColorChannelsControl", EStore::UnlessEmpty, rows);
    return form;
}

bool SColorChannelsControl::clone_from(const SColorChannelsControl& other)
{
    *this = other;
    return true;
}

// Assigning a fresh object takes the defaults from the member initialisers, so a new field needs
// no line here.
bool SColorChannelsControl::Init()
{
    *this = SColorChannelsControl();
    return true;
}

bool SColorChannelsControl::Serialize(json& parent) const
{
    return Serialize(parent, xml_tag_static());
}

bool SColorChannelsControl::Serialize(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

bool SColorChannelsControl::Deserialize(const json& parent)
{
    return Record_ReadFrom(*this, parent, xml_tag_static());
}

float SColorChannelsControl::gamma_index(int index) const
{
    // With two gammas stored, index 2 (yellow) gives 1.0, as does a negative index or an empty
    // list.
    if (index < 0 || static_cast<size_t>(index) >= m_gammas.size())
        return 1.0f;
    return m_gammas[static_cast<size_t>(index)];
}

const SForm<SRipParam_CMYK>& SRipParam_CMYK::JsonForm()
{
    using R = SRipParam_CMYK;
    // An absent gamma key leaves the member as it was, so call Init first when a reused object
    // should fall back to the defaults.
    static constexpr SRow<R> rows[] = {
        Bool<&R::m_gamma_global_enable>("gamma_global_enable", EAbsent::Keep),
        Float<&R::m_gamma_global>("gamma_global", EWrite::Always, EAbsent::Keep),
        Nested<&R::m_colorChannelsControl>("colorChannelsControl"),
    };
    static constexpr SForm<R> form = Form("SRipParam_CMYK", EStore::UnlessEmpty, rows);
    return form;
}

bool SRipParam_CMYK::clone_from(const SRipParam_CMYK& other)
{
    *this = other;
    return true;
}

bool SRipParam_CMYK::Init()
{
    *this = SRipParam_CMYK();
    return true;
}

std::wstring SRipParam_CMYK::name()
{
    return L"CMYK";
}

bool SRipParam_CMYK::Serialize(json& parent) const
{
    return Serialize(parent, xml_tag_static());
}

bool SRipParam_CMYK::Serialize(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

bool SRipParam_CMYK::Deserialize_fromParent(const json& parent)
{
    return Record_ReadFrom(*this, parent, xml_tag_static());
}

// Expects the record's own object; Deserialize_fromParent expects the object around it.
bool SRipParam_CMYK::Deserialize(const json& object)
{
    return Fields_Read(JsonForm(), *this, object);
}

bool SRipParam_CMYK::colorChannelsControl_generate(SColorChannelsControl& out) const
{
    // The copy must come first, or it would overwrite the global gammas. With gamma_global 1.2
    // switched on, out gets {1.2, 1.2, 1.2, 1.2}; switched off, it keeps the stored list at
    // whatever length that has.
    out = m_colorChannelsControl;
    if (m_gamma_global_enable)
        out.gammas(std::vector<float>(4, m_gamma_global));
    return true;
}
