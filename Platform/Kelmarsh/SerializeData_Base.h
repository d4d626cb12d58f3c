#pragma once
// A record that writes itself as one element of a parent tree and reads itself back from that
// element's tree.
#include <boost/property_tree/ptree_fwd.hpp>
#include <string>

class SerializeData_Base
{
public:
    virtual ~SerializeData_Base() = default;

    // Appends the element xml_tag() with the record's data to parent.
    bool Serialize(boost::property_tree::ptree& parent) const;
    // Fills the record from its own element's tree.
    virtual bool Deserialize(const boost::property_tree::ptree& own) = 0;
    virtual std::string xml_tag() const = 0;
    // Lets a record compare its fields with a defaulted operator==; the base holds none.
    bool operator==(const SerializeData_Base&) const = default;

protected:
    virtual bool Data_Write(boost::property_tree::ptree& own) const = 0;
};
