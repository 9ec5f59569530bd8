#pragma once
// The connection state of the link: connected or not, whether sends go out,
// and the heartbeat that notices a server that stopped answering.
namespace home {

class LinkState
{
public:
    // What a heartbeat tick asks the link to do.
    enum class HeartbeatStep {
        Nothing,     // not connected
        SendRequest, // the last request was answered: ask again
        DropLink,    // no answer since the last request: the server is gone
    };

    bool isConnected() const { return m_connected; }
    // -1 before the first connection and after a loss, 0 while connected.
    int writeState() const { return m_writeState; }
    bool sendsAllowed() const { return m_writeState == 0; }

    void markConnected()
    {
        m_connected = true;
        m_writeState = 0;
        m_heartbeatAnswered = true;
    }
    void markLost()
    {
        m_connected = false;
        m_writeState = -1;
    }

    // Set at start, at every connection and by every answer of the server.
    bool heartbeatAnswered() const { return m_heartbeatAnswered; }
    void setHeartbeatAnswered(bool answered) { m_heartbeatAnswered = answered; }

    HeartbeatStep heartbeatTick()
    {
        if (!m_connected)
            return HeartbeatStep::Nothing;
        if (m_heartbeatAnswered) {
            m_heartbeatAnswered = false;
            return HeartbeatStep::SendRequest;
        }
        m_connected = false;
        return HeartbeatStep::DropLink;
    }

private:
    bool m_connected = false;
    int m_writeState = -1;
    bool m_heartbeatAnswered = true;
};

} // namespace home
