/*
 * Converts an image file's properties to and from one JSON object, using a single static table of
 * rows for both directions.
 */
#include "SFileProperties.h"

#include "StelvarJsonForm.h"

using namespace stelvar_json;

const SForm<SFileProperties>& SFileProperties::JsonForm()
{
    using R = SFileProperties;
    // Numbers are written even when 0 and an absent one reads as 0, so after a read a reported 0
    // and a missing key look the same. A reused object keeps no number from an earlier image once
    // the properties object is present.
    static constexpr SRow<R> rows[] = {
        Float<&R::m_height>("height", EWrite::Always, EAbsent::Reset),
        Float<&R::m_width>("width", EWrite::Always, EAbsent::Reset),
        Float<&R::m_resX>("resX", EWrite::Always, EAbsent::Reset),
        Float<&R::m_resY>("resY", EWrite::Always, EAbsent::Reset),
        Integer<&R::m_colorType>("colorType", EWrite::Always, EAbsent::Reset, 0),
        Bool<&R::m_isAlpha>("isAlpha", EAbsent::Reset),
        Integer<&R::m_bitCount>("bit", EWrite::Always, EAbsent::Reset, 0),
        List<&R::m_spotColorChannels>("spotColorChannels"),
    };
    static constexpr SForm<R> form = Form("SFileProperties", EStore::UnlessEmpty, rows);
    return form;
}

bool SFileProperties::clone_from(const SFileProperties& other)
{
    *this = other;
    return true;
}

bool SFileProperties::Init()
{
    *this = SFileProperties();
    return true;
}

bool SFileProperties::Serialize(json& parent) const
{
    return Serialize(parent, xml_tag_static());
}

// The key may differ from the tag, but Deserialize searches under the tag alone.
bool SFileProperties::Serialize(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

bool SFileProperties::Deserialize(const json& parent)
{
    return Record_ReadFrom(*this, parent, xml_tag_static());
}
