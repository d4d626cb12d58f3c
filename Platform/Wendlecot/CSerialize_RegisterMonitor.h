#pragma once
// The register monitor's boards and their registers (names and addresses; the values are the pages'
// and the polling thread's). File "RegisterMonitor.xml"; a board needs its "Device", "Type" and "Index",
// a register its "Address"; names and the lists themselves are optional. No board by default. The
// register pages load a fresh object of their own with Deserialize.
#include <vector>

#include "GCSerialize_Base.h"
#include "SRegParam_Board.h"

class CSerialize_RegisterMonitor : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "RegisterMonitor",
        "RegisterMonitor/Boards",
        "RegisterMonitor/Boards/Board",
        "RegisterMonitor/Boards/Board/@Name",
        "RegisterMonitor/Boards/Board/Register",
        "RegisterMonitor/Boards/Board/Register/@Name",
    };

    const std::vector<SRegParam_Board>& RegParam_Board_list() const { return m_boards; }
    bool RegParam_Board_list_Set(const std::vector<SRegParam_Board>& value, bool save)
    {
        return Record_Set(m_boards, value, save);
    }

protected:
    std::wstring XmlFileName() const override { return L"RegisterMonitor.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<SRegParam_Board> m_boards;
};
