#pragma once
// Cuts the camera's live stream (channel header + RTP packet, back to back)
// into packets. Works with fixed buffers: whatever a camera sends, memory
// does not grow.
#include <cstdint>
#include <functional>
#include <memory>

class CStreamDeframer
{
public:
    static constexpr int kPacketCapacity = 2764800;
    static constexpr int kReceiveCapacity = 512000;
    // Nothing is cut while fewer bytes than this wait in the receive buffer.
    static constexpr int kMinBuffered = 20;

    // Called with each complete packet (the RTP packet without its channel
    // header). The bytes stay valid only during the call.
    using PacketHandler = std::function<void(const uint8_t *packet, int length)>;
    // Called when a bad channel header made the deframer drop what it held.
    using ResyncHandler = std::function<void()>;

    CStreamDeframer(PacketHandler onPacket, ResyncHandler onResync);
    CStreamDeframer(const CStreamDeframer &) = delete;
    CStreamDeframer &operator=(const CStreamDeframer &) = delete;

    // Appends `count` bytes read from the stream and hands every packet they
    // complete to the packet handler.
    void PushStream(const char *bytes, int count);

    // Forgets everything held. Safe to call from the packet handler: the
    // current PushStream then stops and drops the rest of its bytes.
    void Reset();

    int ReceiveFill() const { return m_receiveFill; }
    int PacketFill() const { return m_packetFill; }
    int PacketLength() const { return m_packetLength; }
    int BytesNeeded() const { return m_bytesNeeded; }

private:
    // Cuts packets from the receive buffer until fewer than kMinBuffered
    // bytes are left. Returns false when the stream was reset meanwhile.
    bool CutPackets();
    void DropAll();
    // Delivers a packet; false when the handler reset the deframer.
    bool Deliver(const uint8_t *packet, int length);

    PacketHandler m_onPacket;
    ResyncHandler m_onResync;
    std::unique_ptr<uint8_t[]> m_packet;
    std::unique_ptr<uint8_t[]> m_receive;
    int m_packetFill = 0;
    int m_receiveFill = 0;
    int m_packetLength = 0;
    int m_bytesNeeded = 0;
    // Bumped by every Reset, so a cut in progress notices it.
    uint64_t m_generation = 0;
};
