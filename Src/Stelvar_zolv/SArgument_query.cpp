#include "SArgument_query.h"

#include "StelvarJsonForm.h"

using namespace stelvar_json;

// ---- SArgument_installDriver ----

const SForm<SArgument_installDriver>& SArgument_installDriver::JsonForm()
{
    using R = SArgument_installDriver;
    static constexpr SRow<R> rows[] = {
        Text<&R::m_filePath>("filePath", EWrite::Required),
        Named<&R::m_language>("language", EWrite::NotEmpty, EUnmatched::Zero, EAbsent::Keep),
    };
    static constexpr SForm<R> form = Form("SArgument_installDriver", EStore::Always, rows);
    return form;
}

bool SArgument_installDriver::clone_from(const SArgument_installDriver& other)
{
    *this = other;
    return true;
}

bool SArgument_installDriver::Init()
{
    *this = SArgument_installDriver();
    return true;
}

bool SArgument_installDriver::Serialize(json& parent) const
{
    return Serialize(parent, xml_tag_static());
}

bool SArgument_installDriver::Serialize(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

bool SArgument_installDriver::Deserialize(const json& parent)
{
    return Record_ReadFrom(*this, parent, xml_tag_static());
}

// ---- SArgument_deleteDriver ----

const SForm<SArgument_deleteDriver>& SArgument_deleteDriver::JsonForm()
{
    using R = SArgument_deleteDriver;
    static constexpr SRow<R> rows[] = {
        Text<&R::m_driverId>("driverId", EWrite::Required),
    };
    static constexpr SForm<R> form = Form("SArgument_deleteDriver", EStore::Always, rows);
    return form;
}

bool SArgument_deleteDriver::clone_from(const SArgument_deleteDriver& other)
{
    *this = other;
    return true;
}

bool SArgument_deleteDriver::Init()
{
    *this = SArgument_deleteDriver();
    return true;
}

bool SArgument_deleteDriver::Serialize(json& parent) const
{
    return Serialize(parent, xml_tag_static());
}

bool SArgument_deleteDriver::Serialize(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

bool SArgument_deleteDriver::Deserialize(const json& parent)
{
    return Record_ReadFrom(*this, parent, xml_tag_static());
}

// ---- SArgument_selectDriver ----

const SForm<SArgument_selectDriver>& SArgument_selectDriver::JsonForm()
{
    using R = SArgument_selectDriver;
    static constexpr SRow<R> rows[] = {
        Text<&R::m_driverId>("driverId", EWrite::Required),
    };
    static constexpr SForm<R> form = Form("SArgument_selectDriver", EStore::Always, rows);
    return form;
}

bool SArgument_selectDriver::clone_from(const SArgument_selectDriver& other)
{
    *this = other;
    return true;
}

bool SArgument_selectDriver::Init()
{
    *this = SArgument_selectDriver();
    return true;
}

bool SArgument_selectDriver::Serialize_to_parentNode(json& parent) const
{
    return Serialize_to_parentNode(parent, xml_tag_static());
}

bool SArgument_selectDriver::Serialize_to_parentNode(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

bool SArgument_selectDriver::Serialize_to_curNode(json& object) const
{
    return Fields_Write(JsonForm(), *this, object);
}

bool SArgument_selectDriver::Deserialize_from_parentNode(const json& parent)
{
    return Record_ReadFrom(*this, parent, xml_tag_static());
}

bool SArgument_selectDriver::Deserialize_from_curNode(const json& object)
{
    return Fields_Read(JsonForm(), *this, object);
}

bool SArgument_selectDriver::driverId_write(json& object) const
{
    const SRow<SArgument_selectDriver>& row = JsonForm().rows[0];
    return row.write(*this, row, object);
}

bool SArgument_selectDriver::driverId_read(const json& object)
{
    const SRow<SArgument_selectDriver>& row = JsonForm().rows[0];
    return row.read(*this, row, object);
}

// ---- SArgument_query ----

const SForm<SArgument_query>& SArgument_query::JsonForm()
{
    using R = SArgument_query;
    static constexpr SRow<R> rows[] = {
        Text<&R::m_ripId>("ripId"),
        Named<&R::m_type>("type", EWrite::Always, EUnmatched::Zero, EAbsent::Keep),
        Named<&R::m_language>("language", EWrite::NotEmpty, EUnmatched::Zero, EAbsent::Keep),
        Text<&R::m_image>("image"),
    };
    static constexpr SForm<R> form = Form("SArgument_query", EStore::Always, rows);
    return form;
}

bool SArgument_query::clone_from(const SArgument_query& other)
{
    *this = other;
    return true;
}

bool SArgument_query::Init()
{
    *this = SArgument_query();
    return true;
}

bool SArgument_query::Serialize(json& parent) const
{
    return Serialize(parent, xml_tag_static());
}

bool SArgument_query::Serialize(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

bool SArgument_query::Deserialize_from_parentNode(const json& parent)
{
    return Record_ReadFrom(*this, parent, xml_tag_static());
}

bool SArgument_query::Deserialize(const json& object)
{
    return Fields_Read(JsonForm(), *this, object);
}

// ---- SDriverInfo ----

const SForm<SDriverInfo>& SDriverInfo::JsonForm()
{
    using R = SDriverInfo;
    static constexpr SRow<R> rows[] = {
        Text<&R::m_driverFilePath>("driverFilePath"),
        Text<&R::m_driverId>("driverId"),
        Text<&R::m_driverName>("driverName"),
        Text<&R::m_manufacturerName>("manufacturerName"),
    };
    static constexpr SForm<R> form = Form("SDriverInfo", EStore::UnlessEmpty, rows);
    return form;
}

bool SDriverInfo::clone_from(const SDriverInfo& other)
{
    *this = other;
    return true;
}

bool SDriverInfo::Init()
{
    *this = SDriverInfo();
    return true;
}

bool SDriverInfo::Serialize(json& object) const
{
    return Fields_Write(JsonForm(), *this, object);
}

bool SDriverInfo::Deserialize(const json& object)
{
    return Fields_Read(JsonForm(), *this, object);
}
