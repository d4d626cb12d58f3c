/*
 * Converts one spot-colour control to and from an element of a JSON array and gives access to its
 * four shrink amounts by side. Writing appends to the parent array, so the order of the Serialize
 * calls sets the order of the elements.
 */
#include "SSpotColorChannelControl.h"

#include "StelvarJsonForm.h"

using namespace stelvar_json;

const SForm<SSpotColorChannelControl>& SSpotColorChannelControl::JsonForm()
{
    using R = SSpotColorChannelControl;
    // None is not written and an absent produceType keeps the current value. Reading such an
    // element into an object that holds negative leaves negative, so read into a fresh object or
    // call Init first.
    static constexpr SRow<R> rows[] = {
        Text<&R::m_name>("name"),
        Named<&R::m_produceType>("produceType", EWrite::NotEmpty, EUnmatched::Current, EAbsent::Keep),
        Integer<&R::m_spotColorIndex>("spotColorIndex", EWrite::Always, EAbsent::Reset, -1),
        Integer<&R::m_blackThreshold>("blackThreshold", EWrite::Always, EAbsent::Reset, 0),
        Bool<&R::m_isWhiteSpecialProcess>("isWhiteSpecialProcess", EAbsent::Reset),
        // Absent reads -1 although the default is 0: the service's "not set".
        Integer<&R::m_whiteThreshold>("whiteThreshold", EWrite::Always, EAbsent::Reset, -1),
        Bool<&R::m_isDecrease>("isDecrease", EAbsent::Reset),
        List<&R::m_decrease>("decrease"),
    };
    static constexpr SForm<R> form = Form("SSpotColorChannelControl", EStore::Append, rows);
    return form;
}

bool SSpotColorChannelControl::clone_from(const SSpotColorChannelControl& other)
{
    *this = other;
    return true;
}

// Brings the shrink list back to four zeros and whiteThreshold to 0, not to the -1 that an absent
// key reads as.
bool SSpotColorChannelControl::Init()
{
    *this = SSpotColorChannelControl();
    return true;
}

bool SSpotColorChannelControl::Serialize(json& parent) const
{
    return Serialize(parent, xml_tag_static());
}

bool SSpotColorChannelControl::Serialize(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

bool SSpotColorChannelControl::Deserialize(const json& element)
{
    return Fields_Read(JsonForm(), *this, element);
}

int SSpotColorChannelControl::Decrease_get(size_t side) const
{
    return side < m_decrease.size() ? m_decrease[side] : 0;
}

void SSpotColorChannelControl::Decrease_set(size_t side, int amount)
{
    // Growing must come before the write, which would otherwise land past the end. Setting side 2
    // to 5 on an empty list gives {0, 0, 5}; a longer list is never cut.
    if (m_decrease.size() <= side)
        m_decrease.resize(side + 1, 0);
    m_decrease[side] = amount;
}
