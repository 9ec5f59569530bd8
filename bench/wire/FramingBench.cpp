// Framing throughput on a stream shaped like the server's traffic (table
// downloads at login, then notices, arming states, player status and alarm
// picture chunks), against a plain memcpy of the same bytes in the same chunks.
#include "CountingAllocator.h"
#include "wire/Framer.h"
#include "wire/Messages.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Builds about 1 MB of wire messages once, then times wire::Framer cutting them apart again, next
// to a memcpy of the same bytes in the same chunks. The stream carries its own message count,
// which the framing benchmark compares with what the framer delivered. A reporter keeps the CPU
// time of each run under its benchmark name and prints the ratio of the two at the end, so names
// and chunk sizes must agree between the registrations and the reporter.
template<class M>
void append(std::vector<char> &stream, const M &message)
{
    const char *bytes = wire::bytesOf(message);
    stream.insert(stream.end(), bytes, bytes + wire::lengthOf(message));
}

// The length covers the whole message with its 8-byte header, so it must be at least 8. A length
// of 10 gives the header and two filler bytes.
void appendRaw(std::vector<char> &stream, wire::MessageType type, int length)
{
    // Type first, then total length, both as 32-bit integers in the machine's own byte order.
    const std::int32_t header[2] = {static_cast<std::int32_t>(type), length};
    const char *h = reinterpret_cast<const char *>(header);
    stream.insert(stream.end(), h, h + sizeof header);
    stream.insert(stream.end(), static_cast<std::size_t>(length) - sizeof header, 'x');
}

struct Stream
{
    std::vector<char> bytes;
    // Raised with every message appended; the framing benchmark relies on it being exact.
    std::int64_t messages = 0;
};

// About 1 MB: one login's table download, then a long stretch of live traffic.
const Stream &serverStream()
{
    // Built on the first call and shared, so both benchmarks and both chunk sizes work on
    // identical bytes.
    static const Stream stream = [] {
        Stream s;
        auto add = [&s](const auto &m) { append(s.bytes, m); ++s.messages; };
        auto raw = [&s](wire::MessageType type, int length) { appendRaw(s.bytes, type, length); ++s.messages; };
        // The size is checked only between rounds of 1,053 messages (203 at login, 850 live). The
        // stream therefore ends on a message boundary, somewhat past a million bytes.
        while (s.bytes.size() < 1'000'000) {
            add(wire::makeNotice(wire::NoticeCode::LoginAcceptedAdvanced, 0));
            for (int i = 0; i < 8; ++i)
                add(wire::makeUserAdd(QStringLiteral("user%1").arg(i), QStringLiteral("pw"),
                                      QStringLiteral("2024-01-01 00:00:00"), true, 1));
            for (int i = 0; i < 88; ++i)
                add(wire::makeZoneMessage(wire::MessageType::ZoneAdd, wire::ZoneRecord{}, i));
            for (int i = 0; i < 60; ++i)
                add(wire::makeDeviceMessage(wire::MessageType::DeviceAdd, wire::DeviceRecord{}, i));
            for (int i = 0; i < 16; ++i)
                add(wire::makeSceneMessage(wire::MessageType::SceneAdd, wire::SceneRecord{}, i));
            for (int i = 0; i < 20; ++i)
                add(wire::makeTimerSave(wire::TimerRecord{}, i));
            for (int i = 0; i < 10; ++i)
                add(wire::makeRoomSave(wire::RoomRecord{}, i));
            for (int i = 0; i < 200; ++i) {
                add(wire::makeNotice(wire::NoticeCode::ServerTime, 0, QStringLiteral("2024-05-01 08:30:00")));
                raw(wire::MessageType::ArmState, 10);
                add(wire::makeZoneArmMap({}));
                raw(wire::MessageType::PlayerStatus, 40);
                // Ten times a round. At 5,272 bytes the message spans at least four chunks of
                // 1460, so the framer has to join pieces.
                if (i % 20 == 0)
                    raw(wire::MessageType::AlarmPictureChunk, 272 + 5000);
                if (i % 5 == 0)
                    raw(wire::MessageType::LogRecord, 168);
            }
        }
        return s;
    }();
    return stream;
}

void BM_Framing(benchmark::State &state)
{
    const Stream &stream = serverStream();
    const int chunk = static_cast<int>(state.range(0));
    // Lives across all passes. This works because the stream ends with a complete message, so no
    // partial one is carried into the next pass.
    wire::Framer framer;
    std::int64_t typeSum = 0;
    std::int64_t dispatched = 0;
    auto sink = [&](const char *data, int) {
        std::int32_t type;
        // Copied out because the message may start at any address, while reading through an int32
        // pointer needs alignment.
        std::memcpy(&type, data, sizeof type);
        typeSum += type;
        ++dispatched;
    };
    // Taken after the stream is built, so that its allocations are not charged to the framer. The
    // counter covers the whole process.
    const std::uint64_t allocationsBefore = bench::allocationCount();
    for (auto _ : state) {
        const char *data = stream.bytes.data();
        const int size = static_cast<int>(stream.bytes.size());
        // The last chunk of a pass is cut to what remains.
        for (int at = 0; at < size; at += chunk)
            framer.feed(data + at, std::min(chunk, size - at), sink);
        benchmark::DoNotOptimize(typeSum);
    }
    const std::uint64_t allocations = bench::allocationCount() - allocationsBefore;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.bytes.size()));
    state.SetItemsProcessed(dispatched);
    state.counters["allocs_per_msg"] = dispatched ? static_cast<double>(allocations) / dispatched : 0.0;
    // Compares counts only: a message with damaged contents would not show here.
    if (dispatched != state.iterations() * stream.messages)
        state.SkipWithError("framing lost or invented messages");
}

// The floor: the same bytes copied in the same chunks into a receive buffer.
void BM_Memcpy(benchmark::State &state)
{
    const Stream &stream = serverStream();
    const int chunk = static_cast<int>(state.range(0));
    // Each chunk lands at the start of this buffer, so the chunk size must not exceed its length.
    static char buffer[wire::kMaxMessageLength];
    for (auto _ : state) {
        const char *data = stream.bytes.data();
        const int size = static_cast<int>(stream.bytes.size());
        for (int at = 0; at < size; at += chunk) {
            std::memcpy(buffer, data + at, static_cast<std::size_t>(std::min(chunk, size - at)));
            // Without this the compiler could drop copies that the next chunk overwrites unread.
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.bytes.size()));
    // Counts the same messages as the framing benchmark, which makes the items per second
    // comparable.
    state.SetItemsProcessed(state.iterations() * stream.messages);
}

// 1460: one TCP segment per read; 6144: a full receive buffer per read.
BENCHMARK(BM_Framing)->Arg(1460)->Arg(6144);
// Keep these sizes equal to those of BM_Framing: the ratio is printed only for a chunk size that
// both have run.
BENCHMARK(BM_Memcpy)->Arg(1460)->Arg(6144);

// Prints the framing/memcpy CPU time ratio per chunk size after the usual table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Prints the usual rows, then stores the times. Failed runs and aggregates such as means are
    // left out; a repeated run replaces the earlier one of the same name.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }

    // Comes after the last run, when both times are known. A benchmark that was filtered out or
    // failed has no entry, so its ratio line is left out, and the check for a positive copy time
    // avoids a division by zero.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char *chunk : {"1460", "6144"}) {
            const auto framing = times_.find(std::string("BM_Framing/") + chunk);
            const auto copy = times_.find(std::string("BM_Memcpy/") + chunk);
            if (framing != times_.end() && copy != times_.end() && copy->second > 0)
                GetOutputStream() << "framing/memcpy CPU time ratio, chunk " << chunk << ": "
                                  << framing->second / copy->second << "\n";
        }
    }

private:
    // Keyed by full name with the argument, such as "BM_Framing/1460"; the value is CPU time per
    // iteration, one iteration being a pass over the stream.
    std::map<std::string, double> times_;
};

} // namespace

// Its own main, because the reporter has to be handed to RunSpecifiedBenchmarks, where it takes
// the place of the default console output.
int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
