#include "ArtKit.h"
namespace art {
void addRemoteArt(Catalogue &) {}
}
