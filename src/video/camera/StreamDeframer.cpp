#include "StreamDeframer.h"

#include "CameraTrace.h"
#include "CameraWire.h"

#include <algorithm>
#include <cstring>

using lcipc::ChannelHeader;

CStreamDeframer::CStreamDeframer(PacketHandler onPacket, ResyncHandler onResync)
    : m_onPacket(std::move(onPacket))
    , m_onResync(std::move(onResync))
    , m_packet(std::make_unique_for_overwrite<uint8_t[]>(kPacketCapacity))
    , m_receive(std::make_unique_for_overwrite<uint8_t[]>(kReceiveCapacity))
{
}

void CStreamDeframer::PushStream(const char *bytes, int count)
{
    if (!bytes || count <= 0)
        return;
    const uint64_t generation = m_generation;
    // The receive buffer always has room after a cut (at most kMinBuffered - 1
    // bytes stay behind), so an oversized input goes through in pieces.
    while (count > 0) {
        const int piece = std::min(count, kReceiveCapacity - m_receiveFill);
        std::memcpy(m_receive.get() + m_receiveFill, bytes, size_t(piece));
        m_receiveFill += piece;
        bytes += piece;
        count -= piece;
        if (!CutPackets() || generation != m_generation)
            return;
    }
}

bool CStreamDeframer::CutPackets()
{
    int start = 0; // first byte of the receive buffer not yet cut
    while (m_receiveFill - start >= kMinBuffered) {
        const uint8_t *bytes = m_receive.get() + start;
        const int available = m_receiveFill - start;

        if (m_bytesNeeded == 0) {
            const ChannelHeader header = ChannelHeader::Read(bytes);
            if (header.marker != ChannelHeader::kMarker || header.payloadLength == 0
                || header.payloadLength > uint32_t(kPacketCapacity)) {
                // The only way back into step: drop everything, and take the
                // next bytes that arrive as the start of a packet.
                lcipc::Trace("ERR: Channel header!");
                DropAll();
                if (m_onResync)
                    m_onResync();
                return false;
            }
            m_packetLength = int(header.payloadLength);
            if (available - ChannelHeader::kSize < m_packetLength) {
                m_packetFill = available - ChannelHeader::kSize;
                std::memcpy(m_packet.get(), bytes + ChannelHeader::kSize, size_t(m_packetFill));
                m_bytesNeeded = m_packetLength - m_packetFill;
                m_receiveFill = 0;
                return true;
            }
            // The whole packet is here: hand it over in place.
            m_packetFill = 0;
            start += ChannelHeader::kSize + m_packetLength;
            if (!Deliver(bytes + ChannelHeader::kSize, m_packetLength))
                return false;
            continue;
        }

        if (m_bytesNeeded > kPacketCapacity - m_packetFill) {
            // Cannot happen with the length check above; kept as the guard
            // that the packet buffer is never overrun.
            lcipc::Trace("ERR: g_nNeedLen!");
            DropAll();
            return false;
        }
        if (available < m_bytesNeeded) {
            std::memcpy(m_packet.get() + m_packetFill, bytes, size_t(available));
            m_packetFill += available;
            m_bytesNeeded -= available;
            m_receiveFill = 0;
            return true;
        }
        std::memcpy(m_packet.get() + m_packetFill, bytes, size_t(m_bytesNeeded));
        start += m_bytesNeeded;
        m_packetFill += m_bytesNeeded;
        m_bytesNeeded = 0;
        if (!Deliver(m_packet.get(), m_packetLength))
            return false;
    }
    // Keep the few bytes left for the next read.
    const int left = m_receiveFill - start;
    if (start > 0 && left > 0)
        std::memmove(m_receive.get(), m_receive.get() + start, size_t(left));
    m_receiveFill = left;
    return true;
}

bool CStreamDeframer::Deliver(const uint8_t *packet, int length)
{
    const uint64_t generation = m_generation;
    if (m_onPacket)
        m_onPacket(packet, length);
    return generation == m_generation;
}

void CStreamDeframer::DropAll()
{
    m_packetFill = 0;
    m_receiveFill = 0;
    m_packetLength = 0;
    m_bytesNeeded = 0;
}

void CStreamDeframer::Reset()
{
    DropAll();
    ++m_generation;
}
