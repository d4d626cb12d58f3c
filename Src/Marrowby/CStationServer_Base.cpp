#include "CStationServer_Base.h"

#include "CCustomBoostLog.h"

CStationServer_Base::CStationServer_Base(uint16_t port) : m_port(port)
{
}

CStationServer_Base::~CStationServer_Base()
{
    // The thread runs this class's steps: it ends before the members go.
    CStationServer_Base::Stop();
    Wait_Exit(0xFFFFFFFFu);
}

bool CStationServer_Base::Start(const std::string& name)
{
    m_core.Interrupt_Clear();
    m_anyPortChosen = 0;
    m_boundPort = 0;
    return CustomThreadBase::Start(name);
}

bool CStationServer_Base::Prepare()
{
    if (!CustomThreadBase::Prepare())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 1;
    return true;
}

void CStationServer_Base::Stop()
{
    CustomThreadBase::Stop();
    accepter_close();
    socket_close();
}

void CStationServer_Base::Finally()
{
    CustomThreadBase::Finally();
    std::lock_guard<std::mutex> lock(m_lock);
    m_core.Client_Close();
    m_core.Listener_Close();
    Connection_End();
}

void CStationServer_Base::accepter_close()
{
    // Other threads only shut the sockets down; the server thread closes them when it sees the stop, so
    // no descriptor is closed under a call that still uses it.
    try
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_core.Interrupt();
    }
    catch (const std::exception& e)
    {
        KLOG_SCOPE();
        KLOG(Error) << e.what();
    }
    catch (...)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
    }
}

void CStationServer_Base::socket_close()
{
    try
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_core.Client_Drop();
    }
    catch (const std::exception& e)
    {
        KLOG_SCOPE();
        KLOG(Error) << e.what();
    }
    catch (...)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
    }
}

bool CStationServer_Base::SendBuffer_Prepare()
{
    std::lock_guard<std::mutex> lock(m_sendLock);
    if (m_sendBuffer.buffer_capacity(int(SendBuffer_Capacity)))
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure: send buffer";
    return false;
}

bool CStationServer_Base::Step_CreateSockets()
{
    KLOG_SCOPE();
    // With the test hook the system picks the port once per run, and every later cycle listens there.
    const uint16_t port = m_anyPort ? m_anyPortChosen : m_port.load();
    if (!m_core.Listen(port))
    {
        KLOG(Error) << "failure: no listening socket on port " << port;
        return false;
    }
    m_boundPort = m_core.BoundPort_Get();
    if (m_anyPort)
        m_anyPortChosen = uint16_t(m_core.BoundPort_Get());
    ++m_listens;
    m_processState = 3;
    return true;
}

bool CStationServer_Base::Step_Listening(int32_t next)
{
    KLOG_SCOPE();
    const CustomAsioServer::SKeepalive keepalive{Keepalive_Idle_s, Keepalive_Interval_s, Keepalive_Count};
    std::string error;
    switch (m_core.Accept(error, &keepalive))
    {
    case CustomAsioServer::EAccept::Client:
        KLOG(Info) << "client connected";
        ++m_connections;
        m_processState = next;
        return true;
    case CustomAsioServer::EAccept::Interrupted:
        return false;
    case CustomAsioServer::EAccept::Failed:
        break;
    }
    if (IsStop())
        return false;
    // One failed accept ends no service: wait, then listen anew.
    KLOG(Error) << error << "; failure";
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_core.Listener_Close();
    }
    WaitStop(AcceptRetry_ms);
    m_processState = 2;
    return true;
}

bool CStationServer_Base::Request_Read(void* dst, size_t n)
{
    CustomAsioServer::SReadLimits limits;
    limits.whole_ms = Request_Complete_ms;
    size_t got = 0;
    const CustomAsioServer::ERead read = m_core.Read_Exact(dst, n, limits, got);
    if (read == CustomAsioServer::ERead::Ok)
        return true;
    if (!IsStop())
    {
        KLOG_SCOPE();
        KLOG(Error) << (read == CustomAsioServer::ERead::Closed ? "connection closed by the peer" : "read failed")
                    << "; receivedSize = " << got;
    }
    return false;
}

bool CStationServer_Base::Packet_Send(const void* data, size_t n, const char* what)
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(m_sendLock);
    if (!m_core.Client_Connected())
    {
        KLOG(Error) << "failure: no client for " << what;
        return false;
    }
    if (!m_sendBuffer.buffer(data, int(n)))
    {
        KLOG(Error) << "failure: send buffer of " << n << " bytes";
        return false;
    }
    size_t written = 0;
    std::string error;
    if (m_core.Write_All(m_sendBuffer.m_buffer, size_t(m_sendBuffer.m_validLen), Send_Limit_ms, written, error))
        return true;
    ++m_sendFailures;
    // Part of the packet may be out: nothing may follow it on this connection.
    m_core.Client_Drop();
    KLOG(Error) << error << "; writeSize = " << written << ", bufferSize =" << n << "; failure";
    return false;
}

bool CStationServer_Base::FailurePath()
{
    if (!IsStop())
    {
        KLOG_SCOPE();
        KLOG(Error) << "m_processState = " << m_processState.load();
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_core.Client_Close();
    }
    ++m_drops;
    Connection_End();
    // The listening socket stays for the next client: a station that connected while another was served
    // waits in its backlog, where a new socket would have refused it.
    m_processState = m_core.Listening() ? 3 : 2;
    return !IsStop();
}
