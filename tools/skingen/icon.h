#pragma once
// The program icon: a small picture of the calculator drawn from the layout's colours (the
// body, the LCD with two rows of text, a keypad of digit, operator and Enter keys), with a
// transparent surround and smooth edges.

#include <cstdint>
#include <string>
#include <vector>

#include "skingen/layout.h"

// size x size pixels 0xAARRGGBB, top row first. size from 16 to 512.
std::vector<uint32_t> PaintIcon(const Layout& layout, int size);

// The icon of the layout in data_dir as a PNG file.
bool WriteIconFile(const std::string& data_dir, int size, const std::string& png_path,
                   std::string& error);
