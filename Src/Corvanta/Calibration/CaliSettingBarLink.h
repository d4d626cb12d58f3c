#pragma once
// What a horizontal sub-page keeps of its connection to the settings bar: the connection ends with
// the sub-page (or earlier, when its host removes it), so a bar signal never reaches a removed page.
#include <boost/signals2/connection.hpp>

class CaliSettingBarLink
{
public:
    void SettingBar_Connection_Keep(const boost::signals2::connection& connection) { m_settingBar_connection = connection; }
    void SettingBar_Connection_End() { m_settingBar_connection.disconnect(); }
    bool SettingBar_Connected() const { return m_settingBar_connection.connected(); }

private:
    boost::signals2::scoped_connection m_settingBar_connection;
};
