#pragma once
// Sorts the camera's RTP packets by payload type and gathers the H.264
// payloads of one video frame (all packets with the same timestamp) into a
// fixed frame buffer. A frame is complete when a packet with another
// timestamp arrives.
#include <cstdint>
#include <functional>
#include <memory>

class CFrameCollector
{
public:
    static constexpr int kFrameCapacity = 2764800;

    // Called with each complete frame. The bytes stay valid only during the call.
    using FrameHandler = std::function<void(const uint8_t *frame, int size)>;

    explicit CFrameCollector(FrameHandler onFrame);
    CFrameCollector(const CFrameCollector &) = delete;
    CFrameCollector &operator=(const CFrameCollector &) = delete;

    // One RTP packet as cut from the stream.
    void HandlePacket(const uint8_t *packet, int length);

    // After a bad channel header: the next video packet starts a new frame
    // (the frame collected so far is still handed over first).
    void ForgetTimestamp() { m_lastTimestamp = 0; }
    // A new stream: drops the frame being collected. Safe to call from the
    // frame handler; the packet that closed the frame is then dropped too.
    void Reset();

    int FrameFill() const { return m_frameFill; }
    uint32_t LastTimestamp() const { return m_lastTimestamp; }
    // The RTP timestamp of the frame collected (during the frame handler:
    // of the frame handed over), kept also across ForgetTimestamp.
    uint32_t FrameTimestamp() const { return m_frameTimestamp; }
    // The frame being collected outgrew the frame buffer and will be dropped.
    bool Overflowed() const { return m_overflowed; }

private:
    void CollectVideo(uint32_t timestamp, const uint8_t *payload, int size);
    void Append(const uint8_t *payload, int size);

    FrameHandler m_onFrame;
    std::unique_ptr<uint8_t[]> m_frame;
    int m_frameFill = 0;
    uint32_t m_lastTimestamp = 0;
    uint32_t m_frameTimestamp = 0;
    bool m_overflowed = false;
    uint64_t m_generation = 0;
};
