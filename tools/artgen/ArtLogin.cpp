#include "ArtKit.h"
namespace art {
void addLoginArt(Catalogue &) {}
}
