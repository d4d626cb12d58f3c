#include "SArgument_rip.h"

#include "StelvarJsonForm.h"

using namespace stelvar_json;

// ---- SImageInfo_rip ----

const SForm<SImageInfo_rip>& SImageInfo_rip::JsonForm()
{
    using R = SImageInfo_rip;
    static constexpr SRow<R> rows[] = {
        Text<&R::m_image>("image"),
        List<&R::m_rect>("rect"),
        Integer<&R::m_rotation>("rotation", EWrite::NotEmpty, EAbsent::Reset, 0),
        Named<&R::m_mirror>("mirror", EWrite::NotEmpty, EUnmatched::Zero, EAbsent::Reset),
        Nested<&R::m_colorChannelsControl>("colorChannelsControl"),
    };
    static constexpr SForm<R> form = Form("SImageInfo_rip", EStore::Append, rows);
    return form;
}

bool SImageInfo_rip::clone_from(const SImageInfo_rip& other)
{
    *this = other;
    return true;
}

bool SImageInfo_rip::Init()
{
    m_image.clear();
    m_rect.clear();
    m_rotation = 0;
    m_mirror = EMirrorMode_zolv::none;
    return true;
}

bool SImageInfo_rip::Serialize(json& parent) const
{
    return Serialize(parent, xml_tag_static());
}

bool SImageInfo_rip::Serialize(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

bool SImageInfo_rip::Deserialize(const json& element)
{
    return Fields_Read(JsonForm(), *this, element);
}

// ---- SImageInfo_start ----

const SForm<SImageInfo_start>& SImageInfo_start::JsonForm()
{
    using R = SImageInfo_start;
    static constexpr SRow<R> rows[] = {
        Text<&R::m_image>("image"),
    };
    static constexpr SForm<R> form = Form("SImageInfo_start", EStore::Append, rows);
    return form;
}

bool SImageInfo_start::clone_from(const SImageInfo_start& other)
{
    *this = other;
    return true;
}

bool SImageInfo_start::Init()
{
    m_image.clear();
    return true;
}

bool SImageInfo_start::Serialize(json& parent) const
{
    return Serialize(parent, xml_tag_static());
}

bool SImageInfo_start::Serialize(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

bool SImageInfo_start::Deserialize(const json& element)
{
    return Fields_Read(JsonForm(), *this, element);
}

// ---- SLayout_rip ----

const SForm<SLayout_rip>& SLayout_rip::JsonForm()
{
    using R = SLayout_rip;
    static constexpr SRow<R> rows[] = {
        List<&R::m_pageSize>("pageSize"),
        RecordList<&R::m_imageInfos>("imageInfos", EElementFailure::Stop),
        RecordList<&R::m_spotColorChannels>("spotColorChannelsControl", EElementFailure::Append),
    };
    static constexpr SForm<R> form = Form("SLayout_rip", EStore::Always, rows);
    return form;
}

bool SLayout_rip::clone_from(const SLayout_rip& other)
{
    *this = other;
    return true;
}

bool SLayout_rip::Init()
{
    *this = SLayout_rip();
    return true;
}

bool SLayout_rip::Serialize(json& parent) const
{
    return Serialize(parent, xml_tag_static());
}

bool SLayout_rip::Serialize(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

bool SLayout_rip::Deserialize(const json& parent)
{
    return Record_ReadFrom(*this, parent, xml_tag_static());
}

// ---- SLayout_start ----

const SForm<SLayout_start>& SLayout_start::JsonForm()
{
    using R = SLayout_start;
    static constexpr SRow<R> rows[] = {
        RecordList<&R::m_imageInfos>("imageInfos", EElementFailure::Append),
    };
    static constexpr SForm<R> form = Form("SLayout_start", EStore::Always, rows);
    return form;
}

bool SLayout_start::clone_from(const SLayout_start& other)
{
    *this = other;
    return true;
}

bool SLayout_start::Init()
{
    m_imageInfos.clear();
    return true;
}

bool SLayout_start::Serialize(json& parent) const
{
    return Serialize(parent, xml_tag_static());
}

bool SLayout_start::Serialize(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

bool SLayout_start::Deserialize(const json& parent)
{
    return Record_ReadFrom(*this, parent, xml_tag_static());
}

// ---- SArgument_rip ----

const SForm<SArgument_rip>& SArgument_rip::JsonForm()
{
    using R = SArgument_rip;
    static constexpr SRow<R> rows[] = {
        Text<&R::m_prn>("prn", EWrite::Required),
        Text<&R::m_tiff>("tiff"),
        Nested<&R::m_layout>("layout"),
    };
    static constexpr SForm<R> form = Form("SArgument_rip", EStore::Always, rows);
    return form;
}

bool SArgument_rip::clone_from(const SArgument_rip& other)
{
    *this = other;
    return true;
}

bool SArgument_rip::Init()
{
    *this = SArgument_rip();
    return true;
}

bool SArgument_rip::Serialize(json& parent) const
{
    return Serialize(parent, xml_tag_static());
}

bool SArgument_rip::Serialize(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

bool SArgument_rip::Deserialize(const json& parent)
{
    return Record_ReadFrom(*this, parent, xml_tag_static());
}

// ---- SArgument_start ----

const SForm<SArgument_start>& SArgument_start::JsonForm()
{
    using R = SArgument_start;
    static constexpr SRow<R> rows[] = {
        Text<&R::m_prn>("prn", EWrite::Required),
        Nested<&R::m_layout>("layout"),
    };
    static constexpr SForm<R> form = Form("SArgument_start", EStore::Always, rows);
    return form;
}

bool SArgument_start::clone_from(const SArgument_start& other)
{
    *this = other;
    return true;
}

bool SArgument_start::Init()
{
    *this = SArgument_start();
    return true;
}

bool SArgument_start::Serialize(json& parent) const
{
    return Serialize(parent, xml_tag_static());
}

bool SArgument_start::Serialize(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

bool SArgument_start::Deserialize(const json& parent)
{
    return Record_ReadFrom(*this, parent, xml_tag_static());
}
