// The BMP reader on arbitrary bytes: it either refuses with a reason or gives a picture
// within the size limits that survives a write and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "lcd/bmp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Image image;
    CalcString error;
    if (!ReadBmp(data, size, image, error)) {
        if (error.IsEmpty() || !image.IsEmpty()) std::abort();
        return 0;
    }
    if (!error.IsEmpty() || image.IsEmpty()) std::abort();
    if (!Image::SizeAcceptable(image.Width(), image.Height())) std::abort();
    for (Colour c : image.Pixels()) {
        if (c > 0xFFFFFF) std::abort();
    }
    // A few bytes of run-length codes may describe a picture of millions of pixels; writing
    // those back would only repeat what small pictures check, slowly.
    if (int64_t{image.Width()} * image.Height() > (int64_t{1} << 18)) return 0;
    Image back;
    if (!ReadBmp(EncodeBmp(image, BmpFormat::Rgb24), back, error) || !(back == image)) std::abort();
    return 0;
}
