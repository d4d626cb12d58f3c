#pragma once
// Base of every XML settings file: a derived class names its file and maps its fields to and from a
// property tree; the base reads and writes the file (GB2312, root element "CustomSerializeNode",
// two-space indentation) below the start folder's "AssemblyData/Variable/".
//
// Writes go to a temporary file in the same folder that is renamed into place; the folder is not
// created. A file that exists but cannot be opened or parsed, lacks the root element, or holds a
// value that does not convert makes the read fail: the file is first copied to
// "<file name>.unreadable" beside it, so no later save loses it.
//
// This one source is built into Tiberon for the settings libraries, and compiled into the logging
// library as its private copy with hidden symbols (TIBERON_XMLBASE_API).
#include <boost/property_tree/ptree_fwd.hpp>
#include <string>

#ifndef TIBERON_XMLBASE_API
#ifdef TIBERON_XMLBASE_HIDDEN
// The logging library's private copy.
#define TIBERON_XMLBASE_API __attribute__((visibility("hidden")))
#else
#define TIBERON_XMLBASE_API __attribute__((visibility("default")))
#endif
#endif

class TIBERON_XMLBASE_API BoostXmlHelper
{
public:
    // Path prefix under which the XML attributes of an element are stored ("<xmlattr>.").
    static const char* Tag_Attr_Dot();
    // The start folder: the working directory when the logging library was loaded.
    static std::wstring StartFolder_Get();
};

class TIBERON_XMLBASE_API BoostXmlSerialize_Base
{
public:
    BoostXmlSerialize_Base() = default;
    BoostXmlSerialize_Base(const BoostXmlSerialize_Base&) = default;
    BoostXmlSerialize_Base& operator=(const BoostXmlSerialize_Base&) = default;

    virtual ~BoostXmlSerialize_Base() = default;                       // slot 0
    virtual bool Serialize() const;                                    // slot 1
protected:
    virtual std::wstring XmlFileName() const = 0;                      // slot 2
public:
    virtual std::wstring XmlFilePath_Get() const;                      // slot 3
    virtual bool AllowAbsentFile() { return false; }                   // slot 4
protected:
    virtual bool Read_Before() { return true; }                        // slot 5
    virtual bool Read_After() { return true; }                         // slot 6
    virtual bool Root_Write(boost::property_tree::ptree& root) const = 0; // slot 7
    virtual bool Root_Read(const boost::property_tree::ptree& root) { return true; } // slot 8

public:
    bool Deserialize();
    bool Deserialize(const std::wstring& path);
    bool Serialize(const std::wstring& path) const;
};
