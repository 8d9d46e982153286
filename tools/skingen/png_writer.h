#pragma once
// A PNG writer for the program icon: 8-bit RGBA, the image data in stored (uncompressed)
// deflate blocks. Small pictures only; the bytes are the same on every machine.

#include <cstdint>
#include <vector>

// pixels: width x height values 0xAARRGGBB, top row first.
std::vector<uint8_t> EncodePng(const std::vector<uint32_t>& pixels, int width, int height);
