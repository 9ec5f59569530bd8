#include "ArtKit.h"
namespace art {
void addRoomArt(Catalogue &) {}
}
