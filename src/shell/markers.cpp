/*
 * Loads a tag by letter, so 'T' gives the bitmap TMARKER.
 */
#include "shell/markers.h"

#include <string>

namespace tracova {

Bitmap GetRulerBitmaps(char letter)
{
    return BM_Load(letter + std::string("MARKER"));
}

} // namespace tracova
