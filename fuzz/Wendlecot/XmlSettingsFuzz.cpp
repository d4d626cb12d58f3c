// Feeds arbitrary bytes as a settings file through the XML settings-file reader, and as the text of
// the Ricoh waveform file through its nested lists.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <boost/property_tree/ptree.hpp>

#include "BoostXmlSerialize_Base.h"
#include "Serialize_Waveform_Ricoh.h"

namespace
{
// Reads values of several kinds, an attribute and a list, as the store's classes do.
class CFuzzSettings : public BoostXmlSerialize_Base
{
public:
    int32_t m_count = 0;
    double m_ratio = 0;
    bool m_flag = false;
    std::string m_name;
    std::vector<int32_t> m_list;

protected:
    std::wstring XmlFileName() const override { return L"fuzz_settings.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override { return true; }
    bool Root_Read(const boost::property_tree::ptree& root) override
    {
        const auto node = root.get_child_optional("SFuzz");
        if (!node)
            return true;
        m_count = node->get<int32_t>(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "count", m_count);
        m_ratio = node->get<double>("ratio", m_ratio);
        m_flag = node->get<bool>("flag", m_flag);
        m_name = node->get<std::string>("name", m_name);
        if (const auto list = node->get_child_optional("list"))
        {
            for (const auto& item : *list)
                m_list.push_back(item.second.get_value<int32_t>());
        }
        return true;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = "fuzz_settings.xml";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CFuzzSettings settings;
    settings.Deserialize(std::wstring(path.begin(), path.end()));
    Serialize_Waveform_Ricoh waveform;
    std::string reason;
    waveform.Deserialize_Text(std::string(reinterpret_cast<const char*>(data), size), reason);
    return 0;
}
