// Feeds arbitrary bytes through the receive framer and every message reader.
//
// Input: byte 0 picks how the stream is cut into reads, the rest is the stream
// as the server would send it. Every message the framer hands over is copied
// into a heap block of exactly its length before the readers see it, so a
// reader that looks one byte past the message trips the address sanitizer even
// though the framer's buffer continues behind it. Views that readers return
// must lie inside the message they came from.
#include "wire/Framer.h"
#include "wire/Messages.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void requireInside(std::string_view view, const char *data, int length)
{
    if (view.empty())
        return;
    require(view.data() >= data && view.data() + view.size() <= data + length);
}

template<wire::MessageLayout M>
void readAs(const char *data, int length)
{
    if (auto m = wire::readMessage<M>(data, length)) {
        require(length >= static_cast<int>(sizeof(M)));
        require(wire::usesLayout<M>(m->header.type));
    }
}

void readEverything(const char *data, int length)
{
    wire::readHeader(data, length);
    const int extent = wire::messageExtent(data, length);
    require(extent >= 0 && extent <= length);

    readAs<wire::TerminalState>(data, length);
    readAs<wire::DeviceCommand>(data, length);
    readAs<wire::Login>(data, length);
    readAs<wire::Request>(data, length);
    readAs<wire::UserMessage>(data, length);
    readAs<wire::ZoneMessage>(data, length);
    readAs<wire::DeviceMessage>(data, length);
    readAs<wire::SceneMessage>(data, length);
    readAs<wire::TimerMessage>(data, length);
    readAs<wire::ZoneArmMap>(data, length);
    readAs<wire::AlarmRecordReply>(data, length);
    readAs<wire::PhoneSettings>(data, length);
    readAs<wire::SystemSettings>(data, length);
    readAs<wire::RoomMessage>(data, length);
    readAs<wire::GroupSwitch>(data, length);
    readAs<wire::ArmState>(data, length);
    readAs<wire::DataMessage>(data, length);
    readAs<wire::SmsTest>(data, length);
    readAs<wire::TrackMessage>(data, length);
    readAs<wire::PlayerCommand>(data, length);

    // The text fields of the messages the dispatch decodes.
    if (auto notice = wire::readMessage<wire::Notice>(data, length))
        require(wire::readText(notice->text).size() <= 20);
    if (auto log = wire::readMessage<wire::LogRecord>(data, length))
        require(wire::textBytes(log->text).size() <= sizeof log->text);
    if (auto zone = wire::readMessage<wire::ZoneMessage>(data, length))
        require(wire::textBytes(zone->record.camera).size() <= sizeof zone->record.camera);

    for (auto reader : {wire::readShowText, wire::readSettingsResultText}) {
        if (auto text = reader(data, length)) {
            requireInside(text->text, data, length);
            require(static_cast<int>(text->text.size()) <= extent - wire::kHeaderSize);
            text->decoded();
        }
    }
    if (auto chunk = wire::readAlarmPictureChunk(data, length)) {
        requireInside(chunk->name, data, length);
        requireInside(chunk->data, data, length);
        require(chunk->name.size() <= 256);
        require(chunk->data.size() <= static_cast<std::size_t>(wire::kMaxPictureChunkData));
    }
    if (auto status = wire::readPlayerStatus(data, length)) {
        requireInside(status->track, data, length);
        status->decodedTrack();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *input, std::size_t size)
{
    if (size < 1 || size > 1 << 20)
        return 0;
    const int chunk = input[0] == 0 ? 1 << 20 : input[0];
    const char *stream = reinterpret_cast<const char *>(input + 1);
    const int length = static_cast<int>(size - 1);

    // The whole input as one message, as a caller that does its own framing would pass it.
    readEverything(stream, length);

    static wire::Framer framer; // 6 KB: kept off the stack, cleared per input
    framer.clear();
    auto sink = [](const char *message, int messageLength) {
        require(messageLength >= wire::kMinMessageLength && messageLength <= wire::kMaxMessageLength);
        std::int32_t headerLength;
        std::memcpy(&headerLength, message + 4, sizeof headerLength);
        require(headerLength == messageLength);
        auto exact = std::make_unique<char[]>(static_cast<std::size_t>(messageLength));
        std::memcpy(exact.get(), message, static_cast<std::size_t>(messageLength));
        readEverything(exact.get(), messageLength);
    };
    for (int at = 0; at < length; at += chunk) {
        const int piece = std::min(chunk, length - at);
        require(framer.feed(stream + at, piece, sink) == piece);
        require(framer.buffered() >= 0 && framer.buffered() <= wire::Framer::kCapacity);
    }
    return 0;
}
