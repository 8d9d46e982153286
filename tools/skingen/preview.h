#pragma once
// A preview of a skin without a window: the skin loaded through the same loader the
// program uses, one button drawn pressed and a sample LCD frame (status fields, stack rows,
// one inverted row, the input line with its cursor, soft-key labels) copied in.

#include <string>

#include "lcd/image.h"

// Composes the preview of the skin in skin_dir with the button whose normal action is
// pressed_action drawn pressed. False with the loader's messages in error when the skin
// does not load or has no such button.
bool ComposePreview(const std::string& skin_dir, const std::string& pressed_action, Image& image,
                    std::string& error);

// The same, written to a 24-bit BMP file.
bool WritePreview(const std::string& skin_dir, const std::string& pressed_action,
                  const std::string& bmp_path, std::string& error);
