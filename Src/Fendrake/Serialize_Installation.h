#pragma once
// Settings the installer writes once per machine ("Installation.xml"); the program only reads them.
// "InitialPassword" is optional (absent: the built-in initial password stays); so is "AccessLevel"
// (the access lock's starting level, "Operator" or "Factory"; absent: empty, which the lock takes as
// factory).
#include <string>

#include "BoostXmlSerialize_Base.h"

class Serialize_Installation : public BoostXmlSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    // The settings password a machine starts with (the common basic settings keep only its hash).
    std::wstring InitialPassword;
    // As written in the file; empty when absent.
    std::wstring AccessLevel;

    Serialize_Installation();

protected:
    std::wstring XmlFileName() const override { return L"Installation.xml"; }
    bool AllowAbsentFile() override { return true; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;
};
