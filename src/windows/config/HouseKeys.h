#pragma once
// The keys the configuration windows give the house's rooms and devices, and
// how they read a device's room. Records the server sends under other keys
// are not shown and never sent back.
#include "wire/Records.h"

#include <QString>

#include <optional>

namespace home::config {

// Room ids run from 0 to 65535: the room window switches a room's devices
// with the id in 16 bits.
inline constexpr int kFirstRoomId = 0;
inline constexpr int kLastRoomId = 65535;

constexpr bool isRoomId(int id)
{
    return id >= kFirstRoomId && id <= kLastRoomId;
}

// Device key = category x 1000 + number; categories 0 lights, 1 curtains,
// 2 appliances, numbers 0 to 127.
inline constexpr int kCategoryCount = 3;
inline constexpr int kKeysPerCategory = 1000;
inline constexpr int kNumbersPerCategory = 128;

constexpr bool isDeviceKey(int key)
{
    return key >= 0 && key / kKeysPerCategory < kCategoryCount && key % kKeysPerCategory < kNumbersPerCategory;
}

constexpr int deviceKey(int category, int number)
{
    return category * kKeysPerCategory + number;
}

// The room a device is in: its room text read as a decimal room id; empty
// when the text is no room id.
inline std::optional<int> roomOf(const wire::DeviceRecord &device)
{
    bool isNumber = false;
    const int room = wire::readText(device.room).toInt(&isNumber, 10);
    if (!isNumber || !isRoomId(room))
        return std::nullopt;
    return room;
}

} // namespace home::config
